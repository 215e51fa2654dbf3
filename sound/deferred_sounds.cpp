/*
 * Wraps another Sounds so that the mixer start waits until Start or the first play, and each
 * wave's loading waits until its slot first plays; `waves` holds at most one pending file per
 * slot.
 */
#include "sound/deferred_sounds.h"

#include <algorithm>

namespace grelk {

bool DeferredSounds::MixInit() {
    // A second start begins afresh, as the mixer's own does.
    waves.clear();
    if (started) return target.MixInit();
    initAsked = true;
    return true;
}

void DeferredSounds::MixLoadWave(const std::string& file, int slot) {
    // A slot asked for again takes the later wave, as the mixer's own would.
    std::erase_if(waves, [slot](const auto& wave) { return wave.second == slot; });
    waves.emplace_back(file, slot);
}

// The file name is copied before erase, since erasing invalidates the iterator; callers run Start
// first, so the target is past its start.
void DeferredSounds::Load(int slot) {
    const auto wave =
        std::ranges::find_if(waves, [slot](const auto& each) { return each.second == slot; });
    if (wave == waves.end()) return;
    const std::string file = wave->first;
    waves.erase(wave);
    target.MixLoadWave(file, slot);
}

void DeferredSounds::MixPlay(int slot, int loops) {
    Start();
    Load(slot);
    target.MixPlay(slot, loops);
}

void DeferredSounds::MixPlayPanned(int slot, int loops, int pan) {
    Start();
    Load(slot);
    target.MixPlayPanned(slot, loops, pan);
}

void DeferredSounds::MixPlayTick(int distance, int side) {
    Start();
    Load(SoundTick);
    target.MixPlayTick(distance, side);
}

// Before the start, closing also drops the start still waiting, so a later Start opens nothing.
void DeferredSounds::MixCloseAll() {
    waves.clear();
    if (started) return target.MixCloseAll();
    initAsked = false;
}

void DeferredSounds::Start() {
    if (started) return;
    started = true;
    if (initAsked) target.MixInit();
    initAsked = false;
}

} // namespace grelk
