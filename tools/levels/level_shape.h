#pragma once

#include "common/game_numbers.h"

#include <array>
#include <cstdint>

namespace grelk {

// What a cell of a designed level is, before it is given a picture.
enum class Part : std::uint8_t {
    Open,
    Border, // the closed edge of the field
    Solid,  // the level's main hazard
    Accent, // a second hazard picture, for the secondary figure
    Stud,   // a small lone hazard: a mine, a pillar of one cell
    Fence,  // a thin wall, drawn with the wall pieces
};

class LevelShape {
public:
    static constexpr int Size = FieldColumns;

    LevelShape();

    Part At(int x, int y) const;
    bool IsOpen(int x, int y) const { return At(x, y) == Part::Open; }
    // Inside the border only: designs never touch the edge.
    void Set(int x, int y, Part part);
    void Clear(int x, int y) { Set(x, y, Part::Open); }
    // The cell and its mirror images in both axes.
    void SetMirrored(int x, int y, Part part);
    // The cell turned by 0, 90, 180 and 270 degrees about the centre.
    void SetTurned(int x, int y, Part part);
    // Both mirrors, then turned a quarter: eight-fold, for figures on the diagonals.
    void SetSymmetric(int x, int y, Part part);
    void Fill(int x0, int y0, int x1, int y1, Part part); // inclusive, any corner order

    int HazardCells() const;

private:
    std::array<Part, Size * Size> cells{};
};

} // namespace grelk
