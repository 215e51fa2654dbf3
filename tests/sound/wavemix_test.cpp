/*
 * Tests WaveMix against RecordingLibrary, which logs every MixerLibrary call as a string and keeps
 * each config and play record it receives. Rig joins the two, and Start runs MixInit and the loads
 * and then clears the log, so each test's expected list holds only the calls that follow. Expected
 * strings use S and Wave(n), which mirror the recorder's handle counters. The tests cover session
 * set-up and failure, growth of the slot table, reloading, the play record's fields, slots out of
 * range, flushing, repeated closing, and placed plays with the tick's pitch.
 */
#include "sound/wavemix.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace grelk {
namespace {

// Records every library call as text; sessions and waves use all 32 bits so that a value
// cut short shows.
class RecordingLibrary final : public MixerLibrary {
public:
    MixSessionHandle WaveMixConfigureInit(const MIXCONFIG& config) override {
        Configs.push_back(config);
        Calls.push_back("ConfigureInit");
        // The session is returned before the counter moves on, so a second MixInit receives S + 1.
        return NextSession++;
    }
    std::uint16_t WaveMixActivate(MixSessionHandle session, bool activate) override {
        Calls.push_back("Activate " + std::to_string(session) + " " + std::to_string(activate));
        return ActivateResult;
    }
    MixWaveHandle WaveMixOpenWave(MixSessionHandle session, const std::string& file,
                                  std::uint32_t instance, std::uint32_t flags) override {
        Calls.push_back("OpenWave " + std::to_string(session) + " " + file + " " +
                        std::to_string(instance) + " " + std::to_string(flags));
        // Only the exact name "missing.wav" fails and gets 0. Every other name gets the next
        // handle, so the nth successful load, counting from 0, holds Wave(n).
        return file == "missing.wav" ? 0 : NextWave++;
    }
    std::uint16_t WaveMixOpenChannel(MixSessionHandle session, std::int32_t channel,
                                     std::uint32_t flags) override {
        Calls.push_back("OpenChannel " + std::to_string(session) + " " + std::to_string(channel) +
                        " " + std::to_string(flags));
        return MixOk;
    }
    std::uint16_t WaveMixPlay(const MIXPLAYPARAMS& params) override {
        Plays.push_back(params);
        Calls.push_back("Play " + std::to_string(params.iChannel) + " " +
                        std::to_string(params.lpMixWave));
        return MixOk;
    }
    std::uint16_t WaveMixPlayPlaced(const MIXPLAYPARAMS& params, const MIXPLACE& place) override {
        Plays.push_back(params);
        Calls.push_back("PlayPlaced " + std::to_string(params.iChannel) + " " +
                        std::to_string(params.lpMixWave) + " pan " + std::to_string(place.iPan) +
                        " pitch " + std::to_string(place.wPitch));
        return MixOk;
    }
    std::uint16_t WaveMixFlushChannel(MixSessionHandle session, std::int16_t channel,
                                      std::uint32_t flags) override {
        Calls.push_back("Flush " + std::to_string(session) + " " + std::to_string(channel) + " " +
                        std::to_string(flags));
        // Tests can set this result to check that MixFlush passes the library's value through
        // unchanged.
        return FlushResult;
    }
    std::uint16_t WaveMixFreeWave(MixSessionHandle session, MixWaveHandle wave) override {
        Calls.push_back("FreeWave " + std::to_string(session) + " " + std::to_string(wave));
        return MixOk;
    }
    std::uint16_t WaveMixCloseSession(MixSessionHandle session) override {
        Calls.push_back("CloseSession " + std::to_string(session));
        return MixOk;
    }

