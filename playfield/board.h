#pragma once

#include "common/game_numbers.h"

#include <array>
#include <cstdint>

namespace grelk {

struct GridPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    bool operator==(const GridPoint&) const = default;
};

// The highest column and row of the field in play.
inline constexpr GridPoint BoardMax{FieldColumns - 1, FieldRows - 1};

// The tile codes of every stored cell, all 0 (empty) at first. Access is checked: a cell
// outside the storage is never read or written.
class Board {
public:
    static constexpr bool Contains(std::int32_t x, std::int32_t y) {
        return x >= 0 && y >= 0 && x < BoardStorage && y < BoardStorage;
    }
    static constexpr bool Contains(GridPoint p) { return Contains(p.X, p.Y); }

    // Throws std::out_of_range for a cell outside the storage.
    std::int32_t At(std::int32_t x, std::int32_t y) const { return cells.at(Index(x, y)); }
    std::int32_t At(GridPoint p) const { return At(p.X, p.Y); }
    void Set(std::int32_t x, std::int32_t y, std::int32_t code) { cells.at(Index(x, y)) = code; }

    // Every stored cell back to empty.
    void Clear() { cells.fill(0); }

    bool operator==(const Board&) const = default;

private:
    // Out-of-range coordinates map past the end, so at() rejects them.
    static constexpr std::size_t Index(std::int32_t x, std::int32_t y) {
        return Contains(x, y)
                   ? static_cast<std::size_t>(y) * BoardStorage + static_cast<std::size_t>(x)
                   : std::size_t{BoardStorage} * BoardStorage;
    }
    std::array<std::int32_t, std::size_t{BoardStorage} * BoardStorage> cells{};
};

} // namespace grelk
