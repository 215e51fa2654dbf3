/*
 * Tests the crash hold: on a screen that holds crashes, the crashing step plays the sound, takes
 * the life and keeps the score, then stops in GamePhase::Crashed with the timer off. The level is
 * set up again only when CrashShown arrives and no dialog covers the window. The CrashHold fixture
 * leaves each test at the moment of a held crash, and LastLifeHold does the same with the last
 * life. A covering dialog, a new game, closing, pausing or an ending signal each decide what the
 * held crash turns into. On the last life that means when or whether the name entry appears.
 */
#include "playfield/tiles.h"
#include "scores/score_codec.h"
#include "tests/support/fakes.h"
#include "tests/support/position.h"
#include "tests/support/procedures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace grelk {
namespace {

using testing::BoardPicture;
using testing::BoxWith;
using testing::GameRig;
using testing::Joined;
using testing::LevelText;
using testing::Play;

// A game on that level whose next step crashes, on a screen that holds the crash.
struct CrashHold : ::testing::Test {
    // The board is photographed after NewGame placed the zimble at (3, 3). A second (3, 3) zimble
    // is queued before the crashing step, so setting the level up again reproduces that picture.
    // Sounds and name-entry ranks are cleared just before the crash, so only the crash's own
    // effects remain to check.
    explicit CrashHold(int lives = 3) {
        rig.Screen.HoldsCrashes = true;
        rig.Folder.Write("01.lev", BoxWith('#', 10));
        rig.Rand.PushPlainZimble(3, 3);
        game.NewGame();
        fresh = BoardPicture(game);
        testing::SetUp(game).Lives(lives).Score(60);
        Play(game, "S .");
        rig.Rand.PushPlainZimble(3, 3);
        rig.Sound.ForgetCalls();
        rig.Screen.NameEntryRanks.clear();
        Play(game, ".");
    }

