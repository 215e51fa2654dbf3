#include "playfield/field.h"

#include "playfield/tiles.h"

namespace grelk {

Field::Field(TilePainter& tilePainter, Random& randomSource)
    : painter(tilePainter), random(randomSource) {}

void Field::MakeBlock(std::int32_t image, std::int32_t x, std::int32_t y) {
    // Callers keep to the storage; this guard only keeps a slip from writing past it.
    if (!Board::Contains(x, y)) return;
    board.Set(x, y, StoredCode(image));
    painter.PaintTile(image, x, y);
}

GridPoint Field::LayOut(const ParsedLevel& level) {
    worm.Length = StartLength;
    worm.Heading = Heading::Up;
    worm.LastHeading = Heading::Up;
    worm.TailHeading = Heading::Up;
    painter.ClearField();
    // The whole storage: a worm that left the field through a gap must leave no cells behind.
    board.Clear();
    GridPoint start;
    for (std::int32_t y = 0; y <= BoardMax.Y; ++y) {
        for (std::int32_t x = 0; x <= BoardMax.X; ++x) {
            const std::int32_t value =
                y < FieldRows && x < FieldColumns
                    ? level.Values[static_cast<std::size_t>(y * FieldColumns + x)]
                    : TileEmpty;
            board.Set(x, y, value);
            if (value == StartMarker) {
                start = {x, y};
            } else if (value == TileEmpty) {
                MakeBlock(TileBlank, x, y);
            } else if (HasPicture(value)) {
                // A small picture sits on black, not on a corner of the title picture.
                if (IsSmallPicture(value)) painter.PaintTile(TileBlank, x, y);
                MakeBlock(value, x, y);
            } else {
                // No picture of its own: it stays as read, a hazard, and shows as one.
                painter.PaintTile(TileGreyHazard, x, y);
            }
        }
    }
    for (std::int32_t k = 0; k < worm.Length; ++k) {
        const std::int32_t y = start.Y + k;
        if (k == 0) {
            worm.HeadX = start.X;
            worm.HeadY = y;
            MakeBlock(TileHeadUp, start.X, y);
        } else if (k == worm.Length - 1) {
            worm.TailX = start.X;
            worm.TailY = y;
            MakeBlock(TileTailUp, start.X, y);
        } else {
            MakeBlock(TileBodyVertical, start.X, y);
        }
    }
    return start;
}

} // namespace grelk
