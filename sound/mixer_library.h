#pragma once

#include <cstdint>
#include <string>

namespace grelk {

// The wave mixer library the sound module is written against: a session that owns the sound
// output, waves loaded from files, and numbered channels that play them. Handles are 32-bit;
// 0 is never a valid handle, and a call with session 0 is refused without effect.
using MixSessionHandle = std::uint32_t;
using MixWaveHandle = std::uint32_t;

// Output settings handed to WaveMixConfigureInit.
struct MIXCONFIG {
    std::uint16_t wSize = 0;         // size of the record as the library knows it (10)
    std::uint32_t dwFlags = 0;       // MixConfig… words below
    std::uint16_t wChannels = 0;     // 1 mono, 2 stereo
    std::uint16_t wSamplingRate = 0; // 0: the rate the flags choose
};

// One sound to start, handed to WaveMixPlay.
struct MIXPLAYPARAMS {
    std::uint16_t wSize = 0; // size of the record as the library knows it (24)
    MixSessionHandle hMixSession = 0;
    std::int32_t iChannel = 0;
    MixWaveHandle lpMixWave = 0;
    std::uint32_t hWndNotify = 0; // window told when the sound ends; 0 for none
    std::uint32_t dwFlags = 0;    // MixPlay… words below
    std::uint16_t wLoops = 0;     // times played again after the first; 0 plays once
};

// Beyond the WaveMix records, for the position sounds: where a sound is heard from.
struct MIXPLACE {
    std::int16_t iPan = 0;      // -100 wholly left, 0 in the middle, 100 wholly right
    std::uint16_t wPitch = 100; // percent of the wave's own pitch (and speed)
};

inline constexpr std::int16_t MixPanFull = 100;
// A pitch beyond these is no longer the same sound.
inline constexpr std::uint16_t MixLowestPitch = 25;
inline constexpr std::uint16_t MixHighestPitch = 400;

inline constexpr std::uint16_t MixConfigSize = 10;
inline constexpr std::uint16_t MixPlayParamsSize = 24;

// Upper word 1: output at 44.1 kHz with wChannels channels.
inline constexpr std::uint32_t MixConfig44kHz = 0x0001'0000;
// Start the sound at once rather than after what the channel has queued...
inline constexpr std::uint32_t MixPlayImmediate = 0x0001'0000;
// ...cutting off what the channel is playing.
inline constexpr std::uint32_t MixPlayReplace = 0x0004'0000;

// Results of the operations that report one: 0 is success.
inline constexpr std::uint16_t MixOk = 0;
inline constexpr std::uint16_t MixErrorInvalidSession = 1;
inline constexpr std::uint16_t MixErrorInvalidParameter = 2;
inline constexpr std::uint16_t MixErrorNoOutput = 3;

class MixerLibrary {
public:
    virtual ~MixerLibrary() = default;
    // A new session for the settings given; 0 when the settings are not understood.
    virtual MixSessionHandle WaveMixConfigureInit(const MIXCONFIG& config) = 0;
    // Takes (true) or releases (false) the sound output for the session.
    virtual std::uint16_t WaveMixActivate(MixSessionHandle session, bool activate) = 0;
    // Reads a wave file (path as single-byte text); 0 when it cannot be read.
    virtual MixWaveHandle WaveMixOpenWave(MixSessionHandle session, const std::string& file,
                                          std::uint32_t instance, std::uint32_t flags) = 0;
    virtual std::uint16_t WaveMixOpenChannel(MixSessionHandle session, std::int32_t channel,
                                             std::uint32_t flags) = 0;
    // Starts a wave on a channel and returns without waiting for it.
    virtual std::uint16_t WaveMixPlay(const MIXPLAYPARAMS& params) = 0;
    // As WaveMixPlay, heard from `place` for this play alone: a play without one is heard as
    // the wave is.
    virtual std::uint16_t WaveMixPlayPlaced(const MIXPLAYPARAMS& params, const MIXPLACE& place) = 0;
    // Stops the channel and drops what is queued on it.
    virtual std::uint16_t WaveMixFlushChannel(MixSessionHandle session, std::int16_t channel,
                                              std::uint32_t flags) = 0;
    virtual std::uint16_t WaveMixFreeWave(MixSessionHandle session, MixWaveHandle wave) = 0;
    // Releases the session with its waves, its channels and the output.
    virtual std::uint16_t WaveMixCloseSession(MixSessionHandle session) = 0;
};

} // namespace grelk
