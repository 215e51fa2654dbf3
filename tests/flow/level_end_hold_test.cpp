/*
 * Tests the level-end hold: when the worm reaches a level's end on a screen that holds level ends,
 * the level sound plays and the level number advances at once. Setting up the next level waits in
 * GamePhase::LevelEnded until LevelEndShown arrives with no dialog covering the window.
 * HeldLevelEnd builds that held state and is not a test itself, so it can be built anew inside a
 * loop. LevelEndHold adds ::testing::Test for use with TEST_F. Other commands during the hold let
 * it through first; further tests cover reaching the length target, a screen without holds and the
 * game-over card.
 */
#include "playfield/tiles.h"
#include "tests/support/fakes.h"
#include "tests/support/position.h"
#include "tests/support/procedures.h"

#include <gtest/gtest.h>

#include <functional>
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

// Level 1 whose next step enters a warp, on a screen that holds level ends; level 2 is the
// plain box.
struct HeldLevelEnd {
    // The (4, 4) zimble is queued before the step that ends the level, so it is the one level 2
    // places when it is set up.
    HeldLevelEnd() {
        rig.Screen.HoldsLevelEnds = true;
        rig.Folder.Write("01.lev", BoxWith('W'));
        rig.Folder.Write("02.lev", BoxWith('.'));
        rig.Rand.PushPlainZimble(3, 3);
        game.NewGame();
        testing::SetUp(game).Score(70);
        Play(game, "S");
        rig.Rand.PushPlainZimble(4, 4);
        rig.Sound.ForgetCalls();
        Play(game, ".");
    }

    GameRig rig;
    Game& game = rig.TheGame;
};

// Combining both bases lets the same setup serve TEST_F here and plain objects in the loop below.
struct LevelEndHold : ::testing::Test, HeldLevelEnd {};

TEST_F(LevelEndHold, TheLevelEndStaysOnScreenWithItsSoundAlreadyPlayed) {
    EXPECT_EQ(rig.Screen.LevelEndHolds, std::vector<int>{1});
    EXPECT_EQ(game.Phase(), GamePhase::LevelEnded);
    EXPECT_FALSE(rig.Timer.On);
    EXPECT_EQ(rig.Sound.Played(), std::vector<int>{SoundLevel});
    // The level counter already reads 2 while the screen still shows level 1's board.
    EXPECT_EQ(game.CurrentLevel(), 2);
    EXPECT_EQ(game.ScoreText(), "70");
    EXPECT_TRUE(game.Playing());
    // The next level is not set up yet: the screen still shows level 1.
    EXPECT_EQ(rig.Screen.Level, "1");
    EXPECT_EQ(game.Board().At(10, 11), TileWarp);
}

TEST_F(LevelEndHold, KeysTicksAndThePauseButtonDoNothingDuringTheHold) {
    const std::vector<std::string> held = BoardPicture(game);
    Play(game, "S L . U .");
    testing::Procedures(game).PauseToggle();
    EXPECT_EQ(rig.Sound.Calls.size(), 1U) << "only the level sound";
    EXPECT_EQ(game.Phase(), GamePhase::LevelEnded);
    // No key waits to be taken up once the hold ends.
    EXPECT_FALSE(game.KeyLatch());
    EXPECT_FALSE(rig.Timer.On);
    EXPECT_EQ(Joined(BoardPicture(game)), Joined(held));
}

TEST_F(LevelEndHold, ADialogCoveringTheWindowHoldsTheNextLevelUntilItCloses) {
    game.SetCoveredByDialog(true);
    // Seen while covered, the level end is deferred until the dialog closes.
    game.LevelEndShown();
    EXPECT_EQ(game.Phase(), GamePhase::LevelEnded);
    EXPECT_EQ(rig.Screen.Level, "1");
    game.SetCoveredByDialog(false);
    EXPECT_EQ(game.Phase(), GamePhase::WaitingForSpace);
    EXPECT_EQ(rig.Screen.Level, "2");
    EXPECT_EQ(rig.Sound.Played(), std::vector<int>{SoundLevel});
}

TEST_F(LevelEndHold, WhenTheLevelEndHasBeenSeenTheNextLevelIsSetUpAndWaits) {
    game.LevelEndShown();
    EXPECT_EQ(game.Phase(), GamePhase::WaitingForSpace);
    EXPECT_EQ(rig.Screen.Level, "2");
    EXPECT_EQ(rig.Screen.Caption, "Level 2");
    EXPECT_EQ(game.Board().At(10, 11), TileEmpty);
    // Level 2 uses the zimble the fixture queued at (4, 4).
    EXPECT_EQ(game.Board().At(4, 4), TileZimble);
    EXPECT_TRUE(rig.Timer.On);
    // Seen twice, or once too often, nothing more happens.
    const std::vector<std::string> board = BoardPicture(game);
    game.LevelEndShown();
    // A stray CrashShown during waiting is also ignored.
    game.CrashShown();
    EXPECT_EQ(game.Phase(), GamePhase::WaitingForSpace);
    EXPECT_EQ(Joined(BoardPicture(game)), Joined(board));
}