    GameRig rig;
    Game& game = rig.TheGame;
    // The board as first set up, which a restarted level must match.
    std::vector<std::string> fresh;
};

struct LastLifeHold : CrashHold {
    // One life makes the held crash the game's end, with the name entry pending.
    LastLifeHold() : CrashHold(1) {}
};

TEST_F(CrashHold, TheCrashStaysOnScreenWithItsEffectsAlreadyDone) {
    // One hold is recorded, at the crash cell (10, 10).
    EXPECT_EQ(rig.Screen.Holds, (std::vector<std::pair<int, int>>{{10, 10}}));
    EXPECT_EQ(game.Phase(), GamePhase::Crashed);
    EXPECT_FALSE(rig.Timer.On);
    // The sound, the life and the score are as without the hold.
    EXPECT_EQ(rig.Sound.Played(), std::vector<int>{SoundDeath});
    // Three lives before the crash leave 2.
    EXPECT_EQ(game.Lives(), 2);
    EXPECT_EQ(rig.Screen.CountVisibleLifeIcons(), 2);
    EXPECT_EQ(game.ScoreText(), "60");
    // The head is drawn in the crash cell; the level is not set up again yet.
    EXPECT_EQ(game.Board().At(10, 10), TileHeadUp);
    EXPECT_EQ(rig.Screen.Painted(10, 10), TileHeadUp);
    EXPECT_FALSE(game.WaitingForStart());
}

TEST_F(CrashHold, KeysTicksAndThePauseButtonDoNothingDuringTheHold) {
    const std::vector<std::string> held = BoardPicture(game);
    Play(game, "S L . U .");
    testing::Procedures(game).PauseToggle();
    // One call in all, because the fixture cleared the calls before the crash.
    EXPECT_TRUE(rig.Sound.Calls.size() == 1) << "only the death sound";
    EXPECT_EQ(game.Phase(), GamePhase::Crashed);
    EXPECT_FALSE(rig.Timer.On);
    EXPECT_EQ(Joined(BoardPicture(game)), Joined(held));
}

TEST_F(CrashHold, WhenTheCrashHasBeenSeenTheLevelIsSetUpAgainAndWaits) {
    game.CrashShown();
    EXPECT_EQ(game.Phase(), GamePhase::WaitingForSpace);
    EXPECT_TRUE(rig.Timer.On);
    EXPECT_EQ(Joined(BoardPicture(game)), Joined(fresh));
    EXPECT_EQ(game.Lives(), 2);
    EXPECT_EQ(game.ScoreText(), "60");
    // Only once.
    game.CrashShown();
    EXPECT_EQ(rig.Sound.Played(), std::vector<int>{SoundDeath});
    Play(game, "S .");
    // The worm moving one cell after the restart shows the game runs again.
    EXPECT_EQ(game.Worm().HeadY, 11);
}

TEST_F(CrashHold, ADialogCoveringTheWindowHoldsTheLevelUntilItCloses) {
    // A dialog that closes before the crash has been seen lets nothing through.
    game.SetCoveredByDialog(true);
    game.SetCoveredByDialog(false);
    EXPECT_EQ(game.Phase(), GamePhase::Crashed);

    game.SetCoveredByDialog(true);
    // Seen while covered, the crash stays held until the dialog closes.
    game.CrashShown();
    EXPECT_EQ(game.Phase(), GamePhase::Crashed);
    EXPECT_FALSE(rig.Timer.On);
    game.SetCoveredByDialog(false);
    EXPECT_EQ(game.Phase(), GamePhase::WaitingForSpace);
    EXPECT_EQ(Joined(BoardPicture(game)), Joined(fresh));
    // The hold is over: later dialogs leave the level as it is.
    const std::vector<std::string> waiting = BoardPicture(game);
    game.SetCoveredByDialog(true);
    game.SetCoveredByDialog(false);
    EXPECT_EQ(game.Phase(), GamePhase::WaitingForSpace);
    EXPECT_EQ(Joined(BoardPicture(game)), Joined(waiting));
    EXPECT_EQ(rig.Sound.Played(), std::vector<int>{SoundDeath});
}

TEST_F(CrashHold, ANewGameDuringTheHoldStartsFresh) {
    rig.Rand.PushPlainZimble(3, 3);
    game.NewGame();
    EXPECT_EQ(game.Phase(), GamePhase::WaitingForSpace);
    EXPECT_EQ(game.Lives(), StartLives);
    EXPECT_EQ(game.ScoreText(), "0");
    // The late CrashShown from the old game must not take a life from the new one.
    game.CrashShown();
    EXPECT_EQ(game.Phase(), GamePhase::WaitingForSpace);
    EXPECT_EQ(game.Lives(), StartLives);
}

TEST_F(LastLifeHold, TheNameEntryWaitsForTheHold) {
    EXPECT_EQ(game.Lives(), 0);
    EXPECT_EQ(rig.Screen.LivesText, "Died!");
    // The name entry must not open while the crash is still on screen.
    EXPECT_TRUE(rig.Screen.NameEntryRanks.empty());
    EXPECT_EQ(game.Phase(), GamePhase::Crashed);
    game.CrashShown();
    EXPECT_EQ(rig.Screen.NameEntryRanks, std::vector<int>{1});
    EXPECT_EQ(game.Phase(), GamePhase::Over);
    EXPECT_FALSE(game.Playing());
    // Game over sets nothing up again, so the head stays drawn.
    EXPECT_EQ(game.Board().At(10, 10), TileHeadUp);
}

TEST_F(LastLifeHold, TheNameEntryWaitsForADialogCoveringTheWindow) {
    game.SetCoveredByDialog(true);
    game.CrashShown();
    EXPECT_TRUE(rig.Screen.NameEntryRanks.empty());
    EXPECT_EQ(game.Phase(), GamePhase::Crashed);
    game.SetCoveredByDialog(false);
    EXPECT_EQ(rig.Screen.NameEntryRanks, std::vector<int>{1});
    EXPECT_EQ(game.Phase(), GamePhase::Over);
    game.SetCoveredByDialog(true);
    game.SetCoveredByDialog(false);
    // Later dialogs must not open the name entry a second time.
    EXPECT_EQ(rig.Screen.NameEntryRanks, std::vector<int>{1});
}

TEST_F(LastLifeHold, ClosingDuringTheHoldRanksTheGameOnce) {
    // Closing ends the hold by going straight to the ranking, with no extra sound.
    game.Unload();
    EXPECT_EQ(rig.Screen.NameEntryRanks, std::vector<int>{1});
    EXPECT_EQ(rig.Sound.Played(), std::vector<int>{SoundDeath});
    EXPECT_EQ(game.Phase(), GamePhase::Over);
}

TEST_F(LastLifeHold, ADialogOpenedDuringTheHoldComesAfterTheNameEntry) {
    // Pausing during the hold lets the name entry run before the dialog.
    game.Pause();
    EXPECT_EQ(rig.Screen.NameEntryRanks, std::vector<int>{1});
    EXPECT_EQ(game.Phase(), GamePhase::Over);
}

// An ending signal while a crash is held, the last life's included: the game is ranked under
// the last typed name without the name entry, saved once, and no level is set up again.
TEST(SignalDuringACrashHold, RanksTheGameWithoutAskingAndSavesOnce) {
    const struct {
        const char* what;
        int crashes;
    } cases[] = {
        {"the last of five crashes", StartLives},
        {"a crash with lives left", 2},
    };
    // Each case plays crash after crash; every crash but the last is shown and followed by a
    // restart on a (3, 3) zimble.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameRig rig;
        Game& game = rig.TheGame;
        rig.Screen.HoldsCrashes = true;
        rig.Store.Values[{"Player", "LastName"}] = "Dee";
        rig.Folder.Write("01.lev", BoxWith('#', 10));
        rig.Rand.PushPlainZimble(3, 3);
        game.NewGame();
        testing::SetUp(game).Score(60);
        for (int crash = 1; crash <= c.crashes; ++crash) {
            Play(game, "S . .");
            ASSERT_EQ(game.Phase(), GamePhase::Crashed);
            // Leaves the loop with the final crash still held and not shown.
            if (crash == c.crashes) break;
            rig.Rand.PushPlainZimble(3, 3);
            game.CrashShown();
        }
        // Writes are counted from here, so only the signal's saving is measured.
        const int writesBefore = rig.Store.Writes;
        // Cleared so any message raised by the signal would show.
        rig.Screen.Messages.clear();

        game.EndBySignal();

        EXPECT_TRUE(rig.Screen.NameEntryRanks.empty());
        EXPECT_TRUE(rig.Screen.Messages.empty());
        EXPECT_EQ(game.Phase(), GamePhase::Over);
        EXPECT_FALSE(game.Playing());
        EXPECT_EQ(game.Lives(), 0);
        EXPECT_EQ(game.NewRank(), 1);
        EXPECT_EQ(rig.Store.Values.at({"Names", " 1"}), "Dee");
        EXPECT_EQ(rig.Store.Values.at({"Scores", " 1"}), StoredScoreText(60));
        // Exactly one more write: the ranked table is saved once.
        EXPECT_EQ(rig.Store.Writes, writesBefore + 1);
        EXPECT_EQ(rig.Sound.Calls.back(), "close");
        // The head stays drawn in the crash cell: nothing was set up after the hold.
        EXPECT_EQ(game.Board().At(10, 10), TileHeadUp);
        // The screen's hold ending afterwards changes nothing.
        game.CrashShown();
        EXPECT_TRUE(rig.Screen.NameEntryRanks.empty());
        EXPECT_EQ(rig.Store.Writes, writesBefore + 1);
    }
}

} // namespace
} // namespace grelk
