/*
 * Checks how MakeZimble places food: it draws a cell as two numbers from the scripted random
 * source and redraws until the cell holds zero. It then draws a heart roll and a warp roll, and
 * draws a further cell only for a roll that places something. Each test queues numbers in the
 * order the game takes them, then compares the change in Rand.Draws to prove exactly that many
 * were used. StartBox gives each test the same starting board, and Count and At read the result
 * back.
 */
#include "playfield/tiles.h"
#include "tests/support/fakes.h"
#include "tests/support/position.h"
#include "tests/support/procedures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace grelk {
namespace {

using testing::BoardPicture;
using testing::FixtureText;
using testing::GameRig;
using testing::LevelText;

// Hit is below every roll limit, so the roll succeeds; Miss is above both the 0.02 heart limit and
// the 0.01 warp limit tested below.
constexpr float Hit = 0.0f;
constexpr float Miss = 0.5f;

// The box level set up with its zimble at (3, 3) and the given lives.
void StartBox(GameRig& rig, int lives) {
    // The zimble's numbers are queued before NewGame because the level's first food is drawn while
    // the game starts.
    rig.Folder.Write("01.lev", FixtureText("play/box.lev"));
    rig.Rand.PushPlainZimble(3, 3);
    rig.TheGame.NewGame();
    testing::SetUp(rig.TheGame).Lives(lives);
}

// Counts cells shown as `tile` in the board picture, for tiles whose exact positions a test does
// not pin down.
int Count(const Game& game, char tile) {
    int count = 0;
    for (const std::string& row : BoardPicture(game))
        for (char c : row)
            count += c == tile ? 1 : 0;
    return count;
}

std::int32_t At(const Game& game, int x, int y) {
    return game.Board().At(x, y);
}

TEST(MakeZimble, HeartRollDrawsItsNumberEvenWithFiveLives) {
    GameRig rig;
    StartBox(rig, 5);
    const int draws = rig.Rand.Draws;
    rig.Rand.PushCell(4, 4);
    rig.Rand.Push({Hit, Hit});
    rig.Rand.PushCell(6, 6);
    testing::Procedures(rig.TheGame).MakeZimble();

    EXPECT_EQ(At(rig.TheGame, 4, 4), TileZimble);
    EXPECT_EQ(Count(rig.TheGame, 'H'), 0);
    // The second Hit went to the warp roll.
    EXPECT_EQ(At(rig.TheGame, 6, 6), TileWarp);
    // 2 for the zimble cell, 1 per roll and 2 for the warp cell make 6; a heart cell draw would
    // have made 8.
    EXPECT_EQ(rig.Rand.Draws - draws, 6);
}

TEST(MakeZimble, WarpRollDrawsItsNumberOnTheLastLevelAndPlacesNothing) {
    // Only the level equal to MaxLevel places no warp, and the other level serves as the control;
    // there the warp roll still uses its number, but the queued (6, 6) cell is never drawn, so 2 +
    // 1 + 2 + 1 = 6 draws against 8.
    for (int level : {98, 99}) {
        SCOPED_TRACE(level);
        GameRig rig;
        StartBox(rig, 3);
        testing::SetUp(rig.TheGame).Level(level);
        const int draws = rig.Rand.Draws;
        rig.Rand.PushCell(4, 4);
        rig.Rand.Push({Hit});
        rig.Rand.PushCell(5, 5);
        rig.Rand.Push({Hit});
        rig.Rand.PushCell(6, 6);
        testing::Procedures(rig.TheGame).MakeZimble();

        EXPECT_EQ(At(rig.TheGame, 5, 5), TileHeart);
        const bool lastLevel = level == MaxLevel;
        EXPECT_EQ(Count(rig.TheGame, 'W'), lastLevel ? 0 : 1);
        EXPECT_EQ(rig.Rand.Draws - draws, lastLevel ? 6 : 8);
    }
}

TEST(MakeZimble, BothRollsPlaceHeartThenWarpOnFurtherEmptyCells) {
    GameRig rig;
    StartBox(rig, 3);
    const int draws = rig.Rand.Draws;
    rig.Rand.PushCell(4, 4);
    rig.Rand.Push({Hit});
    // The heart's first draw hits the new zimble, the warp's hit the zimble and the heart.
    rig.Rand.PushCell(4, 4);
    rig.Rand.PushCell(5, 5);
    rig.Rand.Push({Hit});
    rig.Rand.PushCell(5, 5);
    rig.Rand.PushCell(4, 4);
    rig.Rand.PushCell(6, 6);
    // Clearing the log leaves only MakeZimble's own paints, in the order zimble, heart, warp.
    rig.Screen.Calls.clear();
    testing::Procedures(rig.TheGame).MakeZimble();

    EXPECT_EQ(rig.Screen.Calls,
              (std::vector<std::string>{"paint 23 4 4", "paint 27 5 5", "paint 29 6 6"}));
    EXPECT_EQ(rig.TheGame.Field().ZimblePos(), (GridPoint{4, 4}));
    EXPECT_EQ(rig.TheGame.Field().HeartPos(), (GridPoint{5, 5}));
    EXPECT_EQ(rig.TheGame.Field().WarpPos(), (GridPoint{6, 6}));
    // Each rejected cell costs two draws: 2 + 1 + (2 + 2) + 1 + (2 + 2 + 2) = 14, and an empty
    // script shows that no queued number was left over.
    EXPECT_EQ(rig.Rand.Draws - draws, 14);
    EXPECT_TRUE(rig.Rand.Script.empty());
}

TEST(MakeZimble, RedrawsUntilItFindsACellHoldingZero) {
    GameRig rig;
    StartBox(rig, 3);
    Game& game = rig.TheGame;
    // Every code laid here is non-zero, so each must be rejected whatever its kind.
    testing::Procedures(game).MakeBlock(TileHeart, 7, 7);
    testing::Procedures(game).MakeBlock(TileWarp, 8, 8);
    testing::Procedures(game).MakeBlock(7, 9, 9);
    testing::Procedures(game).MakeBlock(StartMarker, 11, 11);
    testing::Procedures(game).MakeBlock(99, 12, 12);
    // Border hazard, head, body, tail, zimble, heart, warp, wall, stray marker, odd value.
    const std::vector<std::pair<int, int>> occupied = {
        {0, 0}, {10, 12}, {10, 13}, {10, 16}, {3, 3}, {7, 7}, {8, 8}, {9, 9}, {11, 11}, {12, 12}};
    const int draws = rig.Rand.Draws;
    for (const auto& [x, y] : occupied)
        rig.Rand.PushCell(x, y);
    rig.Rand.PushPlainZimble(14, 14);
    const std::vector<std::string> before = BoardPicture(game);
    testing::Procedures(game).MakeZimble();

    std::vector<std::string> expected = before;
    // The picture is indexed row first; only the new zimble may change, which shows the rejected
    // cells were left as they were.
    expected[14][14] = 'Z';
    EXPECT_EQ(BoardPicture(game), expected);
    // Ten rejected cells at two draws each, then the plain zimble's four numbers: 20 + 4 = 24.
    EXPECT_EQ(rig.Rand.Draws - draws, 2 * static_cast<int>(occupied.size()) + 4);
}

TEST(MakeZimble, RollsCompareInSinglePrecision) {
    struct Case {
        float HeartRoll, WarpRoll;
        bool Heart, Warp;
    };
    // 0.02f and 0.01f lie just below 0.02 and 0.01, so neither counts as below itself.
    const Case cases[] = {
        {std::nextafter(0.02f, 0.0f), Miss, true, false},
        {0.02f, Miss, false, false},
        {Miss, std::nextafter(0.01f, 0.0f), false, true},
        {Miss, 0.01f, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.HeartRoll << " " << c.WarpRoll);
        GameRig rig;
        StartBox(rig, 3);
        rig.Rand.PushCell(4, 4);
        rig.Rand.Push({c.HeartRoll});
        // A cell is queued only for a roll expected to place something, so an empty script proves
        // that a roll which missed drew no cell.
        if (c.Heart) rig.Rand.PushCell(5, 5);
        rig.Rand.Push({c.WarpRoll});
        if (c.Warp) rig.Rand.PushCell(6, 6);
        testing::Procedures(rig.TheGame).MakeZimble();
        EXPECT_EQ(Count(rig.TheGame, 'H'), c.Heart ? 1 : 0);
        EXPECT_EQ(Count(rig.TheGame, 'W'), c.Warp ? 1 : 0);
        EXPECT_TRUE(rig.Rand.Script.empty());
    }
}

TEST(MakeZimble, CellDrawScalesEachNumberByTheFieldSpanCutTowardZero) {
    struct Case {
        float R;
        int Index;
    };
    // r * 19.9999 cut down: 0.05 and 0.95 fall just short of 1 and 19.
    const Case cases[] = {{0.0f, 0}, {0.05f, 0}, {0.5f, 9}, {0.95f, 18}, {0.9999f, 19}};
    // The only thing on this level is the start marker at column 10, row 12, so each cell this
    // test reaches is empty on its first draw.
    std::vector<std::string> open(20, std::string(20, '.'));
    open[12][10] = 'S';
    for (const Case& c : cases) {
        SCOPED_TRACE(c.R);
        GameRig rig;
        rig.Folder.Write("01.lev", LevelText(open));
        // Both scripts are queued up front: NewGame takes the first four numbers and MakeZimble
        // the next four. The first number of a cell is its column, so 0.5 gives (9, 5) and then
        // (5, 9), since 0.5 * 19.9999 = 9.99995, which is cut to 9.
        rig.Rand.Push({c.R, 0.3f, Miss, Miss});
        rig.Rand.Push({0.3f, c.R, Miss, Miss});
        rig.TheGame.NewGame();
        // (0.3 * 19.9999 is 5.99997: row and column 5.)
        EXPECT_EQ(rig.TheGame.Field().ZimblePos(), (GridPoint{c.Index, 5}));
        testing::Procedures(rig.TheGame).MakeZimble();
        EXPECT_EQ(rig.TheGame.Field().ZimblePos(), (GridPoint{5, c.Index}));
    }
}

TEST(MakeZimble, UneatenHeartsAndWarpsStayOnTheBoard) {
    GameRig rig;
    StartBox(rig, 3);
    Game& game = rig.TheGame;
    rig.Rand.PushCell(4, 4);
    rig.Rand.Push({Hit});
    rig.Rand.PushCell(5, 5);
    rig.Rand.Push({Hit});
    rig.Rand.PushCell(6, 6);
    testing::Procedures(game).MakeZimble();
    // The zimble at (4, 4) is eaten; the next one brings a second heart.
    rig.Rand.PushCell(7, 7);
    rig.Rand.Push({Hit});
    rig.Rand.PushCell(8, 8);
    rig.Rand.Push({Miss});
    testing::SetUp(game).Head(4, 5).Heading(Heading::Up);
    testing::Procedures(game).MakeBlock(TileHeadUp, 4, 5);
    // Stepping up from (4, 5) eats the zimble at (4, 4), and the food that follows takes the
    // numbers queued above: a zimble at (7, 7), a heart at (8, 8) and a missed warp roll.
    testing::Play(game, "S .");
    rig.Rand.PushPlainZimble(9, 9);
    testing::Procedures(game).MakeZimble();

    EXPECT_EQ(At(game, 5, 5), TileHeart);
    EXPECT_EQ(At(game, 8, 8), TileHeart);
    EXPECT_EQ(At(game, 6, 6), TileWarp);
    EXPECT_EQ(At(game, 4, 4), TileHeadUp);
    // The three are the box level's zimble at (3, 3) and those at (7, 7) and (9, 9).
    EXPECT_EQ(Count(game, 'Z'), 3);
}

TEST(MakeZimble, SkipsThePlacementOnAFullBoard) {
    std::vector<std::string> full(20, std::string(20, '#'));
    full[5][10] = 'S';
    full[4][10] = 'Z'; // food, not an empty cell, gives the worm its first step
    GameRig rig;
    rig.Folder.Write("01.lev", LevelText(full));
    rig.TheGame.NewGame();
    // Only the two rolls were drawn at set-up.
    EXPECT_EQ(rig.Rand.Draws, 2);

    testing::SetUp(rig.TheGame).Lives(3);
    // Both rolls hit with three lives, yet with no empty cell nothing beyond the two rolls is
    // drawn, nothing is painted and the board is unchanged.
    rig.Rand.Push({Hit, Hit});
    const int paints = rig.Screen.Paints;
    const std::vector<std::string> before = BoardPicture(rig.TheGame);
    testing::Procedures(rig.TheGame).MakeZimble();
    EXPECT_EQ(rig.Rand.Draws, 4);
    EXPECT_EQ(rig.Screen.Paints, paints);
    EXPECT_EQ(BoardPicture(rig.TheGame), before);
}

TEST(MakeZimble, TheLastEmptyCellTakesTheZimbleAndBonusesAreSkipped) {
    std::vector<std::string> full(20, std::string(20, '#'));
    full[5][10] = 'S';
    full[4][10] = 'Z'; // food, not an empty cell, gives the worm its first step
    full[4][3] = '.';
    GameRig rig;
    rig.Folder.Write("01.lev", LevelText(full));
    // (0, 0) is border and is redrawn; (3, 4) is the single '.' cell.
    rig.Rand.PushCell(0, 0);
    rig.Rand.PushCell(3, 4);
    rig.Rand.Push({Hit, Hit});
    rig.TheGame.NewGame();

    EXPECT_EQ(At(rig.TheGame, 3, 4), TileZimble);
    // Two cell draws and two rolls make 6; the zimble fills the last empty cell, so the rolls that
    // hit place nothing.
    EXPECT_EQ(rig.Rand.Draws, 6);
    EXPECT_EQ(Count(rig.TheGame, 'H') + Count(rig.TheGame, 'W'), 0);
}

} // namespace
} // namespace grelk
