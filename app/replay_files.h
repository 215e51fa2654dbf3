#pragma once

#include "replay/replay.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace grelk {

// Every replay file is read, written and removed through these three, and nowhere else.
struct ReplayFileRead {
    std::optional<std::string> Bytes;
    // Why the file could not be had, in words; empty when it was.
    QString Error;
};
// A plain file's bytes, up to the size a replay may have; a pipe or a device is refused
// without waiting on it.
ReplayFileRead ReadReplayFile(const QString& path);
// Writes all of `bytes` or leaves the file as it was, the flush checked; returns why it could
// not, in words, or nothing when it worked. The folder is made if it is not there.
QString WriteReplayFile(const QString& path, std::string_view bytes);
// Removes the replay at `path` through its folder held open: a plain file of that name in that
// folder, never what a link there leads to. A failure is logged.
void RemoveReplayFile(const QString& path);

// Where the replay of the last game is kept: ~/.local/share/grelk/replays/last.grelk-replay.
QString LastGameReplayPath();
// Where a replay that could not be sent to the world top ten waits to be sent again, so a new
// game does not replace it: ~/.local/share/grelk/replays/unsent.grelk-replay.
QString UnsentReplayPath();
// Keeps `replay` as the last game's; a failure is logged, never put in the player's way.
void KeepLastGameReplay(const Replay& replay);

} // namespace grelk
