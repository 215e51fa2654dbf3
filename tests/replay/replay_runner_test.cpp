#include "replay/replay_runner.h"
#include "replay/replay_text.h"
#include "tests/replay/replay_play.h"
#include "tests/support/steering_player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace grelk::testing {
namespace {

// A game of a good player, recorded: it eats, grows and passes a level or more.
Replay GoodGame(int steps = 400) {
    RecordedRun run;
    run.TheGame.NewGame();
    PlayWell(run.TheGame, steps);
    run.TheGame.Unload();
    EXPECT_EQ(run.Tracer.Games.size(), 1U);
    return run.Tracer.Games.at(0).first;
}

TEST(ReplayRunner, AGoodGameChecksOut) {
    const Replay replay = GoodGame();
    ASSERT_GT(replay.Result.Score, 0);
    const ReplayCheck check = ReplayRunner(replay, ShippedLevels()).Run();
    EXPECT_TRUE(check.Matches) << check.Difference;
    EXPECT_EQ(check.Result, replay.Result);
    EXPECT_EQ(check.Steps, replay.Steps);
}

// A replay that differs from what the game does is caught at the first step it shows, in
// words that say what differed.
TEST(ReplayRunner, ADifferenceIsNamedWithItsStep) {
    const Replay good = GoodGame();
    ASSERT_GE(good.Checkpoints.size(), 3U);
    Replay score = good;
    score.Checkpoints[2].Score += 5;
    Replay turn = good;
    // A turn that was never taken: the worm goes another way.
    const auto key =
        std::find_if(turn.Events.begin() + 2, turn.Events.end(), [](const ReplayEvent& e) {
            return e.Command == GameCommand::KeyLeft || e.Command == GameCommand::KeyRight;
        });
    ASSERT_NE(key, turn.Events.end());
    turn.Events.erase(key);
    Replay result = good;
    result.Result.Lives = 3;
    const struct {
        const Replay* Changed;
        std::string Words;
    } cases[] = {
        {&score, "step " + std::to_string(good.Checkpoints[2].Step) + ": the game has score " +
                     std::to_string(good.Checkpoints[2].Score) + ","},
        {&turn, "; the recording has"},
        {&result, "the game ends with score"},
    };
    for (const auto& c : cases) {
        const ReplayCheck check = ReplayRunner(*c.Changed, ShippedLevels()).Run();
        EXPECT_FALSE(check.Matches);
        EXPECT_EQ(check.Difference.rfind("step ", 0), 0U) << check.Difference;
        EXPECT_NE(check.Difference.find(c.Words), std::string::npos) << check.Difference;
    }
}

TEST(ReplayRunner, ALevelFileThatDiffersIsNamed) {
    Replay replay = GoodGame(60);
    // As if played from a folder of the player's, which the test's folder stands in for.
    replay.LevelFolder = "/nowhere";
    TempFolder folder;
    for (const ReplayLevel& level : replay.Levels) {
        std::ifstream in(ShippedLevels() / level.File, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        folder.Write(level.File, text);
    }
    EXPECT_TRUE(ReplayRunner(replay, ShippedLevels(), folder.Path()).Run().Matches);
    folder.Write("01.lev", OpenLevelText());
    const ReplayCheck check = ReplayRunner(replay, ShippedLevels(), folder.Path()).Run();
    EXPECT_FALSE(check.Matches);
    EXPECT_NE(check.Difference.find("the level file 01.lev in " + folder.Path().string() +
                                    " differs from the one recorded."),
              std::string::npos)
        << check.Difference;
}

// A recording that outgrows its bound goes on unrecorded; its replay says so, stays within
// the bound, and is refused by a check.
TEST(ReplayRunner, ARecordingPastItsBoundIsCutShort) {
    RecordedRun run;
    const std::size_t bound = 8000;
    run.Tracer.Recorder = ReplayRecorder(bound);
    run.TheGame.NewGame();
    PlayWell(run.TheGame, 2000);
    run.TheGame.Unload();
    ASSERT_EQ(run.Tracer.Games.size(), 1U);
    const Replay& replay = run.Tracer.Games[0].first;
    EXPECT_TRUE(replay.CutShort);
    EXPECT_GT(replay.CutShortAt, 0U);
    EXPECT_LT(replay.CutShortAt, replay.Steps);
    const std::string text = ReplayText(replay);
    EXPECT_LE(text.size(), bound);
    ASSERT_TRUE(ParseReplay(text).Replay);
    const ReplayCheck check = ReplayRunner(replay, ShippedLevels()).Run();
    EXPECT_FALSE(check.Matches);
    EXPECT_EQ(check.Difference, "the replay was cut short at step " +
                                    std::to_string(replay.CutShortAt) +
                                    ": it can be watched but not checked.");
}

// A game whose position was put in place from outside no longer follows from its start.
TEST(ReplayRunner, AGameRestoredMidwayIsNotKept) {
    RecordedRun run;
    run.TheGame.NewGame();
    PlayWell(run.TheGame, 20);
    ASSERT_TRUE(run.TheGame.Restore(run.TheGame.CurrentPosition()));
    PlayWell(run.TheGame, 20);
    run.TheGame.Unload();
    EXPECT_TRUE(run.Tracer.Games.empty());
}

TEST(ReplayRunner, TheResultReadsAsAPlayerWouldSayIt) {
    EXPECT_EQ(ResultLine({1230, 7, 0, GameEnding::GameOver}, "Ann"),
              "score 1230, level 7, game over, Ann");
    EXPECT_EQ(ResultLine({40, 1, 3, GameEnding::NewGame}, ""), "score 40, level 1, new game");
}

} // namespace
} // namespace grelk::testing
