// Recording must cost nothing a player could notice, and a check of a whole game must be quick:
// the world top ten replays every score it is sent. A step is timed with and without the
// recorder, and a game through all 99 shipped levels is checked from its replay.
#include "replay/replay_runner.h"
#include "replay/replay_text.h"
#include "tests/replay/replay_play.h"
#include "tests/support/fakes.h"
#include "tests/support/steering_player.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>

namespace {

using grelk::testing::GameRig;
using grelk::testing::OpenLevelText;

// Round a 5 x 5 loop in an open box, as bench/movement_bench.cpp does: every step moves.
void Step(grelk::Game& game, long& steps) {
    constexpr std::array<grelk::KeyCommand, 4> loop = {
        grelk::KeyCommand::Right, grelk::KeyCommand::Down, grelk::KeyCommand::Left,
        grelk::KeyCommand::Up};
    if (steps > 0 && steps % 5 == 0)
        game.KeyDown(loop.at(static_cast<std::size_t>((steps / 5 - 1) % 4)));
    game.Tick();
    ++steps;
}

void StepLoop(benchmark::State& state, grelk::ReplayRecorder* recorder) {
    GameRig rig;
    rig.Folder.Write("01.lev", OpenLevelText());
    rig.TheGame.SetRecorder(recorder);
    rig.TheGame.NewGame();
    rig.TheGame.KeyDown(grelk::KeyCommand::Space);
    long steps = 0;
    for (auto _ : state) {
        Step(rig.TheGame, steps);
        if (steps % 64 == 0) {
            rig.Screen.Calls.clear();
            rig.Sound.ForgetCalls();
        }
    }
    if (rig.TheGame.Lives() != 5) state.SkipWithError("the worm crashed");
    if (recorder && recorder->Replay().CutShort)
        state.counters["cut short at"] = recorder->Replay().CutShortAt;
}

void BM_StepUnrecorded(benchmark::State& state) {
    StepLoop(state, nullptr);
}
BENCHMARK(BM_StepUnrecorded);

void BM_StepRecorded(benchmark::State& state) {
    grelk::ReplayRecorder recorder;
    StepLoop(state, &recorder);
}
BENCHMARK(BM_StepRecorded);

// A good player's game through every shipped level, recorded once: the player's best of a run
// of games, the first to reach level 99.
const grelk::Replay& WholeGame() {
    static const grelk::Replay replay = [] {
        grelk::testing::RecordedRun run;
        run.Seed(1);
        run.Tracer.KeepStates = false;
        for (int game = 0; game < 300; ++game) {
            run.TheGame.NewGame();
            grelk::testing::PlayWell(run.TheGame, 400'000);
            if (run.TheGame.CurrentLevel() >= grelk::MaxLevel) break;
        }
        run.TheGame.Unload();
        const auto best = std::max_element(run.Tracer.Games.begin(), run.Tracer.Games.end(),
                                           [](const auto& a, const auto& b) {
                                               return a.first.Result.Level < b.first.Result.Level;
                                           });
        return best->first;
    }();
    return replay;
}

void BM_VerifyWholeGame(benchmark::State& state) {
    const grelk::Replay& replay = WholeGame();
    const std::string text = grelk::ReplayText(replay);
    for (auto _ : state) {
        const grelk::ReplayRead read = grelk::ParseReplay(text);
        const grelk::ReplayCheck check =
            grelk::ReplayRunner(*read.Replay, grelk::testing::ShippedLevels()).Run();
        if (!check.Matches) state.SkipWithError(check.Difference.c_str());
        benchmark::DoNotOptimize(check);
    }
    state.counters["level"] = replay.Result.Level;
    state.counters["steps"] = replay.Steps;
    state.counters["file bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_VerifyWholeGame)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
