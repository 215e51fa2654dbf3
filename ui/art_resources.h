#pragma once

namespace grelk {

// Registers the embedded pictures. They live in a static library, whose resource registration
// the linker would otherwise drop; safe to call more than once.
void LoadArt();

} // namespace grelk
