#pragma once

#include "sound/mixer_library.h"

#include <map>
#include <memory>
#include <optional>

struct Mix_Chunk;

namespace grelk {

// The mixer library over SDL2_mixer, using SDL's audio subsystem only. One session at a time
// (SDL_mixer's output is one per process); it opens the output at 44.1 kHz with a buffer of
// about 10 ms. A wave is a chunk loaded from a WAV file; a channel is an SDL_mixer channel,
// allocated on demand and kept out of SDL_mixer's pool of free channels. A new sound on a busy
// channel replaces the one playing; sounds on different channels play together.
class SdlMixerLibrary final : public MixerLibrary {
public:
    SdlMixerLibrary() = default;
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
    std::uint16_t WaveMixFlushChannel(MixSessionHandle session, std::int16_t channel,
                                      std::uint32_t flags) override;
    std::uint16_t WaveMixFreeWave(MixSessionHandle session, MixWaveHandle wave) override;
    std::uint16_t WaveMixCloseSession(MixSessionHandle session) override;

    // About 10 ms at 44.1 kHz; SDL wants a power of two.
    static constexpr int BufferFrames = 512;
    static constexpr int OutputRate = 44100;

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    struct Session {
        MixSessionHandle Handle = 0;
        int Rate = 0;
        int Channels = 0;
        bool OutputOpen = false; // SDL's audio is initialised and Mix_OpenAudio succeeded once
        bool Active = false;
        int ReservedChannels = 0;
        std::map<MixWaveHandle, std::unique_ptr<Mix_Chunk, ChunkDeleter>> Waves;
    };

    // The session of that handle when it may use the output, else nullptr.
    Session* ActiveSession(MixSessionHandle handle);
    bool EnsureChannel(Session& owner, int channel);
    void HaltChunk(const Mix_Chunk* chunk);

    std::optional<Session> session;
    std::uint32_t lastHandle = 0;
};

} // namespace grelk
