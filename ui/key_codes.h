#pragma once

#include "flow/game.h"

namespace grelk {

// The game's command for a Qt key: the cursor keys and Space; every other key is Other (it
// still plays the move sound when the latch is free).
KeyCommand KeyCommandFor(int qtKey);

} // namespace grelk
