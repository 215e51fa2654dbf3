#pragma once

#include "common/ports.h"

#include <string>
#include <utility>
#include <vector>

namespace grelk {

// Sounds whose start waits for a word. The game asks for its sounds as it starts, but opening
// the audio output and loading the waves costs more than all the rest of the start-up (far more
// where the sound system is slow to answer), and nothing is heard before the window is up. So
// the asks are kept, and handed on in order at Start(), or at once when a sound is played first.
class DeferredSounds final : public Sounds {
public:
    explicit DeferredSounds(Sounds& mixer) : target(mixer) {}

    // Kept until the start; until then it cannot fail.
    bool MixInit() override;
    void MixLoadWave(const std::string& file, int slot) override;
    void MixPlay(int slot, int loops) override;
    void MixCloseAll() override;
    void MixPlayPanned(int slot, int loops, int pan) override;
    void MixPlayTick(int distance, int side) override;

    // Hands on what was asked so far; from now on every call goes straight through.
    void Start();
    bool Started() const { return started; }

private:
    Sounds& target;
    bool started = false;
    bool initAsked = false;
    std::vector<std::pair<std::string, int>> waves;
};

} // namespace grelk
