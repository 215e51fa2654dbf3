#pragma once

namespace grelk {

// ALSA prints its own errors on standard error when SDL probes a machine without a sound
// card; a game without sound must stay quiet, so they go to the grelk.sound log instead.
// Does nothing where ALSA is not installed.
void QuietAlsa();

} // namespace grelk
