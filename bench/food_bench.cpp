// MakeZimble draws cells until it hits an empty one, so its worst case is a board with a
// single empty cell: about 400 draws of two numbers each on a 20 x 20 field.
#include "flow/random_generator.h"
#include "playfield/tiles.h"
#include "tests/support/fakes.h"
#include "tests/support/procedures.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using grelk::testing::FakeTimer;
using grelk::testing::LevelText;
using grelk::testing::MemoryScoreStore;
using grelk::testing::RecordingScreen;
using grelk::testing::RecordingSounds;
using grelk::testing::TempFolder;

void BM_MakeZimbleOnTheLastEmptyCell(benchmark::State& state) {
    RecordingScreen screen;
    FakeTimer timer;
    RecordingSounds sounds;
    grelk::RandomGenerator random;
    MemoryScoreStore store;
    TempFolder folder;
    // Hazards everywhere but the worm and one cell.
    std::vector<std::string> rows(20, std::string(20, '#'));
    rows[5][10] = 'S';
    rows[17][3] = '.';
    folder.Write("01.lev", LevelText(rows));
    grelk::Game game(screen, timer, sounds, random, store, folder.Path());
    game.Init();
    random.Seed(1);
    game.NewGame();
    for (auto _ : state) {
        // Empty the cell again, so every call searches the whole board for it.
        grelk::testing::Procedures(game).MakeBlock(grelk::TileBlank, 3, 17);
        grelk::testing::Procedures(game).MakeZimble();
        screen.Calls.clear();
    }
    if (game.Board().At(3, 17) != grelk::TileZimble)
        state.SkipWithError("the zimble missed the empty cell");
}
BENCHMARK(BM_MakeZimbleOnTheLastEmptyCell);

} // namespace

BENCHMARK_MAIN();
