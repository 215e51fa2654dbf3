#pragma once

#include <array>
#include <cstdint>

namespace grelk {

// The storage is larger than the 20 x 20 field so a worm starting low or running off the
// right or bottom edge still has cells to stand on.
inline constexpr int BoardStorage = 40;

using BoardRow = std::array<std::int32_t, BoardStorage>;
// Tile codes indexed [y][x].
using BoardCells = std::array<BoardRow, BoardStorage>;

struct GridPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    bool operator==(const GridPoint&) const = default;
};

constexpr bool InStorage(std::int32_t x, std::int32_t y) {
    return x >= 0 && y >= 0 && x < BoardStorage && y < BoardStorage;
}

} // namespace grelk
