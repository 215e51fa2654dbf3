#pragma once

#include "flow/game.h"

#include <optional>

namespace grelk::testing {

// A player that plays well enough to see many levels: the key that turns the worm onto the
// shortest way to the nearest food, or, with no way there, towards the most room; nothing when
// the worm already heads that way.
std::optional<KeyCommand> SteeringKey(const Game& game);

// Plays the game begun with New Game with that player to its end, or for `mostSteps` steps:
// Space whenever a level waits, the player's key before each step, and a crash or level end
// held on screen let through as the screen would. Food it cannot reach for long, it gives up
// on: the worm goes straight on to a crash, and the level's food is placed anew.
void PlayWell(Game& game, int mostSteps);

} // namespace grelk::testing
