#pragma once

#include "common/ports.h"

#include <string>
#include <utility>
#include <vector>

namespace grelk {

// Sounds whose start waits for a word, and each wave whose reading waits for its first play.
// The game asks for its sounds as it starts, but opening the audio output costs more than all
// the rest of the start-up (far more where the sound system is slow to answer), and nothing is
// heard before the window is up. So the start is kept, and handed on at Start(), or at once
// when a sound is played first. A wave is read and converted only when it first plays: a game
// left at its title keeps none of them in memory, and the shortest play reads only what it
// hears.
class DeferredSounds final : public Sounds {
public:
    explicit DeferredSounds(Sounds& mixer) : target(mixer) {}

    // Kept until the start; until then it cannot fail.
    bool MixInit() override;
    // Kept until the slot first plays.
    void MixLoadWave(const std::string& file, int slot) override;
    void MixPlay(int slot, int loops) override;
    void MixCloseAll() override;
    void MixPlayPanned(int slot, int loops, int pan) override;
    void MixPlayTick(int distance, int side) override;

    // Hands on the start; from now on every call but a wave's loading goes straight through.
    void Start();
    bool Started() const { return started; }

private:
    // Hands on the loading of `slot`'s wave, if one waits.
    void Load(int slot);

    Sounds& target;
    bool started = false;
    bool initAsked = false;
    // The waves asked for and not yet handed on, by slot.
    std::vector<std::pair<std::string, int>> waves;
};

} // namespace grelk
