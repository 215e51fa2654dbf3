#pragma once

#include "playfield/level_file.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>

namespace grelk {

using LevelValues = std::array<std::int32_t, LevelCells>;

// The shipped levels' text form: twenty numbers a line, each right-aligned in two places and
// parted by one blank, every line ended by a line feed.
std::string LevelText(const LevelValues& values);

// The same form for a level whose file held faults the author has not mended yet: only the
// first `count` numbers are written (a file that ended early), and a cell in `asWritten` is
// written as the text it held (what was not a whole number), so the faults stay to be seen.
std::string LevelText(const LevelValues& values, int count,
                      const std::map<int, std::string>& asWritten);

} // namespace grelk
