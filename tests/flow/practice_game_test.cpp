/*
 * Checks that a game played from a folder chosen with PlayLevelsFrom is a practice game: it
 * reaches game over, the top-score store, name entry and messages differently from one played from
 * the game's own folder. The PracticeGame fixture gives each test both folders and a helper that
 * ends the game with a crash, and each test compares the store's call list or the screen fake's
 * records before and after. The folder choice is kept until the next NewGame, and passing
 * std::nullopt returns to the game's own folder.
 */
#include "playfield/tiles.h"
#include "tests/support/fakes.h"
#include "tests/support/position.h"
#include "tests/support/procedures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace grelk {
namespace {

using testing::BoxWith;
using testing::GameRig;
using testing::LevelText;
using testing::Play;
using testing::TempFolder;

// The game's own folder holds a plain box; the player's folder one whose first step crashes.
struct PracticeGame : ::testing::Test {
    PracticeGame() {
        // Only the filling differs between the two boxes, so the first steps of a game show which
        // folder it read.
        rig.Folder.Write("01.lev", BoxWith('.', 10));
        own.Write("01.lev", BoxWith('#', 10));
    }
    // New Game, then Space and a step into the hazard with one life left and a score that
    // would take the top row.
    void CrashOnLastLife() {
        // NewGame comes first because it resets lives and score; SetUp then overrides them for
        // this game.
        rig.TheGame.NewGame();
        // One life makes the crash end the game, and 5000 would take rank 1 in an empty table, as
        // the ranked test expects.
        testing::SetUp(rig.TheGame).Lives(1).Score(5000);
        Play(rig.TheGame, "S . .");
    }
    // The fake game with the game's own level folder.
    GameRig rig;
    // The player's folder, passed to PlayLevelsFrom by the tests that play from it.
    TempFolder own;
};

TEST_F(PracticeGame, GameOverNeverTouchesTheStoreOrAsksAName) {
    rig.TheGame.PlayLevelsFrom(own.Path());
    // Taken after the folder is chosen, so any store use from NewGame onwards would show up as a
    // difference.
    const auto storeCallsBefore = rig.Store.Calls;
    CrashOnLastLife();

    EXPECT_EQ(rig.TheGame.Phase(), GamePhase::Over);
    EXPECT_FALSE(rig.TheGame.Ranked());
    EXPECT_EQ(rig.Store.Calls, storeCallsBefore) << "a practice game read or wrote the store";
    EXPECT_TRUE(rig.Screen.NameEntryRanks.empty());
    // No rank is given, and the top row of the table stays empty.
    EXPECT_EQ(rig.TheGame.NewRank(), 0);
    EXPECT_EQ(rig.TheGame.TopScores().at(1).ScoreText(), "");
    EXPECT_EQ(rig.Screen.Messages, std::vector<std::string>{std::string(PracticeGameOverText)});
    // The score shows as in any game.
    EXPECT_EQ(rig.Screen.Score, "5000");
}

TEST_F(PracticeGame, TheGameOwnLevelsStillRankAfterReturningToThem) {
    // The same crash from the game's own folder, chosen again after a practice folder.
    rig.Folder.Write("01.lev", BoxWith('#', 10));
    rig.TheGame.PlayLevelsFrom(own.Path());
    // std::nullopt goes back to the game's own folder, which makes the next game ranked again.
    rig.TheGame.PlayLevelsFrom(std::nullopt);
    CrashOnLastLife();

    EXPECT_TRUE(rig.TheGame.Ranked());
    // Rank 1, since the table held no score before.
    EXPECT_EQ(rig.Screen.NameEntryRanks, std::vector<int>{1});
    EXPECT_EQ(rig.TheGame.TopScores().at(1).ScoreText(), "5000");
    EXPECT_GT(rig.Store.Writes, 0);
    EXPECT_TRUE(rig.Screen.Messages.empty());
}

TEST_F(PracticeGame, ACrashWithLivesLeftDoesNotReloadTheTable) {
    rig.TheGame.PlayLevelsFrom(own.Path());
    rig.TheGame.NewGame();
    // Taken after NewGame, so only the crash's own calls would count.
    const auto storeCallsBefore = rig.Store.Calls;
    Play(rig.TheGame, "S . .");

    EXPECT_EQ(rig.TheGame.Lives(), StartLives - 1);
    EXPECT_EQ(rig.TheGame.Phase(), GamePhase::WaitingForSpace);
    EXPECT_EQ(rig.Store.Calls, storeCallsBefore);
}

TEST_F(PracticeGame, EndingByClosingOrSignalAsksAndTellsNothing) {
    for (const bool bySignal : {false, true}) {
        SCOPED_TRACE(bySignal ? "signal" : "close");
        // Each round builds its own rig and folder, so the two endings share no state; the
        // fixture's members are not used here.
        GameRig game;
        TempFolder folder;
        // A plain box: the worm survives its steps and the game is still running when it is ended.
        folder.Write("01.lev", BoxWith('.', 10));
        game.TheGame.PlayLevelsFrom(folder.Path());
        game.TheGame.NewGame();
        testing::SetUp(game.TheGame).Score(5000);
        Play(game.TheGame, "S . .");
        const auto storeCallsBefore = game.Store.Calls;
        if (bySignal)
            game.TheGame.EndBySignal();
        else
            game.TheGame.Unload();

        EXPECT_EQ(game.TheGame.Phase(), GamePhase::Over);
        EXPECT_EQ(game.Store.Calls, storeCallsBefore);
        EXPECT_TRUE(game.Screen.NameEntryRanks.empty());
        EXPECT_TRUE(game.Screen.Messages.empty());
    }
}

TEST_F(PracticeGame, TheChosenFolderTakesEffectAtTheNextNewGame) {
    rig.TheGame.NewGame();
    rig.TheGame.PlayLevelsFrom(own.Path());
    // The game in play goes on from the game's own folder, ranked.
    EXPECT_TRUE(rig.TheGame.Ranked());
    // The folder in play stays the game's own until a new game starts.
    EXPECT_EQ(rig.TheGame.LevelFolder().string(), rig.Folder.Path().string());
    Play(rig.TheGame, "S . .");
    // No life is lost because the own folder's box has no hazard ahead.
    EXPECT_EQ(rig.TheGame.Lives(), StartLives);

    rig.TheGame.NewGame();
    EXPECT_FALSE(rig.TheGame.Ranked());
    EXPECT_EQ(rig.TheGame.LevelFolder().string(), own.Path().string());
    // The cell now holds the value the player's box gives at (10, 10).
    EXPECT_EQ(rig.TheGame.Board().At(10, 10), 34) << "the player's level is laid out";
}

TEST_F(PracticeGame, LevelsAboveTheFolderLastWrapWithinIt) {
    own.Write("02.lev", BoxWith('Z', 10));
    rig.TheGame.PlayLevelsFrom(own.Path());
    rig.TheGame.NewGame();
    for (const auto& [level, ahead] :
         {std::pair{1, 34}, std::pair{2, TileZimble}, std::pair{3, 34}, std::pair{4, TileZimble}}) {
        SCOPED_TRACE(level);
        testing::SetUp(rig.TheGame).Level(level);
        ASSERT_EQ(testing::Procedures(rig.TheGame).LoadLevel(), Outcome::LevelWaits);
        EXPECT_EQ(rig.TheGame.Board().At(10, 10), ahead);
        // The screen shows the level number asked for, not the number of the file it came from.
        EXPECT_EQ(rig.Screen.Level, std::to_string(level));
    }
}

TEST_F(PracticeGame, AFolderWithoutLevelsNamesTheMissingFileInIt) {
    TempFolder empty;
    rig.TheGame.PlayLevelsFrom(empty.Path());
    rig.TheGame.NewGame();

    // No game starts: the phase stays Idle.
    EXPECT_EQ(rig.TheGame.Phase(), GamePhase::Idle);
    ASSERT_EQ(rig.Screen.Messages.size(), 1u);
    // The message holds the full path of 01.lev inside the chosen folder.
    EXPECT_NE(rig.Screen.Messages[0].find((empty.Path() / "01.lev").string()), std::string::npos)
        << rig.Screen.Messages[0];
}

} // namespace
} // namespace grelk
