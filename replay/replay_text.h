#pragma once

#include "replay/replay.h"

#include <optional>
#include <string>
#include <string_view>

namespace grelk {

// The format version this game writes, and the newest it reads.
inline constexpr int ReplayFormatVersion = 1;

struct ReplayRead {
    std::optional<grelk::Replay> Replay;
    // Why the text is not a replay, in words naming the line; empty when it is one.
    std::string Error;
};

// Reads a replay's text (docs/replay-format.md). Never trusts it: every number is bounded,
// the whole text too, and anything out of place is refused with the line it is on.
ReplayRead ParseReplay(std::string_view text);

// The text of a replay, which ParseReplay reads back as the same replay.
std::string ReplayText(const Replay& replay);

// What a replay is known by: a hash of everything in it but the name, as lower-case hex.
std::string ReplayIdentity(const Replay& replay);

// The hash a level file's bytes are recorded under, as lower-case hex.
std::string LevelHash(std::string_view bytes);

// The words of a command and an ending, as the file writes them.
std::string_view CommandWord(GameCommand command);
std::string_view EndingWord(GameEnding ending);

} // namespace grelk
