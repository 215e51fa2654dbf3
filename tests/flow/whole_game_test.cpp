#include "playfield/tiles.h"
#include "tests/support/fakes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace grelk {
namespace {

using testing::BoardPicture;
using testing::FixtureText;
using testing::GameRig;
using testing::Joined;
using testing::Play;

// A whole game through the core: level 1 is the box, level 2 the pillars (a wall piece at
// (5, 2), hazards at (12, 4) to (12, 7)); the random numbers put the food where the script
// wants it. A zimble is worth 10 points at the slider's starting position.
TEST(WholeGame, FromNewGameToGameOver) {
    GameRig rig;
    Game& game = rig.TheGame;
    rig.Folder.Write("01.lev", FixtureText("play/box.lev"));
    rig.Folder.Write("02.lev", FixtureText("play/pillars.lev"));
    const auto expectState = [&](const char* score, int lives, int level) {
        EXPECT_EQ(rig.Screen.Score, score);
        EXPECT_EQ(game.Lives(), lives);
        EXPECT_EQ(rig.Screen.CountVisibleLifeIcons(), lives);
        EXPECT_EQ(game.CurrentLevel(), level);
        EXPECT_EQ(rig.Screen.Level, std::to_string(level));
    };

    rig.Rand.PushPlainZimble(10, 9);
    game.NewGame();
    expectState("0", 5, 1);
    EXPECT_TRUE(rig.Timer.On);

    // The first zimble, three cells ahead, brings the next one and a warp into the same column.
    rig.Rand.PushCell(10, 6);
    rig.Rand.Push({0.5f, 0.0f});
    rig.Rand.PushCell(10, 4);
    Play(game, "S ...");
    SCOPED_TRACE("after the first zimble");
    expectState("10", 5, 1);
    const std::vector<std::string> firstZimble = {
        "####################", "#..................#", "#..................#",
        "#..................#", "#.........W........#", "#..................#",
        "#.........Z........#", "#..................#", "#..................#",
        "#.........^........#", "#.........|........#", "#.........|........#",
        "#.........|........#", "#.........|........#", "#.........U........#",
        "#..................#", "#..................#", "#..................#",
        "#..................#", "####################",
    };
    EXPECT_EQ(Joined(BoardPicture(game)), Joined(firstZimble));

    // The second zimble, then the warp: level 2 with score and lives kept.
    rig.Rand.PushPlainZimble(3, 3);
    rig.Rand.PushPlainZimble(15, 15);
    Play(game, "... ..");
    SCOPED_TRACE("after the warp");
    expectState("20", 5, 2);
    EXPECT_EQ(rig.Sound.Played().back(), SoundLevel);
    EXPECT_TRUE(game.WaitingForStart());
    const std::vector<std::string> levelTwo = {
        "####################", "#..................#", "#....%.............#",
        "#..................#", "#...........#......#", "#...........#......#",
        "#...........#......#", "#...........#......#", "#..................#",
        "#..................#", "#..................#", "#..................#",
        "#..................#", "#..................#", "#....^.............#",
        "#....|.........Z...#", "#....|.............#", "#....|.............#",
        "#....U.............#", "####################",
    };
    EXPECT_EQ(Joined(BoardPicture(game)), Joined(levelTwo));

    // Straight up into the wall piece: a life lost, the level set up again with a zimble and,
    // now that a life is missing, a heart in the worm's way.
    rig.Rand.PushCell(5, 12);
    rig.Rand.Push({0.0f});
    rig.Rand.PushCell(5, 10);
    rig.Rand.Push({0.5f});
    Play(game, "S ............");
    SCOPED_TRACE("after the first crash");
    expectState("20", 4, 2);
    EXPECT_EQ(rig.Sound.Played().back(), SoundDeath);
    const std::vector<std::string> again = {
        "####################", "#..................#", "#....%.............#",
        "#..................#", "#...........#......#", "#...........#......#",
        "#...........#......#", "#...........#......#", "#..................#",
        "#..................#", "#....H.............#", "#..................#",
        "#....Z.............#", "#..................#", "#....^.............#",
        "#....|.............#", "#....|.............#", "#....|.............#",
        "#....U.............#", "####################",
    };
    EXPECT_EQ(Joined(BoardPicture(game)), Joined(again));

    rig.Rand.PushPlainZimble(16, 3);
    Play(game, "S ....");
    SCOPED_TRACE("after the zimble and the heart");
    expectState("30", 5, 2);
    EXPECT_EQ(game.Worm().Length, 6);

    // Round into the pillar; from here on every set-up puts its zimble at (9, 9).
    Play(game, ".... R .......");
    SCOPED_TRACE("after the pillar");
    expectState("30", 4, 2);
    EXPECT_TRUE(game.Playing());

    for (int lives = 3; lives >= 1; --lives) {
        Play(game, "S ............");
        expectState("30", lives, 2);
        EXPECT_TRUE(game.WaitingForStart());
    }
    Play(game, "S ............");
    SCOPED_TRACE("after the last crash");
    expectState("30", 0, 2);
    EXPECT_EQ(rig.Screen.LivesText, "Died!");
    EXPECT_FALSE(game.Playing());
    EXPECT_FALSE(rig.Timer.On);
    EXPECT_FALSE(rig.Screen.PauseEnabled);
    const std::vector<std::string> gameOver = {
        "####################", "#..................#", "#....^.............#",
        "#....|.............#", "#....|......#......#", "#....|......#......#",
        "#....U......#......#", "#...........#......#", "#..................#",
        "#........Z.........#", "#..................#", "#..................#",
        "#..................#", "#..................#", "#..................#",
        "#..................#", "#..................#", "#..................#",
        "#..................#", "####################",
    };
    EXPECT_EQ(Joined(BoardPicture(game)), Joined(gameOver));

    // Nothing moves after game over.
    Play(game, "S ...");
    EXPECT_EQ(Joined(BoardPicture(game)), Joined(gameOver));
}

} // namespace
} // namespace grelk
