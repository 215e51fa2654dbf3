#include "sound/audio_report.h"
#include "sound/sdl_mixer_library.h"
#include "sound/wavemix.h"
#include "tests/support/fakes.h"
#include "tools/sounds/wave_file.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace grelk {
namespace {

using namespace std::chrono_literals;

// A wave that holds one sample value: mixed sounds then add up to values no single one has.
std::filesystem::path WriteLevelWave(const std::filesystem::path& folder, const std::string& name,
                                     std::int16_t value, double seconds) {
    WaveData wave;
    wave.Samples.assign(static_cast<std::size_t>(seconds * wave.Rate), value);
    auto file = folder / name;
    EXPECT_TRUE(WriteWave(file, wave));
    return file;
}

// The output the disk driver wrote: 16-bit stereo frames; the left sample of each.
std::vector<std::int16_t> ReadLeftSamples(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::int16_t> left;
    std::int16_t frame[2];
    while (in.read(reinterpret_cast<char*>(frame), sizeof frame))
        left.push_back(frame[0]);
    return left;
}

struct Frame {
    std::int16_t Left = 0;
    std::int16_t Right = 0;
};

std::vector<Frame> ReadFrames(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<Frame> frames;
    std::int16_t frame[2];
    while (in.read(reinterpret_cast<char*>(frame), sizeof frame))
        frames.push_back({frame[0], frame[1]});
    return frames;
}

// A steady tone: its zero crossings tell its pitch.
std::filesystem::path WriteToneWave(const std::filesystem::path& folder, double hz,
                                    double seconds) {
    WaveData wave;
    const auto count = static_cast<std::size_t>(seconds * wave.Rate);
    for (std::size_t i = 0; i < count; ++i)
        wave.Samples.push_back(static_cast<std::int16_t>(std::lround(
            8000 * std::sin(2 * 3.141592653589793 * hz * static_cast<double>(i) / wave.Rate))));
    auto file = folder / "tone.wav";
    EXPECT_TRUE(WriteWave(file, wave));
    return file;
}

std::size_t CountOf(const std::vector<std::int16_t>& samples, std::int16_t value) {
    return static_cast<std::size_t>(std::count(samples.begin(), samples.end(), value));
}

// Samples at the value or one below it.
std::size_t CountNear(const std::vector<std::int16_t>& samples, std::int16_t value) {
    return static_cast<std::size_t>(std::count_if(samples.begin(), samples.end(), [&](auto sample) {
        return sample == value || sample == value - 1;
    }));
}

MIXCONFIG StereoConfig() {
    MIXCONFIG config;
    config.wSize = MixConfigSize;
    config.dwFlags = MixConfig44kHz;
    config.wChannels = 2;
    return config;
}

// The whole module, the wrapper over the stand-in, writing its mix to a file.
class DiskOutput : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", Output().c_str(), 1);
    }
    void TearDown() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    std::filesystem::path Output() const { return folder.Path() / "mix.raw"; }
    // Waits until every sound has been mixed (the disk driver writes in real time, and a busy
    // machine may be slow), then closes everything so the file is complete: closing lets the
    // audio thread write the buffer it mixed last.
    std::vector<std::int16_t> Finish() {
        EXPECT_TRUE(WaitFor([] { return Mix_Playing(-1) == 0; })) << "the sounds never ended";
        mix.MixCloseAll();
        return ReadLeftSamples(Output());
    }
    // Polls `done` until it holds or a deadline far beyond any real wait has passed.
    static bool WaitFor(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(5ms);
        }
        return true;
    }
    // As Finish, both sides of each frame.
    std::vector<Frame> FinishFrames() {
        EXPECT_TRUE(WaitFor([] { return Mix_Playing(-1) == 0; })) << "the sounds never ended";
        mix.MixCloseAll();
        return ReadFrames(Output());
    }
    static constexpr std::size_t Frames100ms = 4410;

    testing::TempFolder folder;
    SdlMixerLibrary library;
    WaveMix mix{library};
};

