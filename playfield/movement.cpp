#include "flow/game.h"
#include "flow/log.h"
#include "playfield/tiles.h"

#include <cstdint>
#include <limits>

namespace grelk {

namespace {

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
constexpr std::int32_t HeadTile[5] = {None, TileHeadUp, TileHeadDown, TileHeadLeft, TileHeadRight};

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

bool IsHeading(Heading heading) {
    return heading >= Heading::Up && heading <= Heading::Right;
}

} // namespace

void Game::Tick() {
    // Before the first level, and after the game is over, there is nothing to move.
    if (!LevelInPlay()) return;
    if (WaitingForStart()) {
        levelPanelShown = true;
        screen.ShowLevelPanel(true);
        screen.SetPauseEnabled(false);
        screen.SetPausePressed(false);
        return;
    }
    levelPanelShown = false;
    screen.ShowLevelPanel(false);

    const GridPoint target = StepFrom(worm.Heading, {worm.HeadX, worm.HeadY});
    const bool inStorage = Board::Contains(target);
    // Past the storage there is no cell: that is a crash, as a hazard would be.
    const std::int32_t found = inStorage ? board.At(target) : StartMarker;
    Outcome outcome = Outcome::LevelWaits;
    bool levelChanged = false;
    bool crashHeld = false;
    if (CrashesInto(found)) {
        qCDebug(lcGame) << "crash at" << target.X << target.Y << "into" << found;
        // A screen that holds the crash in view gets the head drawn in the crash cell first;
        // the level set-up or the game over waits for CrashShown.
        TakeLives(1);
        crashHeld = inStorage && screen.HoldCrash(target.X, target.Y);
        if (crashHeld) {
            SetPhase(GamePhase::Crashed);
        } else {
            outcome = AfterCrash();
            levelChanged = true;
        }
    } else if (found == TileZimble) {
        sounds.MixPlay(SoundZimble, 0);
        MakeZimble();
        const std::int64_t points = Speeds[static_cast<std::size_t>(speedPosition)].SpeedPoints;
        constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
        SetScore(score > most - points ? most : score + points);
        growCount = GrowBy;
        qCDebug(lcGame) << "zimble eaten; score" << score;
    } else if (found == TileHeart) {
        sounds.MixPlay(SoundHeart, 0);
        if (worm.Lives < MaxLives) ++worm.Lives;
        UpdateLives();
        qCDebug(lcGame) << "heart eaten; lives" << worm.Lives;
    } else if (found == TileWarp) {
        qCDebug(lcGame) << "warp eaten";
        outcome = EndLevel();
        levelChanged = true;
    }
    // A crash or a level end that set up a level (or failed to) leaves the new worm waiting;
    // the crash that ends the game goes on to draw its head on what it hit.
    if (levelChanged && outcome != Outcome::GameOver) return;
    if (!inStorage) return;

    const std::int32_t piece = BodyPiece[Index(worm.Heading)][Index(worm.LastHeading)];
    if (piece != None) MakeBlock(piece, worm.HeadX, worm.HeadY);
    worm.HeadX = target.X;
    worm.HeadY = target.Y;
    MakeBlock(HeadTile[Index(worm.Heading)], worm.HeadX, worm.HeadY);
    worm.LastHeading = worm.Heading;

    if (growCount != 0) {
        --growCount;
        ++worm.Length;
        if (worm.Length == LevelLength && !crashHeld) {
            EndLevel();
            return;
        }
    } else {
        const GridPoint ahead = StepFrom(worm.TailHeading, {worm.TailX, worm.TailY});
        if (Board::Contains(ahead)) {
            const std::int32_t body = board.At(ahead);
            if (IsHeading(worm.TailHeading) && body >= TileBodyHorizontal &&
                body <= TileCornerUpLeft) {
                const TailTurn turn =
                    TailTurns[Index(worm.TailHeading)][static_cast<std::size_t>(body)];
                if (turn.NewHeading != NoHeading) {
                    worm.TailHeading = turn.NewHeading;
                    MakeBlock(turn.Tile, ahead.X, ahead.Y);
                }
            }
            // After the last life is lost to the tail's own cell the head stands there: the
            // final picture keeps it rather than blanking it.
            if (worm.TailX != worm.HeadX || worm.TailY != worm.HeadY)
                MakeBlock(TileBlank, worm.TailX, worm.TailY);
            worm.TailX = ahead.X;
            worm.TailY = ahead.Y;
        }
    }
    keyLatch = false;
    qCDebug(lcGame) << "step: head" << worm.HeadX << worm.HeadY << "heading"
                    << static_cast<int>(worm.Heading) << "length" << worm.Length;
}

} // namespace grelk
