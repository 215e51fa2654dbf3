/*
 * Drives one MixerLibrary session for the game: MixInit opens and activates it, MixLoadWave puts a
 * wave in a slot and opens the channel of the same number, and the play calls build parameters
 * from the slot and hand them to the library, placed by pan and pitch for the panned and tick
 * sounds. MixWaves maps each slot to its wave handle, and MixSession is 0 whenever no session is
 * open. MixCloseAll flushes and frees every loaded wave before closing the session.
 */
#include "sound/wavemix.h"

#include <algorithm>

namespace grelk {

bool WaveMix::MixInit() {
    // A second start would otherwise strand the first session with its waves and the output.
    MixCloseAll();
    // The working folder is left as it is: the waves are opened by absolute path, and a
    // changed folder would break paths the player typed on the command line.
    MixWaves.assign(1, 0);
    MIXCONFIG config;
    config.wSize = MixConfigSize;
    config.dwFlags = MixConfig44kHz;
    config.wChannels = 2;
    config.wSamplingRate = 0;
    MixSession = library.WaveMixConfigureInit(config);
    // A session that cannot be activated is closed at once and MixSession reset to 0, so later
    // plays are skipped.
    if (library.WaveMixActivate(MixSession, true) != MixOk) {
        library.WaveMixCloseSession(MixSession);
        MixSession = 0;
        return false;
    }
    return true;
}

void WaveMix::MixLoadWave(const std::string& file, int slot) {
    // Slots outside 0 to HighestSlot are ignored, so each channel number fits in 16 bits.
    if (slot < 0 || slot > HighestSlot) return;
    const auto index = static_cast<std::size_t>(slot);
    if (index >= MixWaves.size()) MixWaves.resize(index + 1, 0);
    // With no session the library refuses these calls, so the slot ends up empty.
    if (MixWaves[index] != 0) {
        // The old wave is stopped on its channel before it is freed.
        MixFlush(slot);
        library.WaveMixFreeWave(MixSession, MixWaves[index]);
    }
    MixWaves[index] = library.WaveMixOpenWave(MixSession, file, 0, 0);
    library.WaveMixOpenChannel(MixSession, slot, 0);
}

bool WaveMix::PlayParams(int slot, int loops, MIXPLAYPARAMS& params) const {
    if (slot < 0 || static_cast<std::size_t>(slot) >= MixWaves.size()) return false;
    if (MixSession == 0) return false;
    params.wSize = MixPlayParamsSize;
    params.hMixSession = MixSession;
    params.iChannel = slot;
    params.lpMixWave = MixWaves[static_cast<std::size_t>(slot)];
    params.hWndNotify = 0;
    params.wLoops = static_cast<std::uint16_t>(loops);
    // MixPlayReplace lets a new sound cut off the one still playing on the slot's channel.
    params.dwFlags = MixPlayImmediate | MixPlayReplace;
    return true;
}

void WaveMix::MixPlay(int slot, int loops) {
    MIXPLAYPARAMS params;
    if (PlayParams(slot, loops, params)) library.WaveMixPlay(params);
}

void WaveMix::MixPlayPanned(int slot, int loops, int pan) {
    MIXPLAYPARAMS params;
    if (!PlayParams(slot, loops, params)) return;
    MIXPLACE place;
    place.iPan = static_cast<std::int16_t>(std::clamp(pan, -PanFull, PanFull));
    library.WaveMixPlayPlaced(params, place);
}

int WaveMix::TickPitch(int distance) {
    // Distance is clamped to 1..19: at 1, nearness is 18 and the pitch 100 + 18*100/18 = 200; at
    // 19 or more it is 100.
    const int nearness = FarthestTick - std::clamp(distance, 1, FarthestTick);
    return 100 + nearness * 100 / (FarthestTick - 1);
}

void WaveMix::MixPlayTick(int distance, int side) {
    MIXPLAYPARAMS params;
    if (!PlayParams(SoundTick, 0, params)) return;
    MIXPLACE place;
    // Only the sign of side counts, giving a pan of -80, 0 or 80.
    place.iPan = static_cast<std::int16_t>(std::clamp(side, -1, 1) * TickPan);
    place.wPitch = static_cast<std::uint16_t>(TickPitch(distance));
    library.WaveMixPlayPlaced(params, place);
}

std::uint16_t WaveMix::MixFlush(int slot) {
    if (MixSession == 0) return MixErrorInvalidSession;
    if (slot < 0 || slot > HighestSlot) return MixErrorInvalidParameter;
    return library.WaveMixFlushChannel(MixSession, static_cast<std::int16_t>(slot), 0);
}

void WaveMix::MixCloseAll() {
    if (MixSession == 0) return;
    for (std::size_t i = 0; i < MixWaves.size(); ++i) {
        if (MixWaves[i] == 0) continue;
        MixFlush(static_cast<int>(i));
        library.WaveMixFreeWave(MixSession, MixWaves[i]);
    }
    library.WaveMixCloseSession(MixSession);
    MixSession = 0;
}

} // namespace grelk
