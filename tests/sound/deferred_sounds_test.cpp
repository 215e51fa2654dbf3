#include "sound/deferred_sounds.h"
#include "tests/support/fakes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace grelk {
namespace {

using Calls = std::vector<std::string>;

// What reaches the mixer for each way a run can go before and after the start: the start at
// its word, each wave only as it first plays.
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
         {"init"}},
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
         {"init"}},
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

TEST(DeferredSounds, OnceStartedEveryCallGoesStraightThroughAndEachWaveAtItsFirstPlay) {
    testing::RecordingSounds mixer;
    DeferredSounds sounds(mixer);
    sounds.MixInit();
    sounds.MixLoadWave("move.wav", 0);
    sounds.MixLoadWave("death.wav", 1);
    sounds.MixLoadWave("zimble.wav", 2);
    sounds.Start();
    EXPECT_EQ(mixer.Calls, (Calls{"init"}));
    sounds.MixPlay(2, 1);
    sounds.MixPlay(2, 0);
    sounds.MixPlayPanned(0, 0, -40);
    sounds.MixLoadWave("tick.wav", SoundTick);
    sounds.MixPlayTick(3, 1);
    sounds.MixPlayTick(2, 1);
    sounds.MixCloseAll();
    // The death sound never played: never read. A close forgets what still waits.
    sounds.MixPlay(1, 0);
    EXPECT_EQ(mixer.Calls, (Calls{"init", "load 2 zimble.wav", "play 2 1", "play 2 0",
                                  "load 0 move.wav", "panned 0 0 -40", "load 5 tick.wav",
                                  "tick 3 1", "tick 2 1", "close", "play 1 0"}));
}

// A slot asked for twice before it plays reads only the later wave; a second start forgets the
// waves of the first.
TEST(DeferredSounds, TheLaterAskForASlotWinsAndASecondInitForgets) {
    testing::RecordingSounds mixer;
    DeferredSounds sounds(mixer);
    sounds.Start();
    sounds.MixLoadWave("old.wav", 3);
    sounds.MixLoadWave("new.wav", 3);
    sounds.MixPlay(3, 0);
    sounds.MixLoadWave("level.wav", 4);
    EXPECT_TRUE(sounds.MixInit());
    sounds.MixPlay(4, 0);
    EXPECT_EQ(mixer.Calls, (Calls{"load 3 new.wav", "play 3 0", "init", "play 4 0"}));
}

} // namespace
} // namespace grelk
