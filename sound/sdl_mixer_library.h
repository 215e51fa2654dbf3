#pragma once

#include "sound/mixer_library.h"

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QTimer;
struct Mix_Chunk;

namespace grelk {

// The mixer library over SDL2_mixer, using SDL's audio subsystem only. One session at a time
// (SDL_mixer's output is one per process); it opens the output at 44.1 kHz with a buffer of
// about 10 ms. A wave is a chunk loaded from a WAV file; a channel is an SDL_mixer channel,
// allocated on demand and kept out of SDL_mixer's pool of free channels. A new sound on a busy
// channel replaces the one playing; sounds on different channels play together.
//
// SDL's audio thread wakes every buffer to write silence to an open device, paused or not, so
// an active session keeps the device open only while it is held (the game moves) or a sound
// plays: a sound opens it, and once nothing holds it and the last sound has ended, it closes
// again. The loaded waves stay loaded throughout.
class SdlMixerLibrary final : public MixerLibrary {
public:
    SdlMixerLibrary();
    ~SdlMixerLibrary() override;
    SdlMixerLibrary(const SdlMixerLibrary&) = delete;
    SdlMixerLibrary& operator=(const SdlMixerLibrary&) = delete;

    MixSessionHandle WaveMixConfigureInit(const MIXCONFIG& config) override;
    // Activating takes the output; deactivating silences the session and refuses plays until
    // it is activated again. The output is given back by WaveMixCloseSession.
    std::uint16_t WaveMixActivate(MixSessionHandle session, bool activate) override;
    MixWaveHandle WaveMixOpenWave(MixSessionHandle session, const std::string& file,
                                  std::uint32_t instance, std::uint32_t flags) override;
    std::uint16_t WaveMixOpenChannel(MixSessionHandle session, std::int32_t channel,
                                     std::uint32_t flags) override;
    // Without MixPlayReplace a busy channel refuses the new sound: channels do not queue.
    std::uint16_t WaveMixPlay(const MIXPLAYPARAMS& params) override;
    // Panned by SDL_mixer's panning effect, which the channel drops when the sound ends or is
    // replaced; a pitch other than the wave's own plays a resampled copy, made at its first play
    // and kept with the wave.
    std::uint16_t WaveMixPlayPlaced(const MIXPLAYPARAMS& params, const MIXPLACE& place) override;
    std::uint16_t WaveMixFlushChannel(MixSessionHandle session, std::int16_t channel,
                                      std::uint32_t flags) override;
    std::uint16_t WaveMixFreeWave(MixSessionHandle session, MixWaveHandle wave) override;
    std::uint16_t WaveMixCloseSession(MixSessionHandle session) override;

    // Holding opens the device at once and keeps it open; letting go closes it after the last
    // sound, on a timer of the Qt event loop (without one, at the next ReleaseIdleOutput).
    void HoldOutput(bool hold);
    // Closes the device if nothing holds it and no sound is playing.
    void ReleaseIdleOutput();
    // Whether SDL's audio device is open now.
    bool DeviceOpen() const;
    // The loudness of everything played, 0 to 100 percent, heard at once. It is the mixer's
    // master volume, which stays as set when the device closes and opens again.
    void SetVolume(int percent);
    // Muted, nothing plays and nothing opens the device: an open one closes at once. Waves are
    // still loaded when asked, and every call answers as it would unmuted.
    void SetMuted(bool muted);

    // About 10 ms at 44.1 kHz; SDL wants a power of two.
    static constexpr int BufferFrames = 512;
    static constexpr int OutputRate = 44100;
    // Kept open this long after the last sound ends, so a burst of sounds opens it once.
    static constexpr std::chrono::milliseconds ReleaseDelay{250};

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    // A wave resampled to another pitch: the chunk plays from the samples held beside it.
    struct Pitched {
        std::vector<std::uint8_t> Samples;
        std::unique_ptr<Mix_Chunk, ChunkDeleter> Chunk;
    };
    struct Session {
        MixSessionHandle Handle = 0;
        int Rate = 0;
        int Channels = 0;
        bool OutputOpen = false; // the session owns SDL_mixer's output, its device open or not
        bool AudioUp = false;    // SDL's audio system is initialised
        bool DeviceOpen = false; // the device is open now
        bool Active = false;
        int AllocatedChannels = 0;
        int ReservedChannels = 0;
        // When the sounds started so far have all ended.
        std::chrono::steady_clock::time_point SoundsEnd;
        std::map<MixWaveHandle, std::unique_ptr<Mix_Chunk, ChunkDeleter>> Waves;
        // By wave and pitch in percent.
        std::map<std::pair<MixWaveHandle, int>, Pitched> PitchedWaves;
    };

    // The session of that handle when it may use the output, else nullptr.
    Session* ActiveSession(MixSessionHandle handle);
    std::uint16_t Play(const MIXPLAYPARAMS& params, const MIXPLACE* place);
    // The wave's chunk at `pitch` percent; the wave's own at 100, or when no copy can be made.
    Mix_Chunk* ChunkAt(Session& owner, MixWaveHandle wave, Mix_Chunk* own, int pitch);
    // Halts and drops the pitched copies of `wave`.
    void DropPitched(Session& owner, MixWaveHandle wave);
    bool EnsureChannel(Session& owner, int channel);
    void HaltChunk(const Mix_Chunk* chunk);
    bool OpenDevice(Session& owner);
    void CloseDevice(Session& owner);
    void QuitAudio(Session& owner);
    void ScheduleRelease();

    std::optional<Session> session;
    std::uint32_t lastHandle = 0;
    bool held = false;
    bool mute = false;
    std::unique_ptr<QTimer> releaseTimer;
};

} // namespace grelk
