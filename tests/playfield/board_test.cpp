#include "playfield/tiles.h"
#include "tests/support/fakes.h"

#include <gtest/gtest.h>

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
        game.Board[4][3] = 25; // whatever the cell held is replaced, never merged
        game.MakeBlock(c.image, 3, 4);
        EXPECT_EQ(game.Board[4][3], c.stored) << c.image;
        EXPECT_EQ(rig.Screen.Painted(3, 4), c.image) << c.image;
    }
}

TEST(MakeBlock, CellsOutsideTheFieldReadZeroUntilPainted) {
    testing::GameRig rig;
    Game& game = rig.TheGame;
    EXPECT_EQ(game.Board[25][20], 0);
    game.MakeBlock(TileTailUp, 20, 25);
    EXPECT_EQ(game.Board[25][20], TileTailUp);
    // A slip past the storage changes nothing rather than writing past it.
    game.MakeBlock(TileTailUp, 40, 0);
    game.MakeBlock(TileTailUp, -1, 0);
    EXPECT_EQ(rig.Screen.Paints, 1);
}

} // namespace
} // namespace grelk
