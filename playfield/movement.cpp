#include "flow/game.h"
#include "flow/log.h"
#include "flow/text_value.h"
#include "playfield/tiles.h"

namespace grelk {

namespace {

constexpr std::int32_t None = 0;

// The body piece left in the old head cell, by [Heading][LastHeading].
constexpr std::int32_t BodyPiece[5][5] = {
    {},
    {None, TileBodyVertical, None, TileCornerUpRight, TileCornerUpLeft},
    {None, None, TileBodyVertical, TileCornerRightDown, TileCornerLeftDown},
    {None, TileCornerLeftDown, TileCornerUpLeft, TileBodyHorizontal, None},
    {None, TileCornerRightDown, TileCornerUpRight, None, TileBodyHorizontal},
};

constexpr std::int32_t HeadTile[5] = {None, TileHeadUp, TileHeadDown, TileHeadLeft, TileHeadRight};

struct TailTurn {
    std::int32_t Heading = None;
    std::int32_t Tile = None;
};

// What the tail finds ahead, by [TailHeading][body code 1 to 6]: its new heading and tile.
constexpr TailTurn TailTurns[5][7] = {
    {},
    {{}, {}, {HeadingUp, TileTailUp}, {HeadingRight, TileTailRight}, {HeadingLeft, TileTailLeft}},
    {{},
     {},
     {HeadingDown, TileTailDown},
     {},
     {},
     {HeadingRight, TileTailRight},
     {HeadingLeft, TileTailLeft}},
    {{}, {HeadingLeft, TileTailLeft}, {}, {HeadingDown, TileTailDown}, {}, {HeadingUp, TileTailUp}},
    {{},
     {HeadingRight, TileTailRight},
     {},
     {},
     {HeadingDown, TileTailDown},
     {},
     {HeadingUp, TileTailUp}},
};

bool IsHeading(std::int32_t heading) {
    return heading >= HeadingUp && heading <= HeadingRight;
}

} // namespace

void Game::Tick() {
    // Before the first level, and after the game is over, there is nothing to move.
    if (!LevelInPlay) return;
    if (WaitingForStart) {
        screen.ShowLevelPanel(true);
        screen.SetPauseEnabled(false);
        screen.SetPausePressed(false);
        return;
    }
    screen.ShowLevelPanel(false);

    std::int32_t tx = Worm.HeadX;
    std::int32_t ty = Worm.HeadY;
    StepFrom(Worm.Heading, tx, ty);
    const bool inStorage = InStorage(tx, ty);
    // Past the storage there is no cell: that is a crash, as a hazard would be.
    const std::int32_t target =
        inStorage ? Board[static_cast<std::size_t>(ty)][static_cast<std::size_t>(tx)] : StartMarker;

    const unsigned setupsBefore = levelSetups;
    switch (target) {
    case TileEmpty:
        break;
    case TileZimble: {
        sounds.MixPlay(SoundZimble, 0);
        MakeZimble();
        const double points = SpeedTable[static_cast<std::size_t>(speedPosition)].SpeedPoints;
        SetScoreText(WholeText(NumericValue(scoreText) + points));
        GrowCount = GrowBy;
        qCDebug(lcGame) << "zimble eaten; score" << scoreText.c_str();
        break;
    }
    case TileHeart:
        sounds.MixPlay(SoundHeart, 0);
        if (Worm.Lives < LifeIcons) ++Worm.Lives;
        UpdateLives();
        qCDebug(lcGame) << "heart eaten; lives" << Worm.Lives;
        break;
    case TileWarp:
        qCDebug(lcGame) << "warp eaten";
        EndLevel();
        break;
    default:
        qCDebug(lcGame) << "crash at" << tx << ty << "into" << target;
        Died();
        break;
    }
    // A crash or a level end that set up a level (or failed to) leaves the new worm waiting.
    if (levelSetups != setupsBefore) return;
    if (!inStorage) return;

    const std::int32_t piece = BodyPiece[Worm.Heading][Worm.LastHeading];
    if (piece != None) MakeBlock(piece, Worm.HeadX, Worm.HeadY);
    StepFrom(Worm.Heading, Worm.HeadX, Worm.HeadY);
    MakeBlock(HeadTile[Worm.Heading], Worm.HeadX, Worm.HeadY);
    Worm.LastHeading = Worm.Heading;

    if (GrowCount != 0) {
        --GrowCount;
        ++Worm.Length;
        if (Worm.Length == LevelLength) {
            EndLevel();
            return;
        }
    } else {
        std::int32_t ax = Worm.TailX;
        std::int32_t ay = Worm.TailY;
        StepFrom(Worm.TailHeading, ax, ay);
        if (InStorage(ax, ay)) {
            const std::int32_t ahead =
                Board[static_cast<std::size_t>(ay)][static_cast<std::size_t>(ax)];
            if (IsHeading(Worm.TailHeading) && ahead >= TileBodyHorizontal &&
                ahead <= TileCornerUpLeft) {
                const TailTurn turn = TailTurns[Worm.TailHeading][ahead];
                if (turn.Heading != None) {
                    Worm.TailHeading = turn.Heading;
                    MakeBlock(turn.Tile, ax, ay);
                }
            }
            // After the last life is lost to the tail's own cell the head stands there: the
            // final picture keeps it rather than blanking it.
            if (Worm.TailX != Worm.HeadX || Worm.TailY != Worm.HeadY)
                MakeBlock(TileBlank, Worm.TailX, Worm.TailY);
            Worm.TailX = ax;
            Worm.TailY = ay;
        }
    }
    KeyLatch = false;
    qCDebug(lcGame) << "step: head" << Worm.HeadX << Worm.HeadY << "heading" << Worm.Heading
                    << "length" << Worm.Length;
}

} // namespace grelk
