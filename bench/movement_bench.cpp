// The movement step runs on every timer tick, as often as every 100 ms at the fastest speed,
// so a step with its painting must stay far below a millisecond. The worm is steered round a
// 5 x 5 loop in the open box level, so it never dies and every step moves it.
#include "app/game_assembly.h"
#include "tests/support/fakes.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <array>

namespace {

using grelk::testing::GameRig;
using grelk::testing::MemoryScoreStore;
using grelk::testing::OpenLevelText;
using grelk::testing::RecordingSounds;
using grelk::testing::ScriptedRandom;
using grelk::testing::TempFolder;

// Right, Down, Left, Up: after every five steps the next corner of the loop.
constexpr std::array<int, 4> LoopKeys = {39, 40, 37, 38};
constexpr int Side = 5;

// One step round the loop: the corner's key when one is due, then the tick.
void Step(grelk::Game& game, long& steps) {
    if (steps > 0 && steps % Side == 0)
        game.KeyDown(grelk::testing::Key(LoopKeys[(steps / Side - 1) % 4]));
    game.Tick();
    ++steps;
}

bool StillAlive(benchmark::State& state, const grelk::Game& game) {
    if (game.Lives() == 5 && game.Playing() && !game.WaitingForStart()) return true;
    state.SkipWithError("the worm crashed; the loop no longer measures plain steps");
    return false;
}

void BM_StepWithRecordingScreen(benchmark::State& state) {
    GameRig rig;
    rig.Folder.Write("01.lev", OpenLevelText());
    rig.TheGame.NewGame();
    rig.TheGame.KeyDown(grelk::KeyCommand::Space);
    long steps = 0;
    for (auto _ : state) {
        Step(rig.TheGame, steps);
        // Keep the fakes' call logs from growing without bound.
        if (steps % 64 == 0) {
            rig.Screen.Calls.clear();
            rig.Sound.ForgetCalls();
        }
    }
    StillAlive(state, rig.TheGame);
}
BENCHMARK(BM_StepWithRecordingScreen);

// The main window paints each tile into its backing pixmap; with `repaint` the event loop
// also brings the changed cells to the (offscreen) screen after each step, as it would
// between two ticks of the running game.
void BM_StepWithMainWindow(benchmark::State& state) {
    const bool repaint = state.range(0) != 0;
    RecordingSounds sounds;
    ScriptedRandom random;
    MemoryScoreStore store;
    TempFolder folder;
    folder.Write("01.lev", OpenLevelText());
    grelk::GameAssembly assembly{sounds, random, store, folder.Path()};
    grelk::MainWindow& window = assembly.Window();
    window.Load();
    window.show();
    grelk::Game& game = window.TheGame();
    game.NewGame();
    game.KeyDown(grelk::KeyCommand::Space);
    // The benchmark drives the steps itself; the window's timer must not add any.
    assembly.Timer().SetEnabled(false);
    QCoreApplication::processEvents();
    long steps = 0;
    for (auto _ : state) {
        Step(game, steps);
        if (repaint) QCoreApplication::processEvents();
        if (steps % 64 == 0) sounds.ForgetCalls();
    }
    StillAlive(state, game);
}
BENCHMARK(BM_StepWithMainWindow)->ArgName("repaint")->Arg(0)->Arg(1);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
