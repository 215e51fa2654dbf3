#include "replay/replay_runner.h"
#include "replay/replay_text.h"
#include "tests/replay/replay_play.h"
#include "tests/support/steering_player.h"

#include <gtest/gtest.h>

#include <fstream>

namespace grelk::testing {
namespace {

std::filesystem::path GoldenFolder() {
    const char* fixtures = std::getenv("GRELK_FIXTURES");
    return std::filesystem::path(fixtures ? fixtures : "tests/fixtures") / "replays";
}

// Games recorded on the shipped levels play out the same today: a change to a rule of the game
// fails here, naming the replay, the step and what differed.
TEST(GoldenReplays, EachRecordedGamePlaysOutTheSame) {
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(GoldenFolder())) {
        if (entry.path().extension() != ".grelk-replay") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
        const ReplayRead read = ParseReplay(text);
        ASSERT_TRUE(read.Replay) << entry.path() << ": " << read.Error;
        // The practice games were played from the shipped levels as another folder.
        std::optional<std::filesystem::path> folder;
        if (!read.Replay->LevelFolder.empty()) folder = ShippedLevels();
        const ReplayCheck check = ReplayRunner(*read.Replay, ShippedLevels(), folder).Run();
        EXPECT_TRUE(check.Matches) << entry.path().filename() << ": " << check.Difference;
        ++checked;
    }
    EXPECT_GE(checked, 4);
}

void Write(const Replay& replay, const std::string& name) {
    std::ofstream(GoldenFolder() / name, std::ios::binary) << ReplayText(replay);
}

// Run by hand (--gtest_also_run_disabled_tests) to record the golden replays again, after a
// deliberate change to the rules.
TEST(GoldenReplays, DISABLED_RecordThemAgain) {
    std::filesystem::create_directories(GoldenFolder());
    RecordedRun run;
    run.Screen.Holds = true;
    Game& game = run.TheGame;
    // A good player's game, to its end.
    game.NewGame();
    PlayWell(game, 1500);
    // Then no more steering: Space at each level, straight on into whatever lies ahead.
    for (int step = 0; step < 2000 && game.Phase() != GamePhase::Over; ++step) {
        game.CrashShown();
        game.LevelEndShown();
        if (game.WaitingForStart()) game.KeyDown(KeyCommand::Space);
        game.Tick();
    }
    ASSERT_EQ(game.Phase(), GamePhase::Over);
    // The run's second game, at the fast speed with quick turns kept, ended by New Game.
    game.SetSpeedPosition(3);
    game.ApplySpeed();
    game.SetKeepQuickTurn(true);
    game.NewGame();
    PlayWell(game, 300);
    game.Pause();
    game.SetCoveredByDialog(true);
    game.SetCoveredByDialog(false);
    game.PauseClicked();
    PlayWell(game, 200);
    game.NewGame();
    // A practice game ended by a signal.
    game.PlayLevelsFrom(ShippedLevels());
    game.SetSpeedPosition(1);
    game.NewGame();
    PlayWell(game, 500);
    game.EndBySignal();
    // Named by their order in the run and how they ended.
    int number = 0;
    for (auto [replay, trace] : run.Tracer.Games) {
        if (!replay.LevelFolder.empty()) replay.LevelFolder = "shipped levels";
        std::string ending(EndingWord(replay.Result.Ending));
        Write(replay, "run_game_" + std::to_string(++number) + "_" + ending + ".grelk-replay");
    }

    // A game closed with the window, in a run of its own.
    RecordedRun closing;
    closing.TheGame.NewGame();
    PlayWell(closing.TheGame, 250);
    closing.TheGame.Unload();
    ASSERT_EQ(closing.Tracer.Games.size(), 1U);
    Write(closing.Tracer.Games[0].first, "closed_with_the_window.grelk-replay");
}

} // namespace
} // namespace grelk::testing
