#pragma once

#include <cstdint>

namespace grelk {

// Which of a wall cell's four neighbours are wall too.
struct WallLinks {
    bool Left = false;
    bool Right = false;
    bool Up = false;
    bool Down = false;
};

// The picture of wall cell (x, y) of the field. The wall pieces fill only a quarter of a cell,
// so a thin wall of them reads as a dashed fence: straight runs and corners take the pieces lit
// on the matching side, and the fence stands between solid posts (`post`, a hazard square) at
// its ends and joints, so it reads as closed.
std::int32_t WallPiece(WallLinks links, int x, int y, std::int32_t post);

// Whether `code` is one of the eight wall pieces, and the two sides each one joins.
bool IsWallPiece(std::int32_t code);
WallLinks WallPieceLinks(std::int32_t code);

} // namespace grelk
