#pragma once

#include "flow/game.h"
#include "preferences/preferences.h"

#include <QKeySequence>
#include <QList>
#include <QString>

namespace grelk {

// The game's command for a Qt key on its own: the cursor keys and Space; every other key is
// Other (it still plays the move sound when the latch is free).
KeyCommand KeyCommandFor(int qtKey);

// The game's command for a key press under the player's steering keys: the one way a key
// becomes a command, wherever a worm is steered. The cursor keys and
// Space always do what they do; a key of the chosen set acts as the cursor key of its heading;
// every other key is Other. A key is matched by where it sits when both the press and the set
// know its native scan code (the X key code on Linux), else by the key itself: so the W A S D
// set sits under the left hand whatever the keyboard's layout.
KeyCommand SteeringCommandFor(const Preferences& preferences, int key, quint32 scanCode);

// The keys of a preset, in the order up, down, left, right.
std::array<ChosenKey, SteeringHeadings> PresetKeys(SteeringSet set);

// How a key is shown to the player.
QString KeyLabel(int key);

// Why a key may not be chosen to steer, in words for the player; empty when it may. `taken`
// holds the shortcuts of the game's commands.
QString RefusalFor(int key, const QList<QKeySequence>& taken);

} // namespace grelk
