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
    for (std::int32_t y = 0; y < BoardStorage; ++y)
        for (std::int32_t x = 0; x < BoardStorage; ++x)
            cells += IsWormTile(game.Board().At(x, y)) ? 1 : 0;
    return cells;
}

bool Enterable(const Game& game, Heading heading) {
    const GridPoint next = StepFrom(heading, {game.Worm().HeadX, game.Worm().HeadY});
    if (!Board::Contains(next)) return false;
    const std::int32_t code = game.Board().At(next);
    return code == TileEmpty || code == TileZimble || code == TileHeart || code == TileWarp;
}

constexpr KeyCommand KeyFor[] = {KeyCommand::Other, KeyCommand::Up, KeyCommand::Down,
                                 KeyCommand::Left, KeyCommand::Right};

// A greedy player: the free way that brings the head nearer the zimble, else any free way.
Heading Towards(const Game& game, GridPoint target) {
    Heading best = Heading::None;
    int bestDistance = 1 << 20;
    for (const Heading heading : {Heading::Up, Heading::Down, Heading::Left, Heading::Right}) {
        if (!Enterable(game, heading)) continue;
        const GridPoint next = StepFrom(heading, {game.Worm().HeadX, game.Worm().HeadY});
        const int distance = std::abs(next.X - target.X) + std::abs(next.Y - target.Y);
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
        if (!game.LevelInPlay()) {
            ++games;
            game.NewGame();
        }
        if (game.WaitingForStart()) game.KeyDown(testing::Key(32));
        if (player() % 50 == 0) {
            game.KeyDown(testing::Key(keys[player() % 6]));
        } else if (const Heading heading = Towards(game, game.Field().ZimblePos());
                   heading != Heading::None) {
            game.KeyDown(KeyFor[static_cast<int>(heading)]);
        }
        game.Tick();

        ASSERT_GE(game.Lives(), 0);
        ASSERT_LE(game.Lives(), 5);
        highestLevel = std::max(highestLevel, game.CurrentLevel());
        if (!game.LevelInPlay()) continue; // the final picture of a lost game is not a whole worm
        ASSERT_EQ(WormCells(game), game.Worm().Length) << "step " << step;
        ASSERT_GE(game.Worm().Length, StartLength);
        ASSERT_LT(game.Worm().Length, LevelLength);
        const std::int32_t head = game.Board().At(game.Worm().HeadX, game.Worm().HeadY);
        ASSERT_GE(head, TileHeadUp) << "step " << step;
        ASSERT_LE(head, TileHeadRight) << "step " << step;
    }
    EXPECT_GT(games, 1) << "the player should lose a game now and then";
    EXPECT_GT(highestLevel, 5) << "and finish a few levels";
}

} // namespace
} // namespace grelk
