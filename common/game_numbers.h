#pragma once

#include <cstdint>

namespace grelk {

// The game's fixed numbers, in one place for the core, the tools, the windows and the tests.

// The play field: 20 x 20 cells of 20 x 20 pixels.
inline constexpr std::int32_t FieldColumns = 20;
inline constexpr std::int32_t FieldRows = 20;
inline constexpr std::int32_t FieldCells = FieldColumns * FieldRows;
inline constexpr int CellPixels = 20;

// The board's storage is larger than the field so a worm starting low or running off the
// right or bottom edge still has cells to stand on.
inline constexpr std::int32_t BoardStorage = 40;

// Growth steps per zimble; the start and target lengths scale with it.
inline constexpr std::int32_t GrowBy = 1;
inline constexpr std::int32_t StartLength = 5 * GrowBy;
inline constexpr std::int32_t LevelLength = 20 * GrowBy;

// Lives at the start of a game, and the most a worm can hold (one life icon each).
inline constexpr std::int32_t StartLives = 5;
inline constexpr std::int32_t MaxLives = 5;

inline constexpr std::int32_t MaxLevel = 99;
inline constexpr int TopScoreRows = 10;

} // namespace grelk
