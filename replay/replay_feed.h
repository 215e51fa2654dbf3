#pragma once

#include "replay/replay.h"

namespace grelk {

class Game;
class GameTimer;

// Gives `game` a recorded command as the recording's game took it: the one way a replay's
// commands reach a game, whether it is checked with no window or watched in one. `Held` is the
// screen's, not the game's: it is left to the caller.
void ApplyReplayCommand(Game& game, GameTimer& timer, const ReplayEvent& event);

} // namespace grelk
