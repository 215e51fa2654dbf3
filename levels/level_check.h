#pragma once

#include "common/game_numbers.h"

#include "playfield/level_faults.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace grelk {

// The house rules a shipped level keeps, beyond what the reader needs to lay it out.
inline constexpr int WormCells =
    StartLength;                          // the worm at the start: head at the marker, body below
inline constexpr int MinimumRunAbove = 3; // free cells straight above the head at the start
inline constexpr int WormTargetLength = LevelLength;
inline constexpr int MinimumRoom = 60; // reachable free cells to grow to the target and turn

// A fault and the cells it concerns, as reading-order indices (none for a fault of the whole
// file, such as a missing start marker).
struct CheckedProblem {
    LevelProblem Problem;
    std::vector<int> Cells;
};

// Every fault of a level text with its cells, in the order CheckLevelText gives them.
std::vector<CheckedProblem> CheckLevel(std::string_view text);

// Every fault of a level text, in a fixed order: numbers first, then the start marker, the
// border, the worm's start, and the room the worm has to move in.
std::vector<LevelProblem> CheckLevelText(std::string_view text);

// As above, for a file; a file that cannot be read is one fault.
std::vector<LevelProblem> CheckLevelFile(const std::filesystem::path& path);

// Whether the head crashes into a cell that holds this value when the level starts.
bool IsHazard(std::int32_t value);

// The hazards of a level: every cell the head crashes into, stray start markers included.
int HazardCount(const ParsedLevel& level);

// Free cells straight above the start marker (the last one), or -1 without one.
int FreeRunAbove(const ParsedLevel& level);

} // namespace grelk
