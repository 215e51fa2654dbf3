#pragma once

#include "scores/score_table.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace grelk {

// The index of the top-ten table's replays (docs/replay-format.md): which row of the table each
// kept replay belongs to, by rank, name, score and the replay's identity. The table's own store
// holds names and scores only, so the link lives beside the replays.

// The index file is small: ten rows of a name and a hash. Anything larger is not ours.
inline constexpr std::size_t MaxRankIndexBytes = 8192;
inline constexpr int RankIndexVersion = 1;

struct RankIndexEntry {
    std::int32_t Rank = 0;
    // The score as the table stores it.
    std::int64_t Score = 0;
    // The replay's identity: 64 lower-case hexadecimal digits.
    std::string Identity;
    std::string Name;
    bool operator==(const RankIndexEntry&) const = default;
};

// The entries of an index text, in rank order. Never trusts it: a line that is not a good entry
// is left out, and a text that is not an index at all (another header, a newer version, too
// large) gives none. Each rank at most once.
std::vector<RankIndexEntry> ParseRankIndex(std::string_view text);
// The text of an index, which ParseRankIndex reads back as the same entries.
std::string RankIndexText(const std::vector<RankIndexEntry>& entries);

// Whether `identity` has the form of a replay's identity, so a file name made from it stays a
// plain name in the replays folder.
bool IsReplayIdentity(std::string_view identity);
// Whether a row's name can stand in the index (one line, bounded).
bool IsIndexableName(std::string_view name);

// The score a row of the table holds once stored.
std::int64_t StoredRowScore(std::int64_t score);

// Links each row of `rows` (ranks 1 to 10) to one of `candidates`, each used once: a candidate
// of the same name and score, taken in the order given. Rows keep their order among equals in
// the table, so candidates given newest game first, then by their old rank, land on the rows
// they were made for. Returns the identity linked to each rank (empty for none; index 0 unused).
std::array<std::string, TopScoreRows + 1> LinkRows(const TopScoreTable& rows,
                                                   const std::vector<RankIndexEntry>& candidates);

// A row of the table and the file of its replay (a UTF-8 path; empty when it has none).
struct RankedReplay {
    ScoreRow Row;
    std::string File;
};
using RankedReplays = std::array<RankedReplay, TopScoreRows + 1>;

// The index that holds the links: one entry a linked row, by its new rank.
std::vector<RankIndexEntry> IndexOfLinks(const TopScoreTable& rows,
                                         const std::array<std::string, TopScoreRows + 1>& links);

} // namespace grelk
