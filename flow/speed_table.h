#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace grelk {

struct SpeedRow {
    std::string SpeedName;
    std::int32_t SpeedInterval = 0; // milliseconds between movement steps
    std::int32_t SpeedPoints = 0;   // score for one zimble
};

// Rows 1 to 3; index 0 is unused so the slider position indexes it directly.
using SpeedTableRows = std::array<SpeedRow, 4>;

inline constexpr int SlowestSpeed = 1;
inline constexpr int FastestSpeed = 3;

} // namespace grelk
