/*
 * Describes the worm's position in one translated sentence for WhereAmI. The sentence gives the
 * head's column and row from 1, its heading, the next three cells ahead, and the zimble's offset
 * from the head. Small helpers turn headings and cell codes into words, each looked up in the
 * "WhereAmI" translation context. The board and worm are only read.
 */
#include "playfield/where_am_i.h"

#include "playfield/tiles.h"

#include <QCoreApplication>
#include <QStringList>

#include <optional>

namespace grelk {

namespace {

// QT_TRANSLATE_NOOP only marks the literals for extraction; this lookup must use the same context
// for them to be found.
QString Tr(const char* text) {
    return QCoreApplication::translate("WhereAmI", text);
}

// Heading::None falls out of the switch and reads as standing still.
QString HeadingWord(Heading heading) {
    switch (heading) {
    case Heading::Up:
        return Tr(QT_TRANSLATE_NOOP("WhereAmI", "heading up"));
    case Heading::Down:
        return Tr(QT_TRANSLATE_NOOP("WhereAmI", "heading down"));
    case Heading::Left:
        return Tr(QT_TRANSLATE_NOOP("WhereAmI", "heading left"));
    case Heading::Right:
        return Tr(QT_TRANSLATE_NOOP("WhereAmI", "heading right"));
    case Heading::None:
        break;
    }
    return Tr(QT_TRANSLATE_NOOP("WhereAmI", "standing still"));
}

// Anything that is not empty, food or worm reads as "wall": the grey hazard, values with no
// picture of their own and the start marker alike.
QString CellWord(std::int32_t code) {
    if (code == TileEmpty) return Tr(QT_TRANSLATE_NOOP("WhereAmI", "clear"));
    if (code == TileZimble) return Tr(QT_TRANSLATE_NOOP("WhereAmI", "zimble"));
    if (code == TileHeart) return Tr(QT_TRANSLATE_NOOP("WhereAmI", "heart"));
    if (code == TileWarp) return Tr(QT_TRANSLATE_NOOP("WhereAmI", "warp"));
    if ((code >= TileBodyHorizontal && code <= TileCornerUpLeft) ||
        (code >= TileHeadUp && code <= TileTailRight))
        return Tr(QT_TRANSLATE_NOOP("WhereAmI", "worm"));
    return Tr(QT_TRANSLATE_NOOP("WhereAmI", "wall"));
}

// One cell's offset for a heading; None gives no movement.
GridPoint Step(Heading heading) {
    switch (heading) {
    case Heading::Up:
        return {0, -1};
    case Heading::Down:
        return {0, 1};
    case Heading::Left:
        return {-1, 0};
    case Heading::Right:
        return {1, 0};
    case Heading::None:
        break;
    }
    return {0, 0};
}

} // namespace

QString WhereAmI(const Field& field) {
    const WormState& worm = field.Worm();
    const Board& board = field.Board();
    QStringList parts;
    // Board coordinates count from 0, so one is added for the player.
    parts << Tr(QT_TRANSLATE_NOOP("WhereAmI", "Column %1, row %2"))
                 .arg(worm.HeadX + 1)
                 .arg(worm.HeadY + 1)
          << HeadingWord(worm.Heading);

    // A worm standing still, before Space, goes up when it starts.
    const GridPoint step = Step(worm.Heading == Heading::None ? Heading::Up : worm.Heading);
    QStringList ahead;
    // A head at (0,5) heading left reads "edge, edge, edge".
    for (int distance = 1; distance <= 3; ++distance) {
        const GridPoint cell{worm.HeadX + step.X * distance, worm.HeadY + step.Y * distance};
        // A cell counts only if storage holds it and it lies within BoardMax; anything else reads
        // as "edge".
        ahead << (Board::Contains(cell) && cell.X <= BoardMax.X && cell.Y <= BoardMax.Y
                      ? CellWord(board.At(cell))
                      : Tr(QT_TRANSLATE_NOOP("WhereAmI", "edge")));
    }
    parts << Tr(QT_TRANSLATE_NOOP("WhereAmI", "ahead: %1")).arg(ahead.join(QStringLiteral(", ")));

    // Looked for on the board, not taken from where food was last placed: asked for seldom, and
    // right however the zimble came there.
    std::optional<GridPoint> zimble;
    // The row-by-row search stops at the first match, so with several zimbles the topmost, then
    // leftmost, is named.
    for (int y = 0; y <= BoardMax.Y && !zimble; ++y)
        for (int x = 0; x <= BoardMax.X && !zimble; ++x)
            if (board.At(x, y) == TileZimble) zimble = GridPoint{x, y};
    if (!zimble) {
        parts << Tr(QT_TRANSLATE_NOOP("WhereAmI", "no zimble"));
    } else {
        // Head (4,10) and zimble (7,2) give across 3 and down -8, which reads "zimble 8 up, 3
        // right": the vertical part always comes first.
        const int across = zimble->X - worm.HeadX;
        const int down = zimble->Y - worm.HeadY;
        QStringList where;
        if (down < 0) where << Tr(QT_TRANSLATE_NOOP("WhereAmI", "%1 up")).arg(-down);
        if (down > 0) where << Tr(QT_TRANSLATE_NOOP("WhereAmI", "%1 down")).arg(down);
        if (across < 0) where << Tr(QT_TRANSLATE_NOOP("WhereAmI", "%1 left")).arg(-across);
        if (across > 0) where << Tr(QT_TRANSLATE_NOOP("WhereAmI", "%1 right")).arg(across);
        parts
            << Tr(QT_TRANSLATE_NOOP("WhereAmI", "zimble %1")).arg(where.join(QStringLiteral(", ")));
    }
    // For example: "Column 5, row 11, heading up, ahead: clear, clear, wall, zimble 8 up, 3
    // right."
    return parts.join(QStringLiteral(", ")) + QLatin1Char('.');
}

} // namespace grelk
