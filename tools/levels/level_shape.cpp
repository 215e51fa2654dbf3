/*
 * Keeps a square grid of parts, stored row by row, whose outer ring starts as border and whose
 * inside can change only through Set, so the ring stays closed whatever a design writes. The
 * mirrored, turned and symmetric setters and Fill all go through Set. At reports any cell outside
 * the grid as border, so neighbour lookups at the edge need no bounds checks.
 */
#include "tools/levels/level_shape.h"

#include <algorithm>
#include <utility>

namespace grelk {

namespace {
// The index of the border row and column on the far side.
constexpr int Last = LevelShape::Size - 1;
} // namespace

LevelShape::LevelShape() {
    cells.fill(Part::Open);
    for (int i = 0; i < Size; ++i) {
        cells[static_cast<std::size_t>(i)] = Part::Border;
        cells[static_cast<std::size_t>(Last * Size + i)] = Part::Border;
        cells[static_cast<std::size_t>(i * Size)] = Part::Border;
        cells[static_cast<std::size_t>(i * Size + Last)] = Part::Border;
    }
}

Part LevelShape::At(int x, int y) const {
    if (x < 0 || y < 0 || x > Last || y > Last) return Part::Border;
    return cells[static_cast<std::size_t>(y * Size + x)];
}

void LevelShape::Set(int x, int y, Part part) {
    // Row and column 0 and Last are refused without a sign, so Fill(0, 0, 3, 3) changes only cells
    // 1 to 3 in each direction.
    if (x < 1 || y < 1 || x >= Last || y >= Last) return;
    cells[static_cast<std::size_t>(y * Size + x)] = part;
}

void LevelShape::SetMirrored(int x, int y, Part part) {
    Set(x, y, part);
    Set(Last - x, y, part);
    Set(x, Last - y, part);
    Set(Last - x, Last - y, part);
}

void LevelShape::SetTurned(int x, int y, Part part) {
    Set(x, y, part);
    Set(Last - y, x, part);
    Set(Last - x, Last - y, part);
    Set(y, Last - x, part);
}

void LevelShape::SetSymmetric(int x, int y, Part part) {
    SetMirrored(x, y, part);
    // Swapping x and y adds the diagonal mirror, giving up to eight cells; on a diagonal the
    // copies fall on each other.
    SetMirrored(y, x, part);
}

void LevelShape::Fill(int x0, int y0, int x1, int y1, Part part) {
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            Set(x, y, part);
}

// Border cells count too, so a freshly made shape already scores its whole ring.
int LevelShape::HazardCells() const {
    return static_cast<int>(
        std::count_if(cells.begin(), cells.end(), [](Part p) { return p != Part::Open; }));
}

} // namespace grelk
