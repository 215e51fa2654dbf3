#pragma once

#include "flow/game_numbers.h"

#include "playfield/level_file.h"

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

struct LevelProblem {
    // The cell the fault is about, 1-based; 0 when it has no one place (say, no start marker).
    int Row = 0;
    int Column = 0;
    std::string Where; // "row 3, column 7", "row 1, columns 3 to 7", or empty
    std::string What;
};

// Every fault of a level text, in a fixed order: numbers first, then the start marker, the
// border, the worm's start, and the room the worm has to move in.
std::vector<LevelProblem> CheckLevelText(std::string_view text);

// As above, for a file; a file that cannot be read is one fault.
std::vector<LevelProblem> CheckLevelFile(const std::filesystem::path& path);

// "file: where: what", one fault a line.
std::string ProblemLine(const std::string& file, const LevelProblem& problem);

// Whether the head crashes into a cell that holds this value when the level starts.
bool IsHazard(std::int32_t value);

// The hazards of a level: every cell the head crashes into, stray start markers included.
int HazardCount(const ParsedLevel& level);

// Free cells straight above the start marker (the last one), or -1 without one.
int FreeRunAbove(const ParsedLevel& level);

} // namespace grelk
