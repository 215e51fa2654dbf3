/*
 * Checks how a level is loaded from its numbered file into the game. The tests cover which file a
 * level number uses, how the board and the screen are painted, where the worm is laid from the
 * start marker, how malformed files are still laid out, and what NewGame does when the first file
 * is absent. Each test builds a fresh GameRig and fills its fake folder, random source and game
 * state before calling LoadLevel or NewGame. It then inspects the board codes and what the fake
 * screen recorded.
 */
#include "playfield/level_file.h"
#include "playfield/tiles.h"
#include "tests/support/fakes.h"
#include "tests/support/position.h"
#include "tests/support/procedures.h"

#include <gtest/gtest.h>

namespace grelk {
namespace {

using testing::BoardPicture;
using testing::GameRig;
using testing::LevelText;

// Pads the list with rows of twenty '.' cells up to twenty rows, or cuts it down to twenty, so a
// test only spells out the rows it changes.
std::vector<std::string> Rows(std::vector<std::string> rows) {
    rows.resize(20, std::string(20, '.'));
    return rows;
}

// A level whose only hazard sits at (column, 0), so the file used can be told apart.
std::string MarkedLevel(int column) {
    std::vector<std::string> rows = Rows({});
    // The column must lie in 0 to 19; the tests pass level numbers as columns, so only levels up
    // to 19 can be marked this way.
    rows[0][static_cast<std::size_t>(column)] = '#';
    // Gives every marked level a start marker, so loading it lays a worm.
    rows[10][10] = 'S';
    return LevelText(rows);
}

TEST(LoadLevel, ReadsTheLevelsFileAndShowsItsNumber) {
    // Each level gets its own rig. The hazard found at column `level` of row 0 proves the file for
    // that number was read.
    for (int level : {3, 12}) {
        GameRig rig;
        rig.Folder.Write(LevelFileName(level), MarkedLevel(level));
        testing::SetUp(rig.TheGame).Level(level);
        ASSERT_EQ(testing::Procedures(rig.TheGame).LoadLevel(), Outcome::LevelWaits);
        EXPECT_EQ(rig.TheGame.Board().At(level, 0), TileGreyHazard);
        EXPECT_EQ(rig.Screen.Level, std::to_string(level));
        EXPECT_EQ(rig.Screen.Caption, "Level " + std::to_string(level));
    }
}

TEST(LoadLevel, PaintsEveryCellAndLaysTheWormHeadUpFromTheStart) {
    GameRig rig;
    Game& game = rig.TheGame;
    rig.Folder.Write("01.lev", testing::OpenLevelText());
    // Queues the cell where the level's zimble is placed, checked at (3, 3) further down.
    rig.Rand.PushCell(3, 3);
    // The latch, growth, lives and score are set before loading; after the load only the latch is
    // expected to be cleared.
    testing::SetUp(game).KeyLatch(true);
    testing::SetUp(game).GrowCount(1);
    testing::SetUp(game).Lives(2);
    testing::SetUp(game).Score(70);
    ASSERT_EQ(testing::Procedures(game).LoadLevel(), Outcome::LevelWaits);

    // A load clears the screen exactly once before painting.
    EXPECT_EQ(rig.Screen.Clears, 1);
    // No cell is left unpainted, which shows up as 0 in the fake screen.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_NE(rig.Screen.Painted(x, y), 0) << x << "," << y;
    EXPECT_EQ(rig.Screen.Painted(5, 5), TileBlank);
    EXPECT_EQ(BoardPicture(game)[10], "#..................#");
    // The head lies on the start marker and the worm runs four cells down from it. A head at row
    // 12 gives three body cells at rows 13 to 15 and the tail at row 16, for a length of 5.
    const char column[] = {'^', '|', '|', '|', 'U'};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(BoardPicture(game)[12 + k][10], column[k]) << k;
    EXPECT_EQ(game.Board().At(3, 3), TileZimble);
    EXPECT_EQ(game.Worm().Length, 5);
    EXPECT_EQ(
        (std::array{game.Worm().HeadX, game.Worm().HeadY, game.Worm().TailX, game.Worm().TailY}),
        (std::array{10, 12, 10, 16}));
    EXPECT_EQ((std::array{game.Worm().Heading, game.Worm().LastHeading, game.Worm().TailHeading}),
              (std::array{Heading::Up, Heading::Up, Heading::Up}));
    EXPECT_TRUE(game.WaitingForStart());
    EXPECT_FALSE(game.KeyLatch());
    // Score, lives and owed growth belong to the game, not the level.
    EXPECT_EQ(game.ScoreText(), "70");
    EXPECT_EQ(game.Lives(), 2);
    EXPECT_EQ(game.GrowCount(), 1);
}

TEST(LoadLevel, TheLastOfSeveralStartMarkersWinsAndTheOthersStayUnpaintedHazards) {
    GameRig rig;
    std::vector<std::string> rows = Rows({});
    rows[2][4] = 'S';
    rows[8][15] = 'S';
    rows[9][6] = 'S';
    rig.Folder.Write("01.lev", LevelText(rows));
    ASSERT_EQ(testing::Procedures(rig.TheGame).LoadLevel(), Outcome::LevelWaits);
    EXPECT_EQ(rig.TheGame.Worm().HeadX, 6);
    EXPECT_EQ(rig.TheGame.Worm().HeadY, 9);
    // The markers that lost keep their StartMarker code on the board, but the screen never paints
    // them.
    for (const auto& [x, y] : {std::pair{4, 2}, std::pair{15, 8}}) {
        EXPECT_EQ(rig.TheGame.Board().At(x, y), StartMarker);
        EXPECT_EQ(rig.Screen.Painted(x, y), 0);
    }
}

TEST(LoadLevel, AStartLowOnTheFieldLaysTheWormBelowIt) {
    GameRig rig;
    std::vector<std::string> rows = Rows({});
    rows[17][2] = 'S';
    rig.Folder.Write("01.lev", LevelText(rows));
    ASSERT_EQ(testing::Procedures(rig.TheGame).LoadLevel(), Outcome::LevelWaits);
    // The start at row 17 puts the body through row 20 and the tail at row 21, past the twenty
    // visible rows, so the board storage must hold those cells.
    EXPECT_EQ(rig.TheGame.Board().At(2, 20), TileBodyVertical);
    EXPECT_EQ(rig.TheGame.Board().At(2, 21), TileTailUp);
    EXPECT_EQ(rig.Screen.Painted(2, 21), TileTailUp);
}

TEST(LoadLevel, BlankPictureInTheFileIsAnEmptyCell) {
    GameRig rig;
    std::string text = testing::OpenLevelText();
    // Only the first "0," in the text is rewritten; the loaded cell must then read TileEmpty and
    // paint TileBlank.
    text.replace(text.find("0,"), 2, "26,"); // the first empty cell, at row 1, column 1
    rig.Folder.Write("01.lev", text);
    rig.Rand.PushCell(5, 5);
    ASSERT_EQ(testing::Procedures(rig.TheGame).LoadLevel(), Outcome::LevelWaits);
    EXPECT_EQ(rig.TheGame.Board().At(1, 1), TileEmpty);
    EXPECT_EQ(rig.Screen.Painted(1, 1), TileBlank);
}

TEST(LoadLevel, MalformedFilesAreLaidOutInFull) {
    // Each case looks at row 0, column 1; the file ends with a start marker at row 5, column 5.
    std::string rest;
    // The cells are read in row order, so cell y * 20 + x sits at (x, y). Each case supplies three
    // cells (0 to 2), and the loop adds zeros for cells 3 to 104. The final -1 is cell 105, which
    // is 5 * 20 + 5, or row 5, column 5.
    for (int i = 3; i < 5 * 20 + 5; ++i)
        rest += ",0";
    rest += ",-1";
    const struct {
        const char* name;
        std::string text;
        std::int32_t stored;
        int painted;
    } cases[] = {
        {"truncated", "34,34,34", 34, 34},
        {"not a number", "34,wall,34", 0, TileBlank},
        {"out of range", "34,99,34", 99, TileGreyHazard},
        {"negative", "34,-7,34", -7, TileGreyHazard},
        {"binary", std::string("34,\x01\xff\x00\x80", 7), 0, TileBlank},
    };
    for (const auto& c : cases) {
        GameRig rig;
        rig.Folder.Write("01.lev", c.text + rest);
        ASSERT_EQ(testing::Procedures(rig.TheGame).LoadLevel(), Outcome::LevelWaits) << c.name;
        // A value that does not parse is stored as 0 and painted blank. A number outside the tile
        // range is stored as it is and painted as a grey hazard.
        EXPECT_EQ(rig.TheGame.Board().At(1, 0), c.stored) << c.name;
        EXPECT_EQ(rig.Screen.Painted(1, 0), c.painted) << c.name;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                ASSERT_NE(rig.Screen.Painted(x, y), 0) << c.name;
        // Only the row of the start is checked, since the head must still be found however the
        // damaged cell was read.
        EXPECT_EQ(rig.TheGame.Worm().HeadY, 5) << c.name;
        EXPECT_TRUE(rig.TheGame.WaitingForStart()) << c.name;
    }
}

TEST(LoadLevel, AMissingLevelFileRepeatsTheLayoutsFromTheFirst) {
    GameRig rig;
    for (int level = 1; level <= 3; ++level)
        rig.Folder.Write(LevelFileName(level), MarkedLevel(level));
    rig.Folder.Write(LevelFileName(7), MarkedLevel(7)); // not consecutive: not counted
    const struct {
        int level;
        int file;
    } cases[] = {{1, 1}, {3, 3}, {4, 1}, {5, 2}, {6, 3}, {7, 7}, {8, 2}, {100, 1}};
    for (const auto& c : cases) {
        // The same rig is reused, so each load replaces the board left by the previous case.
        testing::SetUp(rig.TheGame).Level(c.level);
        ASSERT_EQ(testing::Procedures(rig.TheGame).LoadLevel(), Outcome::LevelWaits) << c.level;
        EXPECT_EQ(rig.TheGame.Board().At(c.file, 0), TileGreyHazard) << c.level;
        EXPECT_EQ(rig.Screen.Level, std::to_string(c.level));
    }
}

TEST(NewGame, WithNoLevelFileAtAllNamesTheMissingFileAndStaysIdle) {
    GameRig rig;
    rig.TheGame.NewGame();
    ASSERT_EQ(rig.Screen.Messages.size(), 1u);
    // The single message must contain the full path of the first level file.
    EXPECT_NE(rig.Screen.Messages[0].find((rig.Folder.Path() / "01.lev").string()),
              std::string::npos);
    EXPECT_FALSE(rig.Timer.On);
    EXPECT_FALSE(rig.TheGame.Playing());
    EXPECT_FALSE(rig.TheGame.LevelInPlay());
    EXPECT_EQ(rig.Screen.Paints, 0);
    // Nothing moves without a level, whatever is pressed.
    rig.TheGame.KeyDown(testing::Key(32));
    rig.TheGame.Tick();
    EXPECT_FALSE(rig.TheGame.Playing());
    EXPECT_EQ(rig.Screen.Paints, 0);
}

TEST(NewGame, AFolderInPlaceOfTheLevelFileCountsAsMissing) {
    GameRig rig;
    // A directory with the level file's name cannot be read as a level, so the load fails with the
    // missing-file message.
    std::filesystem::create_directory(rig.Folder.Path() / "01.lev");
    rig.TheGame.NewGame();
    EXPECT_EQ(rig.Screen.Messages.size(), 1u);
    EXPECT_FALSE(rig.Timer.On);
}

} // namespace
} // namespace grelk
