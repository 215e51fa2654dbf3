// scripts/measure's check of the first sound after the game has closed its audio device:
//   first_sound play FOLDER [held]   plays 0.1 s at one level through the game's sound module,
//                                    the device closed before (or held open, to compare), and
//                                    prints how long the play call took
//   first_sound count RECORDING      counts the frames of that sound in a 16-bit stereo
//                                    recording of the output and how far they spread
#include "sound/sdl_mixer_library.h"
#include "sound/wavemix.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr std::int16_t Level = 8000;
constexpr int Frames = 4410;

void WriteLevelWave(const std::string& file) {
    std::vector<std::int16_t> samples(Frames, Level);
    const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::ofstream out(file, std::ios::binary);
    const auto put32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto put16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    put32(36 + bytes);
    out.write("WAVEfmt ", 8);
    put32(16);
    put16(1);
    put16(1);
    put32(44100);
    put32(44100 * 2);
    put16(2);
    put16(16);
    out.write("data", 4);
    put32(bytes);
    out.write(reinterpret_cast<const char*>(samples.data()), bytes);
}

int Play(const std::string& folder, bool held) {
    const std::string file = folder + "/level.wav";
    WriteLevelWave(file);
    grelk::SdlMixerLibrary library;
    grelk::WaveMix mix(library);
    if (!mix.MixInit()) {
        std::puts("no audio output");
        return 1;
    }
    mix.MixLoadWave(file, 0);
    library.HoldOutput(held);
    library.ReleaseIdleOutput();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const auto start = std::chrono::steady_clock::now();
    mix.MixPlay(0, 0);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    std::printf("%.1f\n", took.count());
    mix.MixCloseAll();
    return 0;
}

int Count(const std::string& recording) {
    std::ifstream in(recording, std::ios::binary);
    std::vector<std::int16_t> left;
    std::int16_t frame[2];
    while (in.read(reinterpret_cast<char*>(frame), sizeof frame))
        left.push_back(frame[0]);
    long first = -1, last = -1, heard = 0;
    for (std::size_t i = 0; i < left.size(); ++i) {
        if (left[i] == 0) continue;
        if (first < 0) first = static_cast<long>(i);
        last = static_cast<long>(i);
        if (std::abs(left[i] - Level) <= 1) ++heard;
    }
    std::printf("%ld of %d frames heard, over %ld frames\n", heard, Frames,
                first < 0 ? 0 : last - first + 1);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string what = argc > 2 ? argv[1] : "";
    if (what == "play") return Play(argv[2], argc > 3 && std::string(argv[3]) == "held");
    if (what == "count") return Count(argv[2]);
    std::fprintf(stderr, "usage: first_sound play FOLDER [held] | first_sound count RECORDING\n");
    return 2;
}