    std::vector<std::string> Calls;
    std::vector<MIXCONFIG> Configs;
    std::vector<MIXPLAYPARAMS> Plays;
    // Both start values set high bits, so a handle narrowed to 16 bits or sign-changed along the
    // way would no longer match S or Wave(n).
    MixSessionHandle NextSession = 0xFFFF'FFF0;
    MixWaveHandle NextWave = 0x8000'0001;
    std::uint16_t ActivateResult = MixOk;
    std::uint16_t FlushResult = MixOk;
};

// S must equal RecordingLibrary's first NextSession, or every expected string built from it fails.
constexpr MixSessionHandle S = 0xFFFF'FFF0;
const std::string Session = std::to_string(S);
std::string Wave(int n) {
    // Wave(n) is the handle of the nth successful OpenWave. For example, Wave(3) is 0x8000'0004.
    return std::to_string(0x8000'0001u + static_cast<unsigned>(n));
}

struct Rig {
    RecordingLibrary Library;
    WaveMix Mix{Library};
    // Start-up: the session, then the sounds of slots 0 to count - 1.
    bool Start(int count) {
        const bool active = Mix.MixInit();
        for (int slot = 0; slot < count; ++slot)
            Mix.MixLoadWave("s" + std::to_string(slot) + ".wav", slot);
        // Plays and Calls are cleared after start-up, but Configs is kept.
        Library.Calls.clear();
        Library.Plays.clear();
        return active;
    }
};

TEST(MixInit, OpensOneActiveSessionAt44kHzStereo) {
    Rig rig;
    EXPECT_TRUE(rig.Mix.MixInit());
    EXPECT_EQ(rig.Library.Calls,
              (std::vector<std::string>{"ConfigureInit", "Activate " + Session + " 1"}));
    ASSERT_EQ(rig.Library.Configs.size(), 1u);
    const MIXCONFIG& config = rig.Library.Configs[0];
    // The record must carry these exact values: size 10, flags 0x0001'0000, two channels and a
    // sampling rate of 0.
    EXPECT_EQ(config.wSize, 10);
    EXPECT_EQ(config.dwFlags, 0x0001'0000u);
    EXPECT_EQ(config.wChannels, 2);
    EXPECT_EQ(config.wSamplingRate, 0);
}

TEST(MixInit, AFailedActivationClosesTheSessionAndLoadsAgainstNone) {
    Rig rig;
    rig.Library.ActivateResult = MixErrorNoOutput;
    EXPECT_FALSE(rig.Mix.MixInit());
    // After a failed activation, the last call closes the session that was just configured.
    EXPECT_EQ(rig.Library.Calls.back(), "CloseSession " + Session);
    rig.Library.Calls.clear();
    rig.Mix.MixLoadWave("s0.wav", 0);
    // The library refuses session 0 without effect; the slot keeps whatever it returns.
    EXPECT_EQ(rig.Library.Calls,
              (std::vector<std::string>{"OpenWave 0 s0.wav 0 0", "OpenChannel 0 0 0"}));
}

TEST(MixInit, StartingAgainClosesTheOpenSessionFirst) {
    Rig rig;
    rig.Start(1);
    EXPECT_TRUE(rig.Mix.MixInit());
    // Restarting stops and frees each loaded slot in the same order as MixCloseAll, then closes.
    // The new session is S + 1 because the recorder counts up.
    EXPECT_EQ(
        rig.Library.Calls,
        (std::vector<std::string>{"Flush " + Session + " 0 0",
                                  "FreeWave " + Session + " " + Wave(0), "CloseSession " + Session,
                                  "ConfigureInit", "Activate " + std::to_string(S + 1) + " 1"}));
}

TEST(WaveMix, NothingReachesTheLibraryWithoutASession) {
    const struct {
        const char* how;
        std::uint16_t activation;
        bool closeFirst;
    } cases[] = {{"after a failed activation", MixErrorNoOutput, false},
                 {"after MixCloseAll", MixOk, true}};
    for (const auto& c : cases) {
        Rig rig;
        rig.Library.ActivateResult = c.activation;
        // With a failed activation the loads still reach the library against session 0. That is
        // why the log is cleared only after Start.
        rig.Start(5);
        if (c.closeFirst) rig.Mix.MixCloseAll();
        rig.Library.Calls.clear();
        rig.Mix.MixPlay(0, 0);
        rig.Mix.MixPlay(4, 0);
        EXPECT_NE(rig.Mix.MixFlush(1), MixOk) << c.how;
        rig.Mix.MixCloseAll();
        // Two closes in a row must not reach the library either.
        rig.Mix.MixCloseAll();
        EXPECT_TRUE(rig.Library.Calls.empty()) << c.how;
    }
}

TEST(MixLoadWave, LoadingAboveTheTableGrowsItWithTheSlotsBetweenEmpty) {
    Rig rig;
    rig.Start(3);
    // The table holds slots 0 to 2, so loading slot 4 grows it to five and leaves slot 3 empty.
    // Slot 4 gets Wave(3), the fourth handle given out.
    rig.Mix.MixLoadWave("s4.wav", 4);
    EXPECT_EQ(rig.Library.Calls, (std::vector<std::string>{"OpenWave " + Session + " s4.wav 0 0",
                                                           "OpenChannel " + Session + " 4 0"}));
    rig.Library.Calls.clear();
    rig.Mix.MixPlay(3, 0);
    rig.Mix.MixPlay(4, 0);
    rig.Mix.MixPlay(5, 0); // above the table
    // The empty slot 3 still reaches the library, as a play of wave 0. Slot 5 lies above the table
    // and produces no call.
    EXPECT_EQ(rig.Library.Calls, (std::vector<std::string>{"Play 3 0", "Play 4 " + Wave(3)}));
    rig.Library.Calls.clear();
    rig.Mix.MixCloseAll();
    // The empty slot 3 is neither flushed nor freed.
    const std::string f = "Flush " + Session + " ", w = "FreeWave " + Session + " ";
    // Loaded slots are closed in table order, each flushed before its wave is freed, and the
    // session closes last.
    EXPECT_EQ(
        rig.Library.Calls,
        (std::vector<std::string>{f + "0 0", w + Wave(0), f + "1 0", w + Wave(1), f + "2 0",
                                  w + Wave(2), f + "4 0", w + Wave(3), "CloseSession " + Session}));
}

TEST(MixLoadWave, ReloadingASlotFlushesFreesOpensAndOpensTheChannelAgain) {
    Rig rig;
    rig.Start(3);
    rig.Mix.MixLoadWave("new.wav", 1);
    // The channel is flushed before its wave is freed and the new file opened. The new handle is
    // Wave(3), since three loads came before it.
    EXPECT_EQ(rig.Library.Calls, (std::vector<std::string>{"Flush " + Session + " 1 0",
                                                           "FreeWave " + Session + " " + Wave(1),
                                                           "OpenWave " + Session + " new.wav 0 0",
                                                           "OpenChannel " + Session + " 1 0"}));
    rig.Library.Calls.clear();
    rig.Mix.MixPlay(1, 0);
    EXPECT_EQ(rig.Library.Calls, (std::vector<std::string>{"Play 1 " + Wave(3)}));
}

TEST(MixLoadWave, AFileThatCannotBeReadLeavesAnEmptySlotThatIsNeverFreed) {
    Rig rig;
    rig.Start(0);
    rig.Mix.MixLoadWave("missing.wav", 0);
    rig.Mix.MixLoadWave("missing.wav", 0);
    rig.Mix.MixCloseAll();
    // Both failed loads still open the channel. The slot holds 0, so closing only closes the
    // session.
    EXPECT_EQ(rig.Library.Calls,
              (std::vector<std::string>{
                  "OpenWave " + Session + " missing.wav 0 0", "OpenChannel " + Session + " 0 0",
                  "OpenWave " + Session + " missing.wav 0 0", "OpenChannel " + Session + " 0 0",
                  "CloseSession " + Session}));
}

TEST(MixPlay, HandsTheLibraryTheWholeRecordWithoutWaiting) {
    Rig rig;
    rig.Start(5);
    rig.Mix.MixPlay(2, 0);
    rig.Mix.MixPlay(4, 3);
    ASSERT_EQ(rig.Library.Plays.size(), 2u);
    const struct {
        int channel;
        MixWaveHandle wave;
        std::uint16_t loops;
    } expected[] = {{2, 0x8000'0003, 0}, {4, 0x8000'0005, 3}};
    for (std::size_t i = 0; i < 2; ++i) {
        const MIXPLAYPARAMS& p = rig.Library.Plays[i];
        // Every play record has size 24, no notify window and flags 0x0005'0000.
        EXPECT_EQ(p.wSize, 24);
        EXPECT_EQ(p.hMixSession, S);
        EXPECT_EQ(p.iChannel, expected[i].channel);
        EXPECT_EQ(p.lpMixWave, expected[i].wave);
        EXPECT_EQ(p.hWndNotify, 0u);
        EXPECT_EQ(p.wLoops, expected[i].loops);
        EXPECT_EQ(p.dwFlags, 0x0005'0000u);
    }
}

TEST(MixPlay, SlotsOutsideTheTableDoNothing) {
    Rig rig;
    rig.Start(5);
    // Slots just above the table, far above it, and at both ends of the int range, including
    // negatives, all produce no call.
    for (const int slot : {5, 6, 1000, INT_MAX, -1, INT_MIN})
        rig.Mix.MixPlay(slot, 0);
    rig.Mix.MixLoadWave("s.wav", -1); // would index before the table
    EXPECT_TRUE(rig.Library.Calls.empty());
}

TEST(MixFlush, StopsTheSlotsChannelAndReturnsTheLibrarysResult) {
    Rig rig;
    rig.Start(5);
    rig.Library.FlushResult = 7;
    // MixFlush returns whatever the library returns, here 7 rather than MixOk.
    EXPECT_EQ(rig.Mix.MixFlush(3), 7);
    EXPECT_EQ(rig.Library.Calls, (std::vector<std::string>{"Flush " + Session + " 3 0"}));
}

TEST(MixCloseAll, ASecondCallDoesNothing) {
    Rig rig;
    rig.Start(2);
    rig.Mix.MixCloseAll();
    const auto afterFirst = rig.Library.Calls.size();
    rig.Mix.MixCloseAll();
    EXPECT_EQ(rig.Library.Calls.size(), afterFirst);
    // The first close ends with CloseSession, and the second close adds nothing after it.
    EXPECT_EQ(rig.Library.Calls.back(), "CloseSession " + Session);
}

// The position sounds go through the same slots and parameters as MixPlay, with a place.
TEST(PositionSounds, ArePlacedPlaysOfTheirSlotsAndTheTickRisesAsItNears) {
    Rig rig;
    ASSERT_TRUE(rig.Start(6));
    // Six slots are loaded, so slot 5, which holds the tick, is present.
    rig.Mix.MixPlayPanned(0, 0, -60);
    // A pan of 500 reaches the library as 100, the largest pan.
    rig.Mix.MixPlayPanned(0, 0, 500);
    rig.Mix.MixPlayTick(19, -1);
    rig.Mix.MixPlayTick(1, 1);
    rig.Mix.MixPlayTick(7, 0);
    // Pitch 100 is the wave's own pitch and 200 is an octave up. Distance 19 gives 100 and
    // distance 1 gives 200, with the pan at -80, 80 or 0 for sides -1, 1 and 0. Distance 7 gives
    // 166.
    EXPECT_EQ(rig.Library.Calls, (std::vector<std::string>{
                                     "PlayPlaced 0 " + Wave(0) + " pan -60 pitch 100",
                                     "PlayPlaced 0 " + Wave(0) + " pan 100 pitch 100",
                                     "PlayPlaced 5 " + Wave(5) + " pan -80 pitch 100",
                                     "PlayPlaced 5 " + Wave(5) + " pan 80 pitch 200",
                                     "PlayPlaced 5 " + Wave(5) + " pan 0 pitch 166",
                                 }));
    for (const MIXPLAYPARAMS& params : rig.Library.Plays) {
        EXPECT_EQ(params.wSize, 24);
        EXPECT_EQ(params.dwFlags, 0x0005'0000u);
        EXPECT_EQ(params.wLoops, 0);
    }
    int higher = 0;
    // Walking from distance 40 down to 0, the pitch may stay the same but must never fall.
    for (int distance = 40; distance >= 0; --distance) {
        EXPECT_GE(WaveMix::TickPitch(distance), higher) << distance;
        higher = WaveMix::TickPitch(distance);
    }

    // Without the tick loaded, or with no session, nothing is asked of the library.
    Rig five;
    // Only slots 0 to 4 are loaded, so the tick's slot 5 is missing and MixPlayTick must make no
    // call.
    ASSERT_TRUE(five.Start(5));
    five.Mix.MixPlayTick(3, 1);
    five.Mix.MixCloseAll();
    // The log is cleared after closing, so the check below covers only the panned play.
    five.Library.Calls.clear();
    five.Mix.MixPlayPanned(0, 0, 10);
    EXPECT_TRUE(five.Library.Calls.empty());
}

} // namespace
} // namespace grelk
