#pragma once

namespace grelk {

// The whole program: one running copy, the window, the game and its services, until the
// player or a signal ends it. Returns the exit code (or does not return).
int RunGame(int argc, char** argv);

} // namespace grelk
