/*
 * Tests how lives are kept and shown: redrawing the life icons and the "Died!" text, hearts adding
 * a life, a crash with lives left, the last crash, and the move to the next level by a warp or by
 * the length target. Each test builds a GameRig of fakes, writes level files into its folder and
 * queues zimble places on the fake random source before NewGame or a level load. It then adjusts
 * game state through SetUp and drives key and tick scripts with Play. Finally it checks both the
 * game's own state and what the fake screen and sounds recorded.
 */
#include "playfield/tiles.h"
#include "tests/support/fakes.h"
#include "tests/support/position.h"
#include "tests/support/procedures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace grelk {
namespace {

using testing::BoardPicture;
using testing::BoxWith;
using testing::FixtureText;
using testing::GameRig;
using testing::Joined;
using testing::LevelText;
using testing::Play;

// Looks for the slot anywhere in the sounds played so far, so neither order nor repeats matter.
bool Played(const GameRig& rig, int slot) {
    const std::vector<int> played = rig.Sound.Played();
    return std::find(played.begin(), played.end(), slot) != played.end();
}

TEST(UpdateLives, ShowsOneIconPerLifeAndDiedAtNone) {
    // Covers a full row, a partial row, a single life and none, where the text switches to
    // "Died!".
    for (int lives : {5, 3, 1, 0}) {
        SCOPED_TRACE(lives);
        GameRig rig;
        // Start from the opposite picture, so every icon and the text must be set.
        for (int i = 0; i < MaxLives; ++i)
            rig.Screen.LifeIcons[static_cast<std::size_t>(i)] = i >= lives;
        // The text is also set opposite to what is expected, so a routine that never writes it
        // fails.
        rig.Screen.LivesText = lives == 0 ? "" : "Died!";
        // SetUp only changes the count; nothing is redrawn until UpdateLives runs.
        testing::SetUp(rig.TheGame).Lives(lives);
        testing::Procedures(rig.TheGame).UpdateLives();

        for (int i = 0; i < MaxLives; ++i)
            EXPECT_EQ(rig.Screen.LifeIcons[static_cast<std::size_t>(i)], i < lives) << i;
        EXPECT_EQ(rig.Screen.LivesText, lives == 0 ? "Died!" : "");
    }
}

TEST(Heart, AddsALifeBelowFiveAndRedrawsTheLives) {
    // The {5, 5} case checks the cap: at five lives a heart adds none, while at three it adds one.
    for (const auto& [before, after] : {std::pair{5, 5}, std::pair{3, 4}}) {
        SCOPED_TRACE(before);
        GameRig rig;
        rig.Folder.Write("01.lev", BoxWith('H'));
        rig.Rand.PushPlainZimble(3, 3);
        rig.TheGame.NewGame();
        testing::SetUp(rig.TheGame).Lives(before);
        // The icons and text are made stale, so the expected picture shows up only if the heart
        // step redraws the lives.
        rig.Screen.LifeIcons.fill(false);
        rig.Screen.LivesText = "stale";
        // Space starts the level and one tick moves the head one row up onto the heart, which
        // leaves the length at 5.
        Play(rig.TheGame, "S .");

        EXPECT_EQ(rig.TheGame.Lives(), after);
        EXPECT_EQ(rig.Screen.CountVisibleLifeIcons(), after);
        EXPECT_EQ(rig.Screen.LivesText, "");
        EXPECT_TRUE(Played(rig, SoundHeart));
        // The head covers the heart.
        EXPECT_EQ(rig.TheGame.Board().At(10, 11), TileHeadUp);
        EXPECT_EQ(rig.TheGame.Worm().Length, 5);
    }
}

TEST(Died, ACrashWithLivesLeftSetsTheLevelUpAgainAndWaits) {
    GameRig rig;
    Game& game = rig.TheGame;
    rig.Folder.Write("01.lev", BoxWith('#', 10));
    rig.Rand.PushPlainZimble(3, 3);
    game.NewGame();
    const std::vector<std::string> fresh = BoardPicture(game);
    testing::SetUp(game).Score(120);
    // The first tick moves the head one row; the hazard is then one row ahead.
    Play(game, "S .");
    // A grow count of 1 is set here to show below that it survives the crash.
    testing::SetUp(game).GrowCount(1);
    // This zimble place is taken when the level is set up again after the crash.
    rig.Rand.PushPlainZimble(3, 3);
    rig.Sound.ForgetCalls();
    // A turn taken before the crash is dropped with the old worm.
    Play(game, "U .");

    // The crash step plays exactly two sounds, slot 0 then slot 1.
    EXPECT_EQ(rig.Sound.Calls, (std::vector<std::string>{"play 0 0", "play 1 0"}));
    EXPECT_EQ(game.Lives(), 4);
    EXPECT_EQ(rig.Screen.CountVisibleLifeIcons(), 4);
    EXPECT_EQ(game.ScoreText(), "120");
    EXPECT_EQ(game.CurrentLevel(), 1);
    // The crash keeps score, level and grow count; it takes one life and replaces the worm.
    EXPECT_EQ(game.GrowCount(), 1);
    EXPECT_TRUE(game.Playing());
    EXPECT_TRUE(game.WaitingForStart());
    EXPECT_FALSE(game.KeyLatch());
    EXPECT_EQ(game.Worm().Heading, Heading::Up);
    EXPECT_EQ(game.Worm().Length, 5);
    // The step ended with the set-up: the new worm has not moved.
    EXPECT_EQ(Joined(BoardPicture(game)), Joined(fresh));

    // While waiting for Space a tick leaves the panel up and the worm at its start row.
    Play(game, ".");
    EXPECT_TRUE(rig.Screen.PanelVisible);
    EXPECT_EQ(game.Worm().HeadY, 12);
}

TEST(Died, TheLastCrashEndsTheGameWithTheHeadOnTheHazard) {
    GameRig rig;
    Game& game = rig.TheGame;
    rig.Folder.Write("01.lev", BoxWith('#', 10));
    rig.Rand.PushPlainZimble(3, 3);
    game.NewGame();
    testing::SetUp(game).Score(40);
    testing::SetUp(game).Lives(1);
    // The second tick runs into the hazard with the last life, so the game ends.
    Play(game, "S ..");

    EXPECT_EQ(game.Lives(), 0);
    EXPECT_EQ(rig.Screen.LivesText, "Died!");
    EXPECT_EQ(rig.Screen.CountVisibleLifeIcons(), 0);
    EXPECT_FALSE(game.Playing());
    EXPECT_FALSE(rig.Timer.On);
    EXPECT_FALSE(rig.Screen.PausePressed);
    EXPECT_FALSE(rig.Screen.PauseEnabled);
    EXPECT_EQ(game.ScoreText(), "40");
    EXPECT_FALSE(game.KeyLatch());
    const std::vector<std::string> expected = {
        "####################", "#..................#", "#..................#",
        "#..Z...............#", "#..................#", "#..................#",
        "#..................#", "#..................#", "#..................#",
        "#..................#", "#.........^........#", "#.........|........#",
        "#.........|........#", "#.........|........#", "#.........U........#",
        "#..................#", "#..................#", "#..................#",
        "#..................#", "####################",
    };
    EXPECT_EQ(Joined(BoardPicture(game)), Joined(expected));
    // The head is drawn over the hazard both in the board and on the screen.
    EXPECT_EQ(rig.Screen.Painted(10, 10), TileHeadUp);
}

TEST(Died, NeverTakesLivesBelowZero) {
    GameRig rig;
    testing::SetUp(rig.TheGame).Lives(0);
    // Died is called directly with no lives, outside any play.
    testing::Procedures(rig.TheGame).Died();
    EXPECT_EQ(rig.TheGame.Lives(), 0);
    EXPECT_EQ(rig.Screen.LivesText, "Died!");
}

TEST(EndLevel, AWarpOrTheLengthTargetLeadsToTheNextLevel) {
    struct Case {
        const char* Name;
        char Ahead;
        // The worm's length before the step; the zimble that makes it 20 ends the level.
        int Length;
        const char* Score;
        // The length target ends the level after the head has moved onto the zimble; a warp
        // ends it before the head moves.
        bool HeadMovedFirst;
    };
    // A warp keeps the score at 70, while the zimble that reaches the length target adds 10,
    // giving 80.
    const Case cases[] = {{"warp", 'W', 5, "70", false}, {"length target", 'Z', 19, "80", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        GameRig rig;
        Game& game = rig.TheGame;
        rig.Folder.Write("01.lev", BoxWith('.'));
        rig.Folder.Write("02.lev", BoxWith('.'));
        rig.Folder.Write("03.lev", FixtureText("play/pillars.lev"));
        rig.Rand.PushPlainZimble(3, 3);
        game.NewGame();
        // Level 2 from the box with the warp or zimble ahead; level 3 is the pillars.
        rig.Folder.Write("02.lev", BoxWith(c.Ahead));
        // Level 2 is reloaded from the rewritten file, so the worm starts with the chosen tile
        // straight ahead.
        testing::SetUp(game).Level(2);
        rig.Rand.PushPlainZimble(3, 3);
        ASSERT_EQ(testing::Procedures(game).LoadLevel(), Outcome::LevelWaits);
        Play(game, "S");
        testing::SetUp(game).Score(70);
        testing::SetUp(game).Lives(3);
        testing::SetUp(game).Length(c.Length);
        // In the zimble case the eaten zimble is replaced at (4, 4) first, then (15, 15) goes to
        // level 3, as checked below.
        if (c.Ahead == 'Z') rig.Rand.PushPlainZimble(4, 4);
        rig.Rand.PushPlainZimble(15, 15);
        // Only the calls from the final step remain to be searched.
        rig.Screen.Calls.clear();
        rig.Sound.ForgetCalls();
        Play(game, ".");

        EXPECT_EQ(game.CurrentLevel(), 3);
        EXPECT_EQ(rig.Screen.Level, "3");
        EXPECT_EQ(rig.Screen.Caption, "Level 3");
        EXPECT_EQ(game.ScoreText(), c.Score);
        EXPECT_EQ(game.Lives(), 3);
        EXPECT_TRUE(game.Playing());
        EXPECT_TRUE(game.WaitingForStart());
        EXPECT_EQ(rig.Sound.Played().back(), SoundLevel);
        // The pillars level, waiting with a fresh worm at its start.
        EXPECT_EQ(game.Worm().Length, 5);
        EXPECT_EQ(game.Worm().HeadX, 5);
        EXPECT_EQ(game.Worm().HeadY, 14);
        EXPECT_EQ(game.Board().At(15, 15), TileZimble);
        // Nothing from the level 2 box is left on the new board.
        EXPECT_EQ(game.Board().At(10, 11), TileEmpty);

        const auto clear = std::find(rig.Screen.Calls.begin(), rig.Screen.Calls.end(), "clear");
        ASSERT_NE(clear, rig.Screen.Calls.end());
        // A head paint at (10, 11) before the clear shows the head moved before the level was set
        // up again.
        const bool headMoved =
            std::find(rig.Screen.Calls.begin(), clear, "paint 15 10 11") != clear;
        EXPECT_EQ(headMoved, c.HeadMovedFirst);
    }
}

} // namespace
} // namespace grelk
