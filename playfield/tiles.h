#pragma once

#include "common/game_numbers.h"

#include <cstdint>

namespace grelk {

// Tile codes: what a board cell holds, and the number of the picture that shows it.
inline constexpr std::int32_t StartMarker = -1;
inline constexpr std::int32_t TileEmpty = 0;
inline constexpr std::int32_t TileBodyHorizontal = 1;
inline constexpr std::int32_t TileBodyVertical = 2;
inline constexpr std::int32_t TileCornerRightDown = 3;
inline constexpr std::int32_t TileCornerLeftDown = 4;
inline constexpr std::int32_t TileCornerUpRight = 5;
inline constexpr std::int32_t TileCornerUpLeft = 6;
inline constexpr std::int32_t TileHeadUp = 15;
inline constexpr std::int32_t TileHeadDown = 16;
inline constexpr std::int32_t TileHeadLeft = 17;
inline constexpr std::int32_t TileHeadRight = 18;
inline constexpr std::int32_t TileTailUp = 19;
inline constexpr std::int32_t TileTailDown = 20;
inline constexpr std::int32_t TileTailLeft = 21;
inline constexpr std::int32_t TileTailRight = 22;
inline constexpr std::int32_t TileZimble = 23;
inline constexpr std::int32_t TileBlank = 26;
inline constexpr std::int32_t TileHeart = 27;
inline constexpr std::int32_t TileWarp = 29;
// The grey hazard: also the picture for a level value that has no picture of its own.
inline constexpr std::int32_t TileGreyHazard = 34;

inline constexpr std::int32_t FirstPicture = 1;
inline constexpr std::int32_t LastPicture = 34;

// Cell size in pixels, and the size of the wall pieces and the zimble, which are smaller.
inline constexpr int ImageWidth = CellPixels;
inline constexpr int ImageHeight = CellPixels;

constexpr bool HasPicture(std::int32_t code) {
    return code >= FirstPicture && code <= LastPicture;
}

// The wall pieces, the diamond and the zimble do not fill their cell.
constexpr bool IsSmallPicture(std::int32_t code) {
    return (code >= 7 && code <= 14) || code == 24 || code == TileZimble;
}

// What a cell holds once a picture is painted into it: the blank picture leaves it empty.
constexpr std::int32_t StoredCode(std::int32_t image) {
    return image == TileBlank ? TileEmpty : image;
}

// The one rule of what the head crashes into: anything but an empty cell and the three kinds
// of food. The movement step and the level checker both go by it.
constexpr bool CrashesInto(std::int32_t stored) {
    return stored != TileEmpty && stored != TileZimble && stored != TileHeart && stored != TileWarp;
}

// Whether a value may stand in a level file.
constexpr bool IsLevelValue(std::int32_t code) {
    return code == StartMarker || code == TileEmpty || HasPicture(code);
}

} // namespace grelk
