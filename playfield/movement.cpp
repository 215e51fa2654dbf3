/*
 * Moves the worm one cell at a time on the field's board through lookup tables. Ahead names the
 * cell the head would enter. Advance draws the head there and leaves a straight or corner piece in
 * the cell it left. Unless the worm grows, Advance also moves the tail one cell along the body,
 * turning it where the body turns. The tables are indexed by the numeric value of Heading (None 0,
 * Up 1 to Right 4) and by tile codes 1 to 6, so they depend on both numberings. Advance reads
 * LastHeading as the previous step's heading and resets it each step.
 */
#include "playfield/field.h"
#include "playfield/tiles.h"

#include <cstdint>

namespace grelk {

namespace {

// Zero in a table means no piece to draw.
constexpr std::int32_t None = 0;
constexpr Heading NoHeading = Heading::None;

constexpr std::size_t Index(Heading heading) {
    return static_cast<std::size_t>(heading);
}

// The body piece left in the old head cell, by [Heading][LastHeading].
constexpr std::int32_t BodyPiece[5][5] = {
    {},
    {None, TileBodyVertical, None, TileCornerUpRight, TileCornerUpLeft},
    {None, None, TileBodyVertical, TileCornerRightDown, TileCornerLeftDown},
    {None, TileCornerLeftDown, TileCornerUpLeft, TileBodyHorizontal, None},
    {None, TileCornerRightDown, TileCornerUpRight, None, TileBodyHorizontal},
};
// Indexed by heading; None yields no tile.
constexpr std::int32_t HeadTile[5] = {None, TileHeadUp, TileHeadDown, TileHeadLeft, TileHeadRight};

// An entry left default keeps NoHeading, which Advance takes as no turn.
struct TailTurn {
    Heading NewHeading = NoHeading;
    std::int32_t Tile = None;
};

// What the tail finds ahead, by [TailHeading][body code 1 to 6]: its new heading and tile.
constexpr TailTurn TailTurns[5][7] = {
    {},
    {{},
     {},
     {Heading::Up, TileTailUp},
     {Heading::Right, TileTailRight},
     {Heading::Left, TileTailLeft}},
    {{},
     {},
     {Heading::Down, TileTailDown},
     {},
     {},
     {Heading::Right, TileTailRight},
     {Heading::Left, TileTailLeft}},
    {{},
     {Heading::Left, TileTailLeft},
     {},
     {Heading::Down, TileTailDown},
     {},
     {Heading::Up, TileTailUp}},
    {{},
     {Heading::Right, TileTailRight},
     {},
     {},
     {Heading::Down, TileTailDown},
     {},
     {Heading::Up, TileTailUp}},
};

// Guards the table lookups against Heading::None.
bool IsHeading(Heading heading) {
    return heading >= Heading::Up && heading <= Heading::Right;
}

} // namespace

StepAhead Field::Ahead() const {
    StepAhead ahead;
    ahead.Target = StepFrom(worm.Heading, {worm.HeadX, worm.HeadY});
    ahead.InStorage = Board::Contains(ahead.Target);
    // Outside storage Found is StartMarker, which CrashesInto counts as a crash.
    ahead.Found = ahead.InStorage ? board.At(ahead.Target) : StartMarker;
    return ahead;
}

void Field::Advance(GridPoint target, bool grow) {
    // Heading Right after LastHeading Up gives BodyPiece[4][1], TileCornerRightDown. A reversal,
    // such as Right after Left, gives None and leaves the cell as it was.
    const std::int32_t piece = BodyPiece[Index(worm.Heading)][Index(worm.LastHeading)];
    if (piece != None) MakeBlock(piece, worm.HeadX, worm.HeadY);
    worm.HeadX = target.X;
    worm.HeadY = target.Y;
    MakeBlock(HeadTile[Index(worm.Heading)], worm.HeadX, worm.HeadY);
    worm.LastHeading = worm.Heading;

    // When growing, the tail stays put, so the worm is one cell longer.
    if (grow) {
        ++worm.Length;
        return;
    }
    const GridPoint ahead = StepFrom(worm.TailHeading, {worm.TailX, worm.TailY});
    // If the cell past the tail is outside storage, the tail does not move.
    if (!Board::Contains(ahead)) return;
    const std::int32_t body = board.At(ahead);
    if (IsHeading(worm.TailHeading) && body >= TileBodyHorizontal && body <= TileCornerUpLeft) {
        // A tail heading Up that finds TileCornerRightDown (3) gets TailTurns[1][3]: it turns
        // Right and is drawn as TileTailRight in that cell.
        const TailTurn turn = TailTurns[Index(worm.TailHeading)][static_cast<std::size_t>(body)];
        if (turn.NewHeading != NoHeading) {
            worm.TailHeading = turn.NewHeading;
            MakeBlock(turn.Tile, ahead.X, ahead.Y);
        }
    }
    // After the last life is lost to the tail's own cell the head stands there: the final
    // picture keeps it rather than blanking it.
    if (worm.TailX != worm.HeadX || worm.TailY != worm.HeadY)
        MakeBlock(TileBlank, worm.TailX, worm.TailY);
    // The tail's position moves on even when no tail tile was drawn in the new cell.
    worm.TailX = ahead.X;
    worm.TailY = ahead.Y;
}

} // namespace grelk
