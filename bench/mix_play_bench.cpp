// MixPlay runs in the key handler and the movement step, so it must hand the sound over and
// return at once. Runs the real module on SDL's dummy driver, which mixes in real time on
// its own thread just as a sound card would.
#include "sound/sdl_mixer_library.h"
#include "sound/wavemix.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// A 16-bit mono WAV of a soft 440 Hz tone, as long as the game's longest sound.
std::filesystem::path WriteTone() {
    auto file = std::filesystem::temp_directory_path() /
                ("grelk_bench_" + std::to_string(getpid()) + ".wav");
    constexpr std::uint32_t rate = 44100, frames = rate;
    auto put = [](std::ofstream& out, std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    std::ofstream out(file, std::ios::binary);
    out << "RIFF";
    put(out, 36 + frames * 2, 4);
    out << "WAVEfmt ";
    put(out, 16, 4);
    put(out, 1, 2);
    put(out, 1, 2);
    put(out, rate, 4);
    put(out, rate * 2, 4);
    put(out, 2, 2);
    put(out, 16, 2);
    out << "data";
    put(out, frames * 2, 4);
    for (std::uint32_t i = 0; i < frames; ++i)
        put(out,
            static_cast<std::uint16_t>(
                static_cast<std::int16_t>(3000 * std::sin(2 * 3.14159265 * 440 * i / rate))),
            2);
    return file;
}

struct Module {
    Module() {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        if (!Mix.MixInit()) std::abort();
        for (int slot = 0; slot < 5; ++slot)
            Mix.MixLoadWave(Tone.string(), slot);
    }
    ~Module() {
        Mix.MixCloseAll();
        std::filesystem::remove(Tone);
    }
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;
    std::filesystem::path Tone = WriteTone();
    grelk::SdlMixerLibrary Library;
    grelk::WaveMix Mix{Library};
};

// Every call lands on a busy channel and replaces what it plays, as fast key presses do.
void BM_MixPlay(benchmark::State& state) {
    Module module;
    for (auto _ : state)
        module.Mix.MixPlay(grelk::SoundMove, 0);
}
BENCHMARK(BM_MixPlay)->Repetitions(9)->ReportAggregatesOnly(true);

// Different slots one after the other: the sounds of a zimble eaten on a key press.
void BM_MixPlayAcrossSlots(benchmark::State& state) {
    Module module;
    int slot = 0;
    for (auto _ : state) {
        module.Mix.MixPlay(slot, 0);
        slot = (slot + 1) % 5;
    }
}
BENCHMARK(BM_MixPlayAcrossSlots)->Repetitions(9)->ReportAggregatesOnly(true);

// The slowest single call while the output thread keeps mixing, beside the slowest pass of
// the same loop without the call: on a busy machine both include time the thread was not
// scheduled, so only the difference belongs to MixPlay.
template <bool Play> void BM_WorstCall(benchmark::State& state) {
    Module module;
    double worst = 0;
    long over1ms = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if constexpr (Play) module.Mix.MixPlay(grelk::SoundMove, 0);
        const std::chrono::duration<double, std::micro> took =
            std::chrono::steady_clock::now() - start;
        worst = std::max(worst, took.count());
        over1ms += took.count() > 1000 ? 1 : 0;
    }
    state.counters["worst_us"] = worst;
    state.counters["calls_over_1ms"] = static_cast<double>(over1ms);
}
BENCHMARK_TEMPLATE(BM_WorstCall, true)->Name("BM_MixPlayWorstCall")->MinTime(2.0);
BENCHMARK_TEMPLATE(BM_WorstCall, false)->Name("BM_ClockOnlyWorstPass")->MinTime(2.0);

} // namespace

BENCHMARK_MAIN();
