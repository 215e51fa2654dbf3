#pragma once

namespace grelk {

class MainWindow;
class SdlMixerLibrary;

// SDL's audio thread wakes every buffer while a device is open, even a paused one, so the
// device is held only while the worm moves: as the window is told the game's phase, once the
// events of the moment have settled it (a pause and its undoing in one go open nothing).
// Ends with `window`.
void HoldSoundDeviceWhileMoving(SdlMixerLibrary& mixer, MainWindow& window);

} // namespace grelk