TEST_F(LevelEndHold, AnotherCommandDuringTheHoldLetsItThroughFirst) {
    struct Case {
        const char* Name;
        std::function<void(Game&)> Command;
        GamePhase After;
        int Level;
    };
    const Case cases[] = {
        {"dialog (pause)", [](Game& g) { g.Pause(); }, GamePhase::Paused, 2},
        {"new game", [](Game& g) { g.NewGame(); }, GamePhase::WaitingForSpace, 1},
        {"closing", [](Game& g) { g.Unload(); }, GamePhase::Over, 2},
        {"signal", [](Game& g) { g.EndBySignal(); }, GamePhase::Over, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        HeldLevelEnd fresh;
        // Queued for a command that sets up a level itself; the new game places it on level 1.
        fresh.rig.Rand.PushPlainZimble(5, 5);
        c.Command(fresh.game);
        EXPECT_EQ(fresh.game.Phase(), c.After);
        EXPECT_EQ(fresh.game.CurrentLevel(), c.Level);
        // Level 2 was set up on the way (its zimble placed) whatever followed.
        if (c.Level == 2) {
            EXPECT_EQ(fresh.rig.Screen.Level, "2");
        }
        fresh.game.LevelEndShown();
        EXPECT_EQ(fresh.game.Phase(), c.After) << "a late LevelEndShown changes nothing";
    }
}

TEST(LevelEndHoldLength, TheLengthTargetIsHeldAsAWarpIs) {
    GameRig rig;
    Game& game = rig.TheGame;
    rig.Screen.HoldsLevelEnds = true;
    rig.Folder.Write("01.lev", BoxWith('Z'));
    rig.Folder.Write("02.lev", BoxWith('.'));
    rig.Rand.PushPlainZimble(3, 3);
    game.NewGame();
    Play(game, "S");
    // The length is set one short of LevelLength, and the next step is expected to end the level.
    testing::SetUp(game).Length(LevelLength - 1);
    rig.Rand.PushPlainZimble(4, 4);
    Play(game, ".");
    EXPECT_EQ(rig.Screen.LevelEndHolds, std::vector<int>{1});
    EXPECT_EQ(game.Phase(), GamePhase::LevelEnded);
    rig.Rand.PushPlainZimble(5, 5);
    game.LevelEndShown();
    EXPECT_EQ(game.Phase(), GamePhase::WaitingForSpace);
    EXPECT_EQ(game.CurrentLevel(), 2);
    // Level 2 starts the worm at length 5 instead of carrying the reached length over.
    EXPECT_EQ(game.Worm().Length, 5);
}

TEST(LevelEndNoHold, AScreenThatDoesNotHoldGetsTheNextLevelAtOnce) {
    GameRig rig;
    Game& game = rig.TheGame;
    rig.Folder.Write("01.lev", BoxWith('W'));
    rig.Folder.Write("02.lev", BoxWith('.'));
    rig.Rand.PushPlainZimble(3, 3);
    game.NewGame();
    Play(game, "S");
    rig.Rand.PushPlainZimble(4, 4);
    Play(game, ".");
    // No hold is recorded and level 2 is set up at once.
    EXPECT_TRUE(rig.Screen.LevelEndHolds.empty());
    EXPECT_EQ(game.Phase(), GamePhase::WaitingForSpace);
    EXPECT_EQ(rig.Screen.Level, "2");
}

TEST(GameOverCard, ShownAfterTheNameEntryUntilNewGame) {
    struct Case {
        const char* Name;
        std::int64_t Score; // 0 ranks nowhere: no name entry
    };
    const Case cases[] = {{"ranked", 500}, {"not ranked", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        GameRig rig;
        Game& game = rig.TheGame;
        rig.Folder.Write("01.lev", BoxWith('#', 10));
        rig.Rand.PushPlainZimble(3, 3);
        game.NewGame();
        EXPECT_FALSE(rig.Screen.GameOverShown);
        testing::SetUp(game).Lives(1).Score(c.Score);
        // The name typed if the name entry opens; with score 0 it is never used.
        rig.Screen.NamesToType.push_back("Ann");
        Play(game, "S . .");
        ASSERT_EQ(game.Phase(), GamePhase::Over);
        EXPECT_TRUE(rig.Screen.GameOverShown);
        if (c.Score > 0) {
            EXPECT_EQ(rig.Screen.NameEntryRanks, std::vector<int>{1});
            // The card must not be up while the name is typed.
            EXPECT_EQ(rig.Screen.GameOverShownAtNameEntry, std::vector<bool>{false});
        }
        Play(game, "S U .");
        // Keys after game over must not take the card down; only a new game does.
        EXPECT_TRUE(rig.Screen.GameOverShown) << "keys leave it";
        rig.Rand.PushPlainZimble(3, 3);
        game.NewGame();
        EXPECT_FALSE(rig.Screen.GameOverShown);
        EXPECT_EQ(game.Phase(), GamePhase::WaitingForSpace);
    }
}

} // namespace
} // namespace grelk
