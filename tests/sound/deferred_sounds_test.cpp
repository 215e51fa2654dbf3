#include "sound/deferred_sounds.h"
#include "tests/support/fakes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace grelk {
namespace {

using Calls = std::vector<std::string>;

// What reaches the mixer for each way a run can go before and after the start.
TEST(DeferredSounds, HandsOnWhatWasAskedInOrderAndNothingBeforeItsTime) {
    const struct {
        const char* name;
        std::function<void(DeferredSounds&)> run;
        Calls beforeStart;
        Calls atTheEnd;
    } cases[] = {
        {"the game's start-up waits for the word",
         [](DeferredSounds& s) {
             s.MixInit();
             s.MixLoadWave("/data/move.wav", 0);
             s.MixLoadWave("/data/death.wav", 1);
         },
         {},
         {"init", "load 0 move.wav", "load 1 death.wav"}},
        {"a sound played first starts it at once",
         [](DeferredSounds& s) {
             s.MixInit();
             s.MixLoadWave("/data/move.wav", 0);
             s.MixPlay(0, 0);
         },
         {"init", "load 0 move.wav", "play 0 0"},
         {"init", "load 0 move.wav", "play 0 0"}},
        {"a close before the start forgets what was asked",
         [](DeferredSounds& s) {
             s.MixInit();
             s.MixLoadWave("/data/move.wav", 0);
             s.MixCloseAll();
         },
         {},
         {}},
        {"a second init starts afresh",
         [](DeferredSounds& s) {
             s.MixInit();
             s.MixLoadWave("/data/move.wav", 0);
             s.MixInit();
             s.MixLoadWave("/data/level.wav", 4);
         },
         {},
         {"init", "load 4 level.wav"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::RecordingSounds mixer;
        DeferredSounds sounds(mixer);
        c.run(sounds);
        EXPECT_EQ(mixer.Calls, c.beforeStart);
        sounds.Start();
        sounds.Start();
        EXPECT_EQ(mixer.Calls, c.atTheEnd);
    }
}

TEST(DeferredSounds, OnceStartedEveryCallGoesStraightThrough) {
    testing::RecordingSounds mixer;
    DeferredSounds sounds(mixer);
    sounds.Start();
    EXPECT_TRUE(sounds.MixInit());
    sounds.MixLoadWave("zimble.wav", 2);
    sounds.MixPlay(2, 1);
    sounds.MixCloseAll();
    EXPECT_EQ(mixer.Calls, (Calls{"init", "load 2 zimble.wav", "play 2 1", "close"}));
}

} // namespace
} // namespace grelk