TEST_F(DiskOutput, SoundsOnDifferentChannelsPlayTogether) {
    ASSERT_TRUE(mix.MixInit());
    mix.MixLoadWave(WriteLevelWave(folder.Path(), "a.wav", 1000, 0.25).string(), 1);
    // Above SDL_mixer's eight default channels: it must be allocated before it can play.
    mix.MixLoadWave(WriteLevelWave(folder.Path(), "b.wav", 2000, 0.25).string(), 12);
    mix.MixPlay(1, 0);
    mix.MixPlay(12, 0);
    const auto out = Finish();
    EXPECT_GE(CountOf(out, 3000), Frames100ms) << "the two sounds are not mixed";
    EXPECT_EQ(*std::max_element(out.begin(), out.end()), 3000);
}

// The move sound heard from the head's column: column 0 pans it to -80, column 19 to 80. A
// plain play after it, on the same channel, is heard exactly as the wave is: with the position
// sounds off, nothing changes.
TEST_F(DiskOutput, APannedSoundIsLouderOnItsSideAndAPlainOneAfterItIsNot) {
    for (const int pan : {-80, 80}) {
        SCOPED_TRACE(pan);
        ASSERT_TRUE(mix.MixInit());
        mix.MixLoadWave(WriteLevelWave(folder.Path(), "a.wav", 8000, 0.15).string(), 0);
        mix.MixPlayPanned(0, 0, pan);
        ASSERT_TRUE(WaitFor([] { return Mix_Playing(-1) == 0; }));
        mix.MixPlay(0, 0);
        const auto out = FinishFrames();
        const auto count = [&](auto&& match) {
            return static_cast<std::size_t>(std::count_if(out.begin(), out.end(), match));
        };
        // Its own side whole, the other a fifth.
        const std::int16_t near = 8000, far = 8000 * 51 / 255;
        const std::size_t placed = count([&](const Frame& f) {
            return pan < 0 ? f.Left == near && std::abs(f.Right - far) <= 1
                           : f.Right == near && std::abs(f.Left - far) <= 1;
        });
        EXPECT_GE(placed, Frames100ms) << "the panned sound is not on its side";
        EXPECT_GE(count([](const Frame& f) { return f.Left == 8000 && f.Right == 8000; }),
                  Frames100ms)
            << "the plain sound after it is not heard as the wave is";
    }
}

