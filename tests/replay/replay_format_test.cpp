#include "replay/replay_text.h"

#include <gtest/gtest.h>

#include <string>

namespace grelk {
namespace {

// A replay with one of everything the format holds.
Replay Sample() {
    Replay r;
    r.RecordedBy = "1.2.5";
    r.Seed = 4'000'000'000U;
    r.Draws = 118;
    r.Interval = 300;
    r.SpeedPosition = 2;
    r.KeepQuickTurn = true;
    r.LevelFolder = "/home/ann/my levels";
    r.Levels = {{1, "01.lev", std::string(64, 'a')}, {2, "02.lev", std::string(64, 'b')}};
    r.Events = {{0, GameCommand::KeySpace, 0},      {3, GameCommand::KeyLeft, 0},
                {3, GameCommand::SpeedPosition, 3}, {9, GameCommand::Interval, 100},
                {9, GameCommand::Held, 0},          {9, GameCommand::CoveredByDialog, 1}};
    r.Checkpoints = {{0, 0, 1, 5, 5, 10, 12}, {7, 10, 1, 5, 5, 10, 5}, {9, 10, 1, 4, 6, 0, -1}};
    r.Steps = 12;
    r.Result = {1230, 7, 0, GameEnding::GameOver};
    r.Name = "Ann Smith ☺";
    return r;
}

TEST(ReplayFormat, WhatIsWrittenReadsBackTheSame) {
    Replay cut = Sample();
    cut.CutShort = true;
    cut.CutShortAt = 9;
    cut.LevelFolder.clear();
    cut.Name.clear();
    // A game the viewer took over from a replay says where.
    Replay takenOver = cut;
    takenOver.CutShort = false;
    takenOver.CutShortAt = 0;
    takenOver.TakenOver = true;
    takenOver.TakenOverAt = 7;
    for (const Replay& replay : {Sample(), cut, takenOver}) {
        const ReplayRead read = ParseReplay(ReplayText(replay));
        ASSERT_TRUE(read.Replay) << read.Error;
        EXPECT_EQ(*read.Replay, replay);
    }
}

TEST(ReplayFormat, FaultsAreRefusedNamingTheLine) {
    const std::string good = ReplayText(Sample());
    const auto with = [&good](const std::string& from, const std::string& to) {
        std::string text = good;
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    const struct {
        std::string Text;
        std::string Error;
    } cases[] = {
        {"", "line 0: the file is empty"},
        {"hello\n", "line 1: this is not a replay"},
        {with("grelk-replay 1", "grelk-replay 2"),
         "line 1: the replay was made by a newer version of the game (format 2)"},
        {with("speed 2", "speed 4"), "line 6: \"speed\" takes whole numbers from 1 to 3."},
        {with("speed 2", "speed 02"), "line 6:"},
        {with("speed 2", "speed  2"), "line 6: words are parted by one space"},
        {with("seed 4000000000", "seed 4294967296"), "line 3: \"seed\" takes whole numbers"},
        {with("draws 118", "draws 20000001"), "line 4: \"draws\" takes whole numbers"},
        {with("event 3 key-left", "event 3 key-sideways"), "\"key-sideways\" is not a command."},
        {with("event 3 key-left", "event 3 key-left 1"), "\"key-left\" takes no value."},
        {with("event 9 interval 100", "event 2 interval 100"), "not in the order of their steps"},
        {with("event 9 dialog 1", "event 13 dialog 1"), "comes after the last step"},
        {with("checkpoint 7 10 1 5 5 10 5", "checkpoint 7 10 1 6 5 10 5"),
         "\"checkpoint\" takes whole numbers from 0 to 5."},
        {with("01.lev", "../x.lev"), "a level file is named like 01.lev."},
        {with(std::string(64, 'a'), std::string(63, 'a')), "64 lower-case hexadecimal digits"},
        {with("game-over", "won"), "the game ends in game-over, new-game, exit or signal."},
        {with("name Ann", "name \x01nn"), "the name is too long or not plain text."},
        {with("name Ann", "name " + std::string(81, 'A')), "too long"},
        {with("name Ann", "name \xff\xfe"), "not plain text"},
        {with("end\n", ""), "the file ends before its \"end\" line."},
        {good + "more\n", "there is more after the \"end\" line."},
        {with("steps 12", "stops 12"), "\"steps\" was expected here."},
        // A take-over comes right after the level set, once, within the steps.
        {with("level 2 ", "taken-over 3\nlevel 2 "), "line 11: \"steps\" was expected"},
        {with("levels folder /home/ann/my levels", "levels own\ntaken-over 13"),
         "take-over comes after the last step"},
        {with("levels folder /home/ann/my levels", "levels own\ntaken-over 1\ntaken-over 1"),
         "line 11:"},
        {std::string(MaxReplayBytes + 1, 'x'), "larger than a replay can be"},
    };
    for (const auto& c : cases) {
        const ReplayRead read = ParseReplay(c.Text);
        EXPECT_FALSE(read.Replay) << c.Error;
        EXPECT_NE(read.Error.find(c.Error), std::string::npos)
            << "expected \"" << c.Error << "\", got \"" << read.Error << "\"";
    }
}

TEST(ReplayFormat, TheIdentityCoversEverythingButTheName) {
    Replay renamed = Sample();
    renamed.Name = "Bob";
    EXPECT_EQ(ReplayIdentity(renamed), ReplayIdentity(Sample()));
    Replay otherStep = Sample();
    otherStep.Events[1].Step = 4;
    Replay otherScore = Sample();
    otherScore.Result.Score += 5;
    EXPECT_NE(ReplayIdentity(otherStep), ReplayIdentity(Sample()));
    EXPECT_NE(ReplayIdentity(otherScore), ReplayIdentity(Sample()));
    EXPECT_EQ(ReplayIdentity(Sample()).size(), 64U);
}

} // namespace
} // namespace grelk
