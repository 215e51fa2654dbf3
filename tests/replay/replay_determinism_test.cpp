#include "replay/replay_runner.h"
#include "replay/replay_text.h"
#include "tests/replay/replay_play.h"
#include "tests/support/steering_player.h"

#include <gtest/gtest.h>

#include <random>

namespace grelk::testing {
namespace {

// Plays one game of random commands, as a player and the windows might give them: steps only
// while the timer runs, keys (half of them a good player's), pauses, dialogs over the window,
// holds let through, the quick-turn preference and the speed changed midway.
void PlayAtRandom(RecordedRun& run, std::mt19937& dice) {
    Game& game = run.TheGame;
    const auto roll = [&dice](int sides) { return static_cast<int>(dice() % sides); };
    constexpr std::array<KeyCommand, 4> Turns = {KeyCommand::Up, KeyCommand::Down, KeyCommand::Left,
                                                 KeyCommand::Right};
    bool covered = false;
    for (int action = 0; action < 1200; ++action) {
        run.Screen.Uncover();
        if (game.Phase() == GamePhase::Over || game.Phase() == GamePhase::Idle) return;
        const int r = roll(1000);
        if (r < 750) {
            // Mostly a good player's key before the step, so many games see later levels.
            if (roll(10) != 0)
                if (const auto key = SteeringKey(game)) game.KeyDown(*key);
            if (run.Timer.On) game.Tick();
        } else if (r < 830) {
            if (roll(4) == 0) game.KeyDown(Turns.at(static_cast<std::size_t>(roll(4))));
        } else if (r < 880) {
            game.KeyDown(KeyCommand::Space);
        } else if (r < 890) {
            game.KeyDown(KeyCommand::Other);
        } else if (r < 900) {
            game.Pause();
        } else if (r < 915) {
            game.UnPause();
        } else if (r < 925) {
            game.PauseClicked();
        } else if (r < 960) {
            game.CrashShown();
            game.LevelEndShown();
        } else if (r < 970) {
            covered = !covered;
            game.SetCoveredByDialog(covered);
        } else if (r < 980) {
            game.SetKeepQuickTurn(!game.KeepQuickTurn());
        } else if (r < 990) {
            game.SetSpeedPosition(1 + roll(3));
            if (roll(2) == 0) game.ApplySpeed();
        } else if (r == 999 && roll(10) == 0) {
            game.NewGame();
            return;
        }
    }
}

TEST(ReplayDeterminism, AThousandRandomGamesReplayStepForStep) {
    std::mt19937 dice(20261214);
    int games = 0;
    int levelsAboveOne = 0;
    while (games < 1000) {
        RecordedRun run;
        run.Seed(dice());
        run.Screen.Holds = dice() % 2 == 0;
        if (dice() % 4 == 0) run.TheGame.PlayLevelsFrom(ShippedLevels());
        run.Screen.Name = dice() % 2 == 0 ? "Ann" : "Zoë";
        // Several games a run, so the generator is well into its sequence at most starts.
        for (int g = 0; g < 8; ++g) {
            run.Screen.Uncover();
            run.TheGame.NewGame();
            PlayAtRandom(run, dice);
        }
        run.Screen.Uncover();
        switch (dice() % 3) {
        case 0:
            run.TheGame.Unload();
            break;
        case 1:
            run.TheGame.EndBySignal();
            break;
        default:
            run.TheGame.NewGame();
            break;
        }
        for (const auto& [replay, trace] : run.Tracer.Games) {
            ++games;
            if (replay.Result.Level > 1) ++levelsAboveOne;
            const ReplayRead read = ParseReplay(ReplayText(replay));
            ASSERT_TRUE(read.Replay) << read.Error;
            ASSERT_EQ(*read.Replay, replay);
            std::vector<StepState> replayed;
            ReplayRunner runner(*read.Replay, ShippedLevels());
            runner.OnStep([&replayed](std::uint32_t, const Game& game) {
                replayed.push_back(StateOf(game));
            });
            const ReplayCheck check = runner.Run();
            ASSERT_TRUE(check.Matches) << "game " << games << ": " << check.Difference << "\n"
                                       << ReplayText(replay);
            ASSERT_EQ(replayed.size(), trace.size());
            for (std::size_t step = 0; step < trace.size(); ++step)
                ASSERT_TRUE(replayed[step] == trace[step]) << "game " << games << ", step " << step;
        }
    }
    // The games went beyond the first level often enough to test what comes after it.
    EXPECT_GT(levelsAboveOne, 100) << levelsAboveOne;
}

} // namespace
} // namespace grelk::testing
