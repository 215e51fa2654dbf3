#pragma once

#include <QString>

#include <optional>
#include <string>

namespace grelk {

// Copies of a level's unsaved edits, kept when the game is ended by a signal (a logout, a kill)
// in the player's data folder (~/.local/share/grelk/recovery), never over the level itself: one
// a level file, named by a digest of its path, and one for a level never saved.

// Keeps `text` as the recovery copy of the level at `levelPath` (empty for a new level). Why it
// could not be kept, in words; empty when it was.
QString KeepRecoveryCopy(const QString& levelPath, const std::string& text);
// The recovery copy of the level at `levelPath`, if one was kept, taken away as it is read.
std::optional<std::string> TakeRecoveryCopy(const QString& levelPath);

} // namespace grelk
