/*
 * Picks the picture of a wall cell from which neighbours are wall, and maps each piece back to the
 * two sides it joins. For every pair of links that WallPiece turns into a piece, WallPieceLinks
 * gives that pair back.
 */
#include "levels/wall_joins.h"

#include "playfield/level_file.h"

namespace grelk {

std::int32_t WallPiece(WallLinks links, int x, int y, std::int32_t post) {
    const auto [left, right, up, down] = links;
    const int count = left + right + up + down;
    // A lone cell, an end, a T or a crossing has other than two links and takes the post.
    if (count != 2) return post;
    // Straight runs are lit on the side that faces the middle of the field.
    if (left && right) return y < LevelRows / 2 ? 8 : 7;
    // With twenty columns, x 0 to 9 gets 10 and x 10 to 19 gets 9.
    if (up && down) return x < LevelColumns / 2 ? 10 : 9;
    if (right && down) return 11;
    if (left && down) return 12;
    if (right && up) return 13;
    return 14; // left and up
}

bool IsWallPiece(std::int32_t code) {
    return code >= 7 && code <= 14;
}

// Any other code, a post included, joins nothing.
WallLinks WallPieceLinks(std::int32_t code) {
    switch (code) {
    case 7:
    case 8:
        return {true, true, false, false};
    case 9:
    case 10:
        return {false, false, true, true};
    case 11:
        return {false, true, false, true};
    case 12:
        return {true, false, false, true};
    case 13:
        return {false, true, true, false};
    case 14:
        return {true, false, true, false};
    default:
        return {};
    }
}

} // namespace grelk
