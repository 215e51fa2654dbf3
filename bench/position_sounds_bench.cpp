// What the position sounds add to a step: the worm runs laps of a square through the open middle
// of a level, turning every third step, with the zimble beside its path (a tick a lap), over the
// real sound module on SDL's dummy driver. Run it under callgrind for instruction counts a busy
// machine cannot blur:
//   valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*BM_Laps*'
//     build/bench/position_sounds_bench --benchmark_filter=Off (then On)
#include "sound/sdl_mixer_library.h"
#include "sound/wavemix.h"
#include "tests/support/fakes.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using grelk::KeyCommand;
using grelk::testing::FakeTimer;
using grelk::testing::LevelText;
using grelk::testing::MemoryScoreStore;
using grelk::testing::RecordingScreen;
using grelk::testing::ScriptedRandom;
using grelk::testing::TempFolder;

template <bool On> void BM_Laps(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    RecordingScreen screen;
    FakeTimer timer;
    // Every draw 0.5: the zimble at (9, 9), beside the lap, and no bonus.
    ScriptedRandom random;
    MemoryScoreStore store;
    TempFolder folder;
    std::vector<std::string> rows(20, "#..................#");
    rows.front() = rows.back() = std::string(20, '#');
    rows[12][10] = 'S';
    folder.Write("01.lev", LevelText(rows));
    // The build copies the sounds beside the game, one folder up from the benchmarks.
    const auto built = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path();
    for (const char* name :
         {"move.wav", "death.wav", "zimble.wav", "heart.wav", "level.wav", "tick.wav"})
        std::filesystem::copy_file(built / name, folder.Path() / name);
    grelk::SdlMixerLibrary library;
    grelk::WaveMix sounds(library);
    grelk::Game game(screen, timer, sounds, random, store, folder.Path());
    game.SetPositionSounds(On);
    game.Init();
    game.NewGame();
    game.KeyDown(KeyCommand::Space);
    const KeyCommand turns[] = {KeyCommand::Right, KeyCommand::Down, KeyCommand::Left,
                                KeyCommand::Up};
    std::size_t turn = 0;
    for (auto _ : state) {
        for (int step = 0; step < 3; ++step)
            game.Tick();
        game.KeyDown(turns[turn++ % 4]);
        screen.Calls.clear();
    }
    if (game.Lives() != grelk::StartLives) state.SkipWithError("the worm crashed");
    game.Unload();
}
BENCHMARK_TEMPLATE(BM_Laps, false)->Name("BM_LapsPositionSoundsOff")->Iterations(4000);
BENCHMARK_TEMPLATE(BM_Laps, true)->Name("BM_LapsPositionSoundsOn")->Iterations(4000);

} // namespace

BENCHMARK_MAIN();
