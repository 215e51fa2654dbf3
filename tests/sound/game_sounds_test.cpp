/*
 * Checks the sound files shipped in data/sounds and how the game behaves when no audio output can
 * be opened. Each file is read with ReadWave and must be 44100 Hz, longer than 10 ms, at most one
 * second, start and end near zero, peak within set bounds, and differ from every other file.
 * CrossingRate compares the zero crossings of a file's first and last thirds to tell whether its
 * pitch rises or falls. The last test runs a real Game over SdlMixerLibrary with drivers that
 * fail, then expects no message, nothing on standard error and a worm that still moved.
 */
#include "sound/sdl_mixer_library.h"
#include "sound/wavemix.h"
#include "tests/support/fakes.h"
#include "tools/sounds/wave_file.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace grelk {
namespace {

// The five, and the position sounds' tick.
const char* const SoundFiles[] = {"move.wav",  "death.wav", "zimble.wav",
                                  "heart.wav", "level.wav", "tick.wav"};

// When GRELK_SOURCE_DIR is unset the path is relative to the current directory, so the tests then
// only find the sounds if they run from the source tree's root.
std::filesystem::path ShippedSounds() {
    const char* source = std::getenv("GRELK_SOURCE_DIR");
    return std::filesystem::path(source != nullptr ? source : ".") / "data" / "sounds";
}

// Zero crossings per second over a stretch of the sound: a rough pitch.
double CrossingRate(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to) {
    int crossings = 0;
    for (std::size_t i = from + 1; i < to; ++i)
        crossings += (samples[i - 1] < 0) != (samples[i] < 0) ? 1 : 0;
    // Each cycle of a tone crosses zero twice, so the result is twice its frequency. The two tests
    // only compare rates with each other, so that factor cancels out.
    return crossings * 44100.0 / static_cast<double>(to - from);
}

TEST(ShippedSounds, AreShortCleanAndDistinct) {
    std::vector<std::vector<std::int16_t>> seen;
    for (const char* name : SoundFiles) {
        const auto wave = ReadWave(ShippedSounds() / name);
        ASSERT_TRUE(wave) << name;
        EXPECT_EQ(wave->Rate, 44100) << name;
        const auto& s = wave->Samples;
        // 441 samples is 10 ms at 44100 Hz. The upper bound is one second of frames times the
        // channel count, because stereo samples are interleaved.
        ASSERT_GT(s.size(), 441u) << name;
        EXPECT_LE(s.size(), 44100u * static_cast<unsigned>(wave->Channels)) << name;
        // A sound that starts or stops away from zero clicks.
        EXPECT_LE(std::abs(s.front()), 64) << name;
        // The bound of 64 is checked on the first and last stored samples. In a stereo file these
        // are the first left and last right values.
        EXPECT_LE(std::abs(s.back()), 64) << name;
        int peak = 0;
        for (const std::int16_t v : s)
            peak = std::max(peak, std::abs(static_cast<int>(v)));
        // Peaks of 32000 or more count as clipping, and peaks of 3000 or less as too faint. Both
        // bounds are strict.
        EXPECT_LT(peak, 32000) << name << " clips";
        EXPECT_GT(peak, 3000) << name << " is too faint";
        for (const auto& other : seen)
            EXPECT_NE(other, s) << name;
        seen.push_back(s);
    }
}

TEST(ShippedSounds, DeathFallsWhileZimbleAndHeartRise) {
    const struct {
        const char* name;
        bool rises;
    } cases[] = {{"death.wav", false}, {"zimble.wav", true}, {"heart.wav", true}};
    for (const auto& c : cases) {
        const auto wave = ReadWave(ShippedSounds() / c.name);
        ASSERT_TRUE(wave) << c.name;
        const std::size_t n = wave->Samples.size();
        // The middle third is skipped, so a glide is judged by its two ends. Example: with n =
        // 9000, the early stretch is 0..3000 and the late stretch is 6000..9000.
        const double early = CrossingRate(wave->Samples, 0, n / 3);
        const double late = CrossingRate(wave->Samples, n * 2 / 3, n);
        EXPECT_EQ(late > early, c.rises) << c.name << ": " << early << " then " << late;
    }
}

TEST(GameSounds, WithNoAudioOutputTheGamePlaysSilentlyWithoutAMessage) {
    // An unknown driver fails inside SDL; ALSA on a machine without a sound card fails
    // after printing its own complaints unless they are kept off standard error.
    for (const char* driver : {"no-such-driver", "alsa"}) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        testing::RecordingScreen screen;
        testing::FakeTimer timer;
        testing::ScriptedRandom random;
        testing::MemoryScoreStore store;
        testing::TempFolder folder;
        folder.Write("01.lev", testing::OpenLevelText());
        for (const char* name : SoundFiles)
            std::filesystem::copy_file(ShippedSounds() / name, folder.Path() / name);
        SdlMixerLibrary library;
        WaveMix sounds(library);
        // The sound files are copied next to the level, so the game finds all six in the folder it
        // is given.
        Game game(screen, timer, sounds, random, store, folder.Path());

        ::testing::internal::CaptureStderr();
        // Standard error is captured from Init on, so anything printed while the output is being
        // opened counts against the test.
        game.Init();
        game.NewGame();
        game.KeyDown(testing::Key(32)); // Space starts the level
        for (int tick = 0; tick < 3; ++tick) {
            game.Tick();
            // Each tick is followed by a key press. The check below takes a HeadY other than 12 as
            // proof that the game kept running without sound.
            game.KeyDown(testing::Key(37));
        }
        game.Unload();
        const std::string errors = ::testing::internal::GetCapturedStderr();

        // The player must be shown no message about the missing audio output.
        EXPECT_TRUE(screen.Messages.empty()) << driver;
        EXPECT_EQ(errors, "") << driver;
        EXPECT_NE(game.Worm().HeadY, 12) << driver << ": the worm did not move";
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

} // namespace
} // namespace grelk
