#include "flow/random_generator.h"
#include "playfield/tiles.h"
#include "tests/support/fakes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

namespace grelk {
namespace {

bool IsWormTile(std::int32_t code) {
    return (code >= TileBodyHorizontal && code <= TileCornerUpLeft) ||
           (code >= TileHeadUp && code <= TileTailRight);
}

int WormCells(const Game& game) {
    int cells = 0;
    for (const BoardRow& row : game.Board)
        for (std::int32_t code : row)
            cells += IsWormTile(code) ? 1 : 0;
    return cells;
}

bool Enterable(const Game& game, std::int32_t heading) {
    std::int32_t x = game.Worm.HeadX;
    std::int32_t y = game.Worm.HeadY;
    StepFrom(heading, x, y);
    if (!InStorage(x, y)) return false;
    const std::int32_t code = game.Board[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
    return code == TileEmpty || code == TileZimble || code == TileHeart || code == TileWarp;
}

constexpr int KeyFor[] = {0, 38, 40, 37, 39};

// A greedy player: the free way that brings the head nearer the zimble, else any free way.
std::int32_t Towards(const Game& game, GridPoint target) {
    std::int32_t best = 0;
    int bestDistance = 1 << 20;
    for (std::int32_t heading = HeadingUp; heading <= HeadingRight; ++heading) {
        if (!Enterable(game, heading)) continue;
        std::int32_t x = game.Worm.HeadX;
        std::int32_t y = game.Worm.HeadY;
        StepFrom(heading, x, y);
        const int distance = std::abs(x - target.X) + std::abs(y - target.Y);
        if (distance < bestDistance) {
            best = heading;
            bestDistance = distance;
        }
    }
    return best;
}

// Thousands of steps over the shipped levels with the play generator, a player who mostly
// chases the zimble and sometimes presses anything: the worm on the board always matches its
// length, the head tile its place, and lives stay within what the display can show.
TEST(LongPlay, TheShippedLevelsPlayWithoutBreakingTheGamesState) {
    testing::RecordingScreen screen;
    testing::FakeTimer timer;
    testing::RecordingSounds sounds;
    RandomGenerator random;
    testing::MemoryScoreStore store;
    const std::filesystem::path levels =
        std::filesystem::path(std::getenv("GRELK_SOURCE_DIR")) / "data" / "levels";
    Game game(screen, timer, sounds, random, store, levels);
    game.Init();
    random.Seed(2024);
    std::mt19937 player(7);
    const int keys[] = {37, 38, 39, 40, 32, 65};

    int games = 0;
    int highestLevel = 0;
    for (int step = 0; step < 60000; ++step) {
        if (!game.LevelInPlay) {
            ++games;
            game.NewGame();
        }
        if (game.WaitingForStart) game.KeyDown(32, 0);
        if (player() % 50 == 0) {
            game.KeyDown(keys[player() % 6], 0);
        } else if (const std::int32_t heading = Towards(game, game.ZimblePos); heading != 0) {
            game.KeyDown(KeyFor[heading], 0);
        }
        game.Tick();

        ASSERT_GE(game.Worm.Lives, 0);
        ASSERT_LE(game.Worm.Lives, 5);
        highestLevel = std::max(highestLevel, game.CurrentLevel);
        if (!game.LevelInPlay) continue; // the final picture of a lost game is not a whole worm
        ASSERT_EQ(WormCells(game), game.Worm.Length) << "step " << step;
        ASSERT_GE(game.Worm.Length, game.StartLength);
        ASSERT_LT(game.Worm.Length, game.LevelLength);
        const std::int32_t head = game.Board[static_cast<std::size_t>(game.Worm.HeadY)]
                                            [static_cast<std::size_t>(game.Worm.HeadX)];
        ASSERT_GE(head, TileHeadUp) << "step " << step;
        ASSERT_LE(head, TileHeadRight) << "step " << step;
    }
    EXPECT_GT(games, 1) << "the player should lose a game now and then";
    EXPECT_GT(highestLevel, 5) << "and finish a few levels";
}

} // namespace
} // namespace grelk
