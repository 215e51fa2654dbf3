#include "common/log.h"
#include "flow/game.h"
#include "playfield/tiles.h"

#include <cstdint>
#include <limits>

namespace grelk {

void Game::Tick() {
    if (recording && recorder) recorder->Stepping(*this);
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

    // What the head meets is dealt with in full before the head moves on.
    const StepAhead ahead = field.Ahead();
    const GridPoint target = ahead.Target;
    const std::int32_t found = ahead.Found;
    Outcome outcome = Outcome::LevelWaits;
    bool levelChanged = false;
    bool crashHeld = false;
    if (CrashesInto(found)) {
        qCDebug(lcGame) << "crash at" << target.X << target.Y << "into" << found;
        // A screen that holds the crash in view gets the head drawn in the crash cell first;
        // the level set-up or the game over waits for CrashShown.
        TakeLives(1);
        crashHeld = ahead.InStorage && screen.HoldCrash(target.X, target.Y);
        if (crashHeld) {
            Record(GameCommand::Held);
            SetPhase(GamePhase::Crashed);
        } else {
            outcome = AfterCrash();
            levelChanged = true;
        }
    } else if (found == TileZimble) {
        sounds.MixPlay(SoundZimble, 0);
        field.MakeZimble(lives, currentLevel);
        const std::int64_t points = Speeds[static_cast<std::size_t>(speedPosition)].SpeedPoints;
        constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
        SetScore(score > most - points ? most : score + points);
        growCount = GrowBy;
        qCDebug(lcGame) << "zimble eaten; score" << score;
    } else if (found == TileHeart) {
        sounds.MixPlay(SoundHeart, 0);
        if (lives < MaxLives) ++lives;
        UpdateLives();
        qCDebug(lcGame) << "heart eaten; lives" << lives;
    } else if (found == TileWarp) {
        qCDebug(lcGame) << "warp eaten";
        outcome = EndLevel();
        levelChanged = true;
    }
    // A crash or a level end that set up a level (or failed to) leaves the new worm waiting;
    // the crash that ends the game goes on to draw its head on what it hit.
    if (levelChanged && outcome != Outcome::GameOver) return;
    if (!ahead.InStorage) return;

    const bool grow = growCount != 0;
    const GridPoint before{field.Worm().HeadX, field.Worm().HeadY};
    field.Advance(target, grow);
    if (grow) {
        --growCount;
        if (field.Worm().Length == LevelLength && !crashHeld) {
            EndLevel();
            return;
        }
    }
    // A plain step, or one onto a heart: eating and crashing have sounds of their own.
    if (!CrashesInto(found) && found != TileZimble) TickIfInLine(before);
    keyLatch = false;
    TakeKeptTurn();
    const WormState& worm = field.Worm();
    qCDebug(lcGame) << "step: head" << worm.HeadX << worm.HeadY << "heading"
                    << static_cast<int>(worm.Heading) << "length" << worm.Length;
}

} // namespace grelk