// The tick, a tone of 440 Hz: an octave up at one cell, its own pitch at 19 or more, between the
// two on the way; heard from the zimble's side.
TEST_F(DiskOutput, TheTickRisesAsTheHeadNearsAndComesFromTheZimblesSide) {
    const struct {
        int distance;
        int side;
        double pitch; // times the tone's own
    } cases[] = {{19, -1, 1.0}, {10, 1, 1.5}, {1, 0, 2.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        ASSERT_TRUE(mix.MixInit());
        mix.MixLoadWave(WriteToneWave(folder.Path(), 440, 0.3).string(), SoundTick);
        mix.MixPlayTick(c.distance, c.side);
        const auto out = FinishFrames();
        std::vector<std::int16_t> heard;
        long left = 0, right = 0;
        for (const Frame& f : out) {
            left += std::abs(f.Left);
            right += std::abs(f.Right);
            if (f.Left != 0 || f.Right != 0) heard.push_back(c.side > 0 ? f.Right : f.Left);
        }
        ASSERT_GT(heard.size(), Frames100ms);
        int crossings = 0;
        for (std::size_t i = 1; i < heard.size(); ++i)
            crossings += (heard[i - 1] < 0) != (heard[i] < 0) ? 1 : 0;
        const double hz = crossings * 44100.0 / 2 / static_cast<double>(heard.size());
        EXPECT_NEAR(hz / 440, c.pitch, 0.05);
        if (c.side == 0) {
            EXPECT_EQ(left, right);
        } else {
            EXPECT_GT(c.side < 0 ? left : right, 3 * (c.side < 0 ? right : left));
        }
    }
}

TEST_F(DiskOutput, AMissingFileLeavesASilentSlotWhileTheOthersPlay) {
    ASSERT_TRUE(mix.MixInit());
    mix.MixLoadWave(WriteLevelWave(folder.Path(), "a.wav", 1000, 0.25).string(), 0);
    mix.MixLoadWave((folder.Path() / "missing.wav").string(), 1);
    mix.MixLoadWave(WriteLevelWave(folder.Path(), "c.wav", 4000, 0.25).string(), 2);
    for (int slot = 0; slot < 3; ++slot)
        mix.MixPlay(slot, 0);
    const auto out = Finish();
    EXPECT_GE(CountOf(out, 5000), Frames100ms);
    EXPECT_EQ(*std::max_element(out.begin(), out.end()), 5000);
}

TEST_F(DiskOutput, ASoundStartedOnABusyChannelReplacesTheOnePlaying) {
    ASSERT_TRUE(mix.MixInit());
    mix.MixLoadWave(WriteLevelWave(folder.Path(), "a.wav", 1000, 0.25).string(), 0);
    mix.MixPlay(0, 0);
    // Well into the first playing before the second starts.
    ASSERT_TRUE(WaitFor([&] { return CountOf(ReadLeftSamples(Output()), 1000) >= 1200; }));
    mix.MixPlay(0, 0);
    const auto out = Finish();
    // Restarted rather than ignored, and never two copies at once.
    EXPECT_GT(CountOf(out, 1000), Frames100ms * 25 / 10 + 1000);
    EXPECT_EQ(*std::max_element(out.begin(), out.end()), 1000);
}

// SDL's audio thread runs while the device is open, so the device closes when the game goes
// still; the sound that opens it again starts with its first buffer and is heard whole.
TEST_F(DiskOutput, TheFirstSoundAfterTheDeviceClosedIsNeitherLostNorClipped) {
    ASSERT_TRUE(mix.MixInit());
    mix.MixLoadWave(WriteLevelWave(folder.Path(), "a.wav", 1000, 0.1).string(), 0);
    library.ReleaseIdleOutput();
    ASSERT_FALSE(library.DeviceOpen());
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << "SDL's audio thread still runs";
    mix.MixPlay(0, 0);
    EXPECT_TRUE(library.DeviceOpen());
    // The disk driver starts its file afresh when the device opens again.
    const auto out = Finish();
    const auto first = std::find(out.begin(), out.end(), std::int16_t{1000});
    ASSERT_NE(first, out.end()) << "the sound was lost";
    EXPECT_LE(first - out.begin(), SdlMixerLibrary::BufferFrames);
    // Channel conversion may round the last frames down by one.
    EXPECT_EQ(CountNear(out, 1000), Frames100ms);
}

TEST_F(DiskOutput, LettingGoDuringASoundLetsItEnd) {
    ASSERT_TRUE(mix.MixInit());
    mix.MixLoadWave(WriteLevelWave(folder.Path(), "a.wav", 1000, 0.25).string(), 0);
    library.HoldOutput(true);
    mix.MixPlay(0, 0);
    library.HoldOutput(false);
    library.ReleaseIdleOutput();
    EXPECT_TRUE(library.DeviceOpen());
    EXPECT_EQ(CountNear(Finish(), 1000), Frames100ms * 25 / 10);
}

// The player's volume scales everything heard, at once and across reopenings of the device; the
// sample 1000 at 50 % comes out near 500.
TEST_F(DiskOutput, TheVolumeScalesEverySoundAndOutlivesTheDevice) {
    library.SetVolume(50);
    ASSERT_TRUE(mix.MixInit());
    mix.MixLoadWave(WriteLevelWave(folder.Path(), "a.wav", 1000, 0.1).string(), 0);
    // Closed and opened again by the next sound: a per-channel volume would be back at full.
    library.ReleaseIdleOutput();
    ASSERT_FALSE(library.DeviceOpen());
    mix.MixPlay(0, 0);
    const auto out = Finish();
    library.SetVolume(100);
    EXPECT_EQ(CountOf(out, 1000), 0u) << "played at full volume";
    EXPECT_GE(CountNear(out, 500) + CountNear(out, 501), Frames100ms - 2);
}

TEST_F(DiskOutput, MutedNothingPlaysAndTheDeviceStaysClosed) {
    ASSERT_TRUE(mix.MixInit());
    mix.MixLoadWave(WriteLevelWave(folder.Path(), "a.wav", 1000, 0.1).string(), 0);
    library.HoldOutput(true);
    ASSERT_TRUE(library.DeviceOpen());
    library.SetMuted(true);
    EXPECT_FALSE(library.DeviceOpen()) << "muting leaves the device open while held";
    mix.MixPlay(0, 0);
    library.HoldOutput(false);
    library.HoldOutput(true);
    EXPECT_FALSE(library.DeviceOpen());
    // Unmuted while held, the device is back at once and sounds play again.
    library.SetMuted(false);
    EXPECT_TRUE(library.DeviceOpen());
    library.HoldOutput(false);
    mix.MixPlay(0, 0);
    EXPECT_EQ(CountNear(Finish(), 1000), Frames100ms);
}

// The stand-in on its own, with the silent dummy driver.
class StandIn : public ::testing::Test {
protected:
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    void TearDown() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    MixSessionHandle Open() {
        const MixSessionHandle session = library.WaveMixConfigureInit(StereoConfig());
        EXPECT_NE(session, 0u);
        EXPECT_EQ(library.WaveMixActivate(session, true), MixOk);
        return session;
    }
    MixWaveHandle Load(MixSessionHandle session, double seconds) {
        return library.WaveMixOpenWave(
            session, WriteLevelWave(folder.Path(), "w.wav", 1000, seconds).string(), 0, 0);
    }
    std::uint16_t Play(MixSessionHandle session, int channel, MixWaveHandle wave, int loops = 0) {
        MIXPLAYPARAMS params;
        params.wSize = MixPlayParamsSize;
        params.hMixSession = session;
        params.iChannel = channel;
        params.lpMixWave = wave;
        params.wLoops = static_cast<std::uint16_t>(loops);
        params.dwFlags = MixPlayImmediate | MixPlayReplace;
        return library.WaveMixPlay(params);
    }

    testing::TempFolder folder;
    SdlMixerLibrary library;
};

// A sound file that is no plain file (a named pipe would block the game for ever) or is far
// too large leaves its slot silent, and the sounds after it load as ever.
TEST_F(StandIn, WhatIsNoSoundFileIsRefusedWithoutWaiting) {
    const MixSessionHandle session = Open();
    const auto path = folder.Path() / "odd.wav";
    const struct {
        const char* what;
        std::function<bool()> make;
    } cases[] = {
        {"a named pipe", [&] { return ::mkfifo(path.c_str(), 0600) == 0; }},
        {"a folder", [&] { return std::filesystem::create_directory(path); }},
        // A device made for the test, with the null device's numbers.
        {"a device", [&] { return ::mknod(path.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0; }},
        {"a file far too large",
         [&] {
             std::ofstream(path).put('R');
             std::filesystem::resize_file(path, 64 * 1024 * 1024);
             return true;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(path);
        if (!c.make()) {
            ADD_FAILURE() << c.what << " cannot be made here";
            continue;
        }
        EXPECT_EQ(library.WaveMixOpenWave(session, path.string(), 0, 0), 0u);
        EXPECT_NE(Load(session, 0.05), 0u);
    }
}

TEST_F(StandIn, OpensTheOutputAt44kHzStereo) {
    Open();
    int rate = 0, channels = 0;
    Uint16 format = 0;
    ASSERT_NE(Mix_QuerySpec(&rate, &format, &channels), 0);
    EXPECT_EQ(rate, 44100);
    EXPECT_EQ(channels, 2);
}

TEST_F(StandIn, TheReportNamesTheOutputInUseOrSaysThereIsNone) {
    using Lines = std::vector<std::pair<std::string, std::string>>;
    const auto audio = [] {
        for (const auto& [name, value] : DescribeAudio())
            if (name == "Audio") return value;
        return std::string("missing");
    };
    EXPECT_EQ(audio(), "no audio output");
    const MixSessionHandle session = Open();
    EXPECT_EQ(audio().rfind("dummy, ", 0), 0u) << audio();
    EXPECT_NE(audio().find("44100 Hz, 2 channels"), std::string::npos) << audio();
    SDL_version linked{};
    SDL_GetVersion(&linked);
    const Lines lines = DescribeAudio();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].first, "SDL");
    EXPECT_EQ(lines[0].second.rfind(
                  std::to_string(linked.major) + "." + std::to_string(linked.minor) + ".", 0),
              0u)
        << lines[0].second;
    library.WaveMixCloseSession(session);
    EXPECT_EQ(audio(), "no audio output");
}

TEST_F(StandIn, LeavesCtrlCAndKillToTheProgram) {
    // SDL installs its own SIGINT and SIGTERM handlers unless told not to.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    const MixSessionHandle session = Open();
    struct sigaction action {};
    for (const int signal : {SIGINT, SIGTERM}) {
        sigaction(signal, nullptr, &action);
        EXPECT_EQ(action.sa_handler, SIG_DFL) << signal;
    }
    library.WaveMixCloseSession(session);
}

TEST_F(StandIn, ClosingReleasesTheOutputAsOftenAsItWasOpened) {
    for (int round = 0; round < 2; ++round) {
        const MixSessionHandle session = Open();
        EXPECT_EQ(library.WaveMixConfigureInit(StereoConfig()), 0u) << "one session at a time";
        EXPECT_EQ(library.WaveMixCloseSession(session), MixOk);
        EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << "SDL_mixer still open";
        EXPECT_EQ(SDL_WasInit(SDL_INIT_EVERYTHING), 0u) << "SDL still initialised";
    }
}

TEST_F(StandIn, RefusesEveryCallOnAClosedOrNullSession) {
    const MixSessionHandle session = Open();
    const MixWaveHandle wave = Load(session, 0.1);
    ASSERT_NE(wave, 0u);
    library.WaveMixCloseSession(session);
    for (const MixSessionHandle stale : {session, MixSessionHandle{0}}) {
        EXPECT_NE(library.WaveMixActivate(stale, true), MixOk);
        EXPECT_EQ(Load(stale, 0.1), 0u);
        EXPECT_NE(library.WaveMixOpenChannel(stale, 0, 0), MixOk);
        EXPECT_NE(Play(stale, 0, wave), MixOk);
        EXPECT_NE(library.WaveMixFlushChannel(stale, 0, 0), MixOk);
        EXPECT_NE(library.WaveMixFreeWave(stale, wave), MixOk);
        EXPECT_NE(library.WaveMixCloseSession(stale), MixOk);
    }
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
}

TEST_F(StandIn, FlushAndFreeStopTheChannelOnlyTheirOwn) {
    const MixSessionHandle session = Open();
    const MixWaveHandle longWave = Load(session, 0.5);
    const MixWaveHandle other = Load(session, 0.5);
    for (int channel = 0; channel < 3; ++channel)
        library.WaveMixOpenChannel(session, channel, 0);
    ASSERT_EQ(Play(session, 0, longWave, 100), MixOk);
    ASSERT_EQ(Play(session, 1, longWave, 100), MixOk);
    ASSERT_EQ(Play(session, 2, other, 100), MixOk);
    // A negative channel means every channel to SDL_mixer; here it is refused.
    EXPECT_NE(library.WaveMixFlushChannel(session, -1, 0), MixOk);
    EXPECT_EQ(Mix_Playing(-1), 3);
    EXPECT_EQ(library.WaveMixFlushChannel(session, 0, 0), MixOk);
    EXPECT_EQ(Mix_Playing(0), 0);
    // Freeing a wave halts whatever plays it before the chunk goes.
    EXPECT_EQ(library.WaveMixFreeWave(session, longWave), MixOk);
    EXPECT_EQ(Mix_Playing(1), 0);
    EXPECT_EQ(Mix_Playing(2), 1);
    EXPECT_NE(Play(session, 1, longWave), MixOk);
    library.WaveMixCloseSession(session);
}

TEST_F(StandIn, NumberedChannelsStayOutOfTheFreeChannelPool) {
    const MixSessionHandle session = Open();
    const MixWaveHandle wave = Load(session, 0.5);
    for (int channel = 0; channel < 5; ++channel)
        library.WaveMixOpenChannel(session, channel, 0);
    ASSERT_EQ(Play(session, 10, wave, 100), MixOk); // opened on demand
    std::vector<Uint8> silence(4410 * 4, 0);
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(silence.data(), static_cast<Uint32>(silence.size()));
    const int taken = Mix_PlayChannel(-1, chunk, 0);
    EXPECT_TRUE(taken == -1 || taken > 10) << taken;
    EXPECT_EQ(Mix_Playing(10), 1);
    Mix_HaltChannel(taken);
    Mix_FreeChunk(chunk);
    library.WaveMixCloseSession(session);
}

TEST_F(StandIn, TheDeviceIsOpenWhileHeldOrPlayingAndKeepsItsChannels) {
    const MixSessionHandle session = Open();
    const MixWaveHandle wave = Load(session, 0.05);
    ASSERT_EQ(library.WaveMixOpenChannel(session, 9, 0), MixOk);
    library.ReleaseIdleOutput();
    EXPECT_FALSE(library.DeviceOpen());
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
    // Flushing and freeing need no device.
    EXPECT_EQ(library.WaveMixFlushChannel(session, 9, 0), MixOk);
    EXPECT_FALSE(library.DeviceOpen());

    library.HoldOutput(true);
    EXPECT_TRUE(library.DeviceOpen());
    library.ReleaseIdleOutput();
    EXPECT_TRUE(library.DeviceOpen()) << "closed while held";
    // Channel 9 is still allocated and still out of the free pool after reopening.
    ASSERT_EQ(Play(session, 9, wave, 100), MixOk);
    EXPECT_EQ(Mix_Playing(9), 1);
    std::vector<Uint8> silence(4410 * 4, 0);
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(silence.data(), static_cast<Uint32>(silence.size()));
    const int taken = Mix_PlayChannel(-1, chunk, 0);
    EXPECT_TRUE(taken == -1 || taken > 9) << taken;
    if (taken >= 0) Mix_HaltChannel(taken);
    Mix_FreeChunk(chunk);

    library.HoldOutput(false);
    library.ReleaseIdleOutput();
    EXPECT_TRUE(library.DeviceOpen()) << "a looping sound was cut off";
    library.WaveMixFlushChannel(session, 9, 0);
    library.ReleaseIdleOutput();
    EXPECT_FALSE(library.DeviceOpen());
    EXPECT_EQ(library.WaveMixFreeWave(session, wave), MixOk);
    EXPECT_EQ(library.WaveMixCloseSession(session), MixOk);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_EVERYTHING), 0u);
}

TEST_F(StandIn, WithAnEventLoopTheDeviceClosesByItselfAfterTheLastSound) {
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    const MixSessionHandle session = Open();
    const MixWaveHandle wave = Load(session, 0.05);
    library.HoldOutput(true);
    library.HoldOutput(false);
    ASSERT_EQ(Play(session, 0, wave), MixOk);
    QElapsedTimer waited;
    waited.start();
    while (library.DeviceOpen() && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    EXPECT_FALSE(library.DeviceOpen());
    library.WaveMixCloseSession(session);
}

TEST_F(StandIn, ActivationFailsWhenNoOutputCanBeOpened) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    const MixSessionHandle session = library.WaveMixConfigureInit(StereoConfig());
    EXPECT_NE(library.WaveMixActivate(session, true), MixOk);
    EXPECT_EQ(Load(session, 0.1), 0u);
    EXPECT_EQ(library.WaveMixCloseSession(session), MixOk);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_EVERYTHING), 0u);
}

} // namespace
} // namespace grelk
