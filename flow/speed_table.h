#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace grelk {

struct SpeedRow {
    std::string_view SpeedName;
    std::int32_t SpeedInterval = 0; // milliseconds between movement steps
    std::int32_t SpeedPoints = 0;   // score for one zimble
};

// Rows 1 to 3; index 0 is unused so the slider position indexes it directly.
using SpeedTableRows = std::array<SpeedRow, 4>;
inline constexpr int SlowestSpeed = 1;
inline constexpr int FastestSpeed = 3;

inline constexpr SpeedTableRows Speeds = {{
    {},
    {"Slow", 300, 5},
    {"Medium", 200, 10},
    {"Fast", 100, 20},
}};

// A new run's timer keeps the slow row's pace while the slider stands on the middle row,
// until the player confirms a speed.
inline constexpr int StartSpeedPosition = 2;
inline constexpr int StartIntervalRow = 1;

} // namespace grelk
