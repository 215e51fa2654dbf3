// Writes the game's five sounds and the position sounds' tick: make_sounds <folder>. Run it by
// hand and commit the files in data/sounds; the build only copies them.
#include "tools/sounds/wave_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <numbers>
#include <vector>

namespace {

using grelk::WaveData;

constexpr int Rate = 44100;
constexpr double TwoPi = 2 * std::numbers::pi;

// A smooth rise from 0 to 1 over `length` seconds: no corner, so no click.
double Ramp(double t, double length) {
    if (t <= 0) return 0;
    if (t >= length) return 1;
    return 0.5 - 0.5 * std::cos(std::numbers::pi * t / length);
}

struct Note {
    double Start = 0;                        // seconds into the sound
    double Length = 0;                       // seconds, release included
    std::function<double(double)> Frequency; // Hz at a time into the note
    std::vector<double> Harmonics;           // weight of partial 1, 2, 3, ...
    double Attack = 0.005;
    double Decay = 1.0; // time constant of the exponential fall, seconds
    double Release = 0.02;
    double Level = 1.0;
};

// Adds a note; the phase is integrated so that glides stay continuous.
void AddNote(std::vector<double>& mix, const Note& note) {
    const auto first = static_cast<std::size_t>(note.Start * Rate);
    const auto count = static_cast<std::size_t>(note.Length * Rate);
    if (mix.size() < first + count) mix.resize(first + count, 0.0);
    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / Rate;
        const double envelope = note.Level * Ramp(t, note.Attack) * std::exp(-t / note.Decay) *
                                Ramp(note.Length - t, note.Release);
        double value = 0;
        for (std::size_t h = 0; h < note.Harmonics.size(); ++h)
            value += note.Harmonics[h] * std::sin(phase * static_cast<double>(h + 1));
        mix[first + i] += envelope * value;
        phase += TwoPi * note.Frequency(t) / Rate;
        if (phase > TwoPi * 1000) phase = std::fmod(phase, TwoPi);
    }
}

std::function<double(double)> Steady(double hz) {
    return [hz](double) { return hz; };
}

// An exponential glide from one pitch to another over `length` seconds.
std::function<double(double)> Glide(double from, double to, double length) {
    return [=](double t) { return from * std::pow(to / from, std::min(t / length, 1.0)); };
}

// Scales to the given peak and fades the very ends, so every sound starts and stops at 0.
WaveData Finish(std::vector<double> mix, double peak) {
    double highest = 0;
    for (const double v : mix)
        highest = std::max(highest, std::abs(v));
    const double fade = 0.003;
    const double length = static_cast<double>(mix.size()) / Rate;
    WaveData wave;
    wave.Rate = Rate;
    wave.Channels = 1;
    for (std::size_t i = 0; i < mix.size(); ++i) {
        const double t = static_cast<double>(i) / Rate;
        const double v = mix[i] / highest * peak * Ramp(t, fade) * Ramp(length - t, fade);
        wave.Samples.push_back(static_cast<std::int16_t>(std::lround(v * 32767)));
    }
    return wave;
}

WaveData Move() {
    std::vector<double> mix;
    AddNote(mix, {.Length = 0.04,
                  .Frequency = Glide(1400, 700, 0.02),
                  .Harmonics = {1, 0.2},
                  .Attack = 0.001,
                  .Decay = 0.008,
                  .Release = 0.01});
    return Finish(std::move(mix), 0.3);
}

WaveData Death() {
    std::vector<double> mix;
    const auto fall = Glide(520, 90, 0.65);
    const auto wobble = [fall](double t) { return fall(t) * (1 + 0.02 * std::sin(TwoPi * 7 * t)); };
    AddNote(mix, {.Length = 0.7,
                  .Frequency = wobble,
                  .Harmonics = {1, 0.45, 0.2, 0.1},
                  .Attack = 0.01,
                  .Decay = 0.5,
                  .Release = 0.12});
    return Finish(std::move(mix), 0.6);
}

WaveData Zimble() {
    std::vector<double> mix;
    AddNote(mix, {.Length = 0.14,
                  .Frequency = Glide(1400, 2800, 0.09),
                  .Harmonics = {1, 0.25},
                  .Attack = 0.003,
                  .Decay = 0.06,
                  .Release = 0.03});
    return Finish(std::move(mix), 0.5);
}

WaveData Heart() {
    std::vector<double> mix;
    double start = 0;
    for (const double hz : {523.25, 659.26, 783.99, 1046.50}) {
        AddNote(mix, {.Start = start,
                      .Length = 0.35,
                      .Frequency = Steady(hz),
                      .Harmonics = {1, 0.35, 0.1},
                      .Attack = 0.004,
                      .Decay = 0.12,
                      .Release = 0.08});
        start += 0.075;
    }
    return Finish(std::move(mix), 0.55);
}

WaveData Level() {
    std::vector<double> mix;
    const std::vector<double> brass = {1, 0.6, 0.4, 0.25, 0.12};
    const struct {
        double start, length, hz;
    } notes[] = {{0.00, 0.12, 392.00}, {0.12, 0.12, 523.25}, {0.24, 0.12, 659.26},
                 {0.36, 0.55, 783.99}, {0.36, 0.55, 659.26}, {0.36, 0.55, 523.25}};
    for (const auto& n : notes)
        AddNote(mix, {.Start = n.start,
                      .Length = n.length,
                      .Frequency = Steady(n.hz),
                      .Harmonics = brass,
                      .Attack = 0.012,
                      .Decay = n.length > 0.2 ? 0.6 : 0.3,
                      .Release = n.length > 0.2 ? 0.2 : 0.03});
    return Finish(std::move(mix), 0.6);
}

// The position sounds' tick: short, soft and of one steady pitch, so the game can play it higher
// as the zimble nears and still be heard as the same tick.
WaveData Tick() {
    std::vector<double> mix;
    AddNote(mix, {.Length = 0.035,
                  .Frequency = Steady(880),
                  .Harmonics = {1, 0.15},
                  .Attack = 0.002,
                  .Decay = 0.012,
                  .Release = 0.01});
    return Finish(std::move(mix), 0.25);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sounds <folder>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const struct {
        const char* name;
        WaveData (*make)();
    } sounds[] = {{"move.wav", Move},   {"death.wav", Death}, {"zimble.wav", Zimble},
                  {"heart.wav", Heart}, {"level.wav", Level}, {"tick.wav", Tick}};
    for (const auto& sound : sounds) {
        if (!grelk::WriteWave(folder / sound.name, sound.make())) {
            std::fprintf(stderr, "make_sounds: cannot write %s\n",
                         (folder / sound.name).string().c_str());
            return 1;
        }
    }
    return 0;
}
