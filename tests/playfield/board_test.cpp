/*
 * Tests storing and painting cells: MakeBlock through the test procedures, checking what the board
 * holds and what the recording screen was asked to paint, and the Board class directly for bounds
 * and clearing. Storage takes indices 0 to 39 on both axes. Board throws std::out_of_range outside
 * that range, while MakeBlock silently drops such calls.
 */
#include "playfield/tiles.h"
#include "tests/support/fakes.h"
#include "tests/support/procedures.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace grelk {
namespace {

TEST(MakeBlock, StoresTheCodeExceptBlankWhichStoresZeroAndPaintsItsOwnPicture) {
    testing::GameRig rig;
    Game& game = rig.TheGame;
    const struct {
        std::int32_t image;
        std::int32_t stored;
    } cases[] = {{TileBlank, TileEmpty},
                 {TileZimble, TileZimble},
                 {7, 7},
                 {TileHeadUp, TileHeadUp},
                 {TileGreyHazard, TileGreyHazard}};
    for (const auto& c : cases) {
        testing::Procedures(game).MakeBlock(25, 3,
                                            4); // whatever the cell held is replaced, never merged
        testing::Procedures(game).MakeBlock(c.image, 3, 4);
        // Blank is the one case where the stored code differs from the picture: the board holds
        // TileEmpty while the screen still gets the blank picture.
        EXPECT_EQ(game.Board().At(3, 4), c.stored) << c.image;
        EXPECT_EQ(rig.Screen.Painted(3, 4), c.image) << c.image;
    }
}

TEST(MakeBlock, CellsOutsideTheFieldReadZeroUntilPainted) {
    testing::GameRig rig;
    Game& game = rig.TheGame;
    // (20, 25) lies beyond the 20 by 20 field but inside the 40 by 40 storage, so it reads 0 and
    // takes a write.
    EXPECT_EQ(game.Board().At(20, 25), 0);
    testing::Procedures(game).MakeBlock(TileTailUp, 20, 25);
    EXPECT_EQ(game.Board().At(20, 25), TileTailUp);
    // A slip past the storage changes nothing rather than writing past it.
    testing::Procedures(game).MakeBlock(TileTailUp, 40, 0);
    testing::Procedures(game).MakeBlock(TileTailUp, -1, 0);
    // Only the in-range paint reached the screen. Neither out-of-range call threw, or the test
    // would have stopped.
    EXPECT_EQ(rig.Screen.Paints, 1);
}

TEST(Board, ChecksEveryCellItIsAskedFor) {
    Board board;
    board.Set(39, 39, TileZimble);
    EXPECT_EQ(board.At(39, 39), TileZimble);
    for (const GridPoint outside : {GridPoint{40, 0}, GridPoint{0, 40}, GridPoint{-1, 0},
                                    GridPoint{0, -1}, GridPoint{-1, 41}}) {
        EXPECT_THROW(board.At(outside), std::out_of_range) << outside.X << "," << outside.Y;
        EXPECT_THROW(board.Set(outside.X, outside.Y, 1), std::out_of_range);
    }
    // After Clear, the board equals a default-constructed one, including the cell set at (39, 39).
    board.Clear();
    EXPECT_EQ(board, Board());
}

} // namespace
} // namespace grelk
