#include "sound/deferred_sounds.h"

namespace grelk {

bool DeferredSounds::MixInit() {
    if (started) return target.MixInit();
    // A second start begins afresh, as the mixer's own does.
    initAsked = true;
    waves.clear();
    return true;
}

void DeferredSounds::MixLoadWave(const std::string& file, int slot) {
    if (started) return target.MixLoadWave(file, slot);
    waves.emplace_back(file, slot);
}

void DeferredSounds::MixPlay(int slot, int loops) {
    Start();
    target.MixPlay(slot, loops);
}

void DeferredSounds::MixPlayPanned(int slot, int loops, int pan) {
    Start();
    target.MixPlayPanned(slot, loops, pan);
}

void DeferredSounds::MixPlayTick(int distance, int side) {
    Start();
    target.MixPlayTick(distance, side);
}

void DeferredSounds::MixCloseAll() {
    if (started) return target.MixCloseAll();
    initAsked = false;
    waves.clear();
}

void DeferredSounds::Start() {
    if (started) return;
    started = true;
    if (initAsked) target.MixInit();
    for (const auto& [file, slot] : waves)
        target.MixLoadWave(file, slot);
    initAsked = false;
    waves.clear();
}

} // namespace grelk
