#pragma once

#include "common/ports.h"
#include "sound/mixer_library.h"

#include <cstdint>
#include <string>
#include <vector>

namespace grelk {

// The game's sound module: slot n is a loaded wave and the mixer channel of the same number.
// Every failure is silent; with no session the game simply plays without sound.
class WaveMix final : public Sounds {
public:
    explicit WaveMix(MixerLibrary& mixerLibrary) : library(mixerLibrary) {}

    bool MixInit() override;
    void MixLoadWave(const std::string& file, int slot) override;
    void MixPlay(int slot, int loops) override;
    std::uint16_t MixFlush(int slot);
    void MixCloseAll() override;
    void MixPlayPanned(int slot, int loops, int pan) override;
    // The tick heard from the zimble's side, pitched higher the nearer it is.
    void MixPlayTick(int distance, int side) override;
    // The tick's pitch in percent: its own at FarthestTick cells or more, an octave up at one.
    static int TickPitch(int distance);
    static constexpr int FarthestTick = 19;
    static constexpr int TickPan = 80;

    // Channels are numbered in 16 bits, so slots stop there.
    static constexpr int HighestSlot = INT16_MAX;

private:
    // The play parameters of `slot`; false when it cannot be played.
    bool PlayParams(int slot, int loops, MIXPLAYPARAMS& params) const;

    MixerLibrary& library;
    MixSessionHandle MixSession = 0;
    // Grows to the highest slot loaded and never shrinks; 0 where nothing is loaded.
    std::vector<MixWaveHandle> MixWaves = {0};
};

} // namespace grelk
