#include "tests/support/fakes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace grelk {
namespace {

using testing::GameRig;
using testing::LevelText;
using testing::Play;

// The open box level, head at (10, 12) facing up.
std::string OpenBox() {
    std::vector<std::string> rows(20, "#..................#");
    rows.front() = rows.back() = std::string(20, '#');
    rows[12][10] = 'S';
    return LevelText(rows);
}

// The calls of one kind ("tick", "panned", "load", "play").
std::vector<std::string> CallsOf(const GameRig& rig, const std::string& kind) {
    std::vector<std::string> found;
    std::copy_if(rig.Sound.Calls.begin(), rig.Sound.Calls.end(), std::back_inserter(found),
                 [&](const std::string& call) { return call.rfind(kind + " ", 0) == 0; });
    return found;
}

TEST(PositionSounds, TheTickIsLoadedOnlyOnceWantedAndAgainAfterEachStart) {
    GameRig rig;
    Game& game = rig.TheGame;
    const std::vector<std::string> five = {"load 0 move.wav", "load 1 death.wav",
                                           "load 2 zimble.wav", "load 3 heart.wav",
                                           "load 4 level.wav"};
    EXPECT_EQ(CallsOf(rig, "load"), five) << "off, the five sounds alone";
    rig.Sound.ForgetCalls();
    game.SetPositionSounds(true);
    game.SetPositionSounds(false);
    game.SetPositionSounds(true);
    EXPECT_EQ(rig.Sound.Calls, std::vector<std::string>{"load 5 tick.wav"});

    // A start (the mixer opened afresh) loads it after the five while it is on.
    rig.Sound.ForgetCalls();
    game.Init();
    std::vector<std::string> six = five;
    six.emplace_back("load 5 tick.wav");
    EXPECT_EQ(CallsOf(rig, "load"), six);

    // Once the mixer is closed, nothing is loaded into it.
    game.Unload();
    game.SetPositionSounds(false);
    rig.Sound.ForgetCalls();
    game.SetPositionSounds(true);
    EXPECT_TRUE(CallsOf(rig, "load").empty());
}

// The worm goes up from (10, 12), or turns where the script says; the zimble lies still.
TEST(PositionSounds, TicksOnTheStepThatBringsTheHeadIntoTheZimblesRowOrColumn) {
    const struct {
        const char* name;
        int zimbleX, zimbleY;
        const char* script;
        std::vector<std::string> ticks;
        bool on = true;
    } cases[] = {
        {"into its row, zimble to the left", 3, 9, ". . . .", {"tick 7 -1"}},
        {"into its row, zimble to the right", 15, 10, ". . . .", {"tick 5 1"}},
        {"into its column, zimble straight up", 12, 5, ". R . .", {"tick 6 0"}},
        {"already in its column: no tick while staying in it", 10, 3, ". . . .", {}},
        {"past its row and back into it", 4, 10, ". . . L . D .", {"tick 6 -1", "tick 5 -1"}},
        {"off: nothing", 3, 9, ". . . .", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameRig rig;
        Game& game = rig.TheGame;
        rig.Folder.Write("01.lev", OpenBox());
        rig.Rand.PushPlainZimble(c.zimbleX, c.zimbleY);
        game.NewGame();
        game.SetPositionSounds(c.on);
        Play(game, "S");
        rig.Sound.ForgetCalls();
        Play(game, c.script);
        EXPECT_EQ(CallsOf(rig, "tick"), c.ticks);
        if (!c.on) {
            EXPECT_TRUE(CallsOf(rig, "panned").empty());
        }
    }
}

TEST(PositionSounds, TheMoveSoundIsHeardFromTheHeadsColumn) {
    GameRig rig;
    Game& game = rig.TheGame;
    rig.Folder.Write("01.lev", OpenBox());
    rig.Rand.PushPlainZimble(3, 3);
    game.SetPositionSounds(true);
    // No worm yet: the middle.
    game.KeyDown(KeyCommand::Other);
    game.NewGame();
    // Space at column 10; left to column 1, up; right to column 18, down.
    Play(game, "S . L" + std::string(9, '.') + "U . R" + std::string(17, '.') + "D");
    EXPECT_EQ(CallsOf(rig, "panned"),
              (std::vector<std::string>{"panned 0 0 0", "panned 0 0 4", "panned 0 0 4",
                                        "panned 0 0 -71", "panned 0 0 -71", "panned 0 0 71"}));
    EXPECT_EQ(std::count(rig.Sound.Calls.begin(), rig.Sound.Calls.end(), "play 0 0"), 0)
        << "the move sound is only heard placed";
}

} // namespace
} // namespace grelk
