#include "sound/sdl_mixer_library.h"

#include "files/file_descriptor.h"
#include "sound/quiet_alsa.h"
#include "sound/sound_log.h"

// Our own main() starts the program; SDL must not replace it.
#ifndef SDL_MAIN_HANDLED
#error "SDL_MAIN_HANDLED must be defined wherever SDL is included"
#endif

#include <SDL.h>
#include <SDL_mixer.h>

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace grelk {

namespace {
// SDL_mixer's output belongs to the whole process, whichever library object opened it.
bool OutputTaken = false;
// Channels are flushed by a 16-bit number; negative ones are refused, as SDL_mixer reads
// them as "every channel".
constexpr int HighestChannel = INT16_MAX;
// The game's sounds are a few seconds long; a file far larger is no sound of ours.
constexpr std::size_t MaxWaveBytes = 16 * 1024 * 1024;

// The bytes of a sound file, read the way level files are: a named pipe, a device or a folder
// is refused on what was opened (never waited on), and the size is bounded whatever the file
// system reports. Empty, with `why` set, when the file cannot be used.
std::optional<std::string> ReadWaveFile(const std::string& path, std::string& why) {
    const FileDescriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    const int fd = file.Get();
    if (fd < 0) {
        why = std::strerror(errno);
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        why = std::strerror(errno);
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        why = "not a file";
        return std::nullopt;
    }
    std::string bytes;
    std::array<char, 64 * 1024> chunk;
    for (;;) {
        const ssize_t got = ::read(fd, chunk.data(), chunk.size());
        if (got < 0) {
            if (errno == EINTR) continue;
            why = std::strerror(errno);
            return std::nullopt;
        }
        if (got == 0) return bytes;
        if (static_cast<std::size_t>(got) > MaxWaveBytes - bytes.size()) {
            why = "larger than " + std::to_string(MaxWaveBytes / (1024 * 1024)) + " MB";
            return std::nullopt;
        }
        bytes.append(chunk.data(), static_cast<std::size_t>(got));
    }
}
} // namespace

void SdlMixerLibrary::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

SdlMixerLibrary::SdlMixerLibrary() = default;

SdlMixerLibrary::~SdlMixerLibrary() {
    if (session) WaveMixCloseSession(session->Handle);
}

MixSessionHandle SdlMixerLibrary::WaveMixConfigureInit(const MIXCONFIG& config) {
    if (session || config.wSize != MixConfigSize) return 0;
    if (config.wChannels != 1 && config.wChannels != 2) return 0;
    int rate = config.wSamplingRate;
    if (rate == 0 && (config.dwFlags & 0xFFFF'0000u) == MixConfig44kHz) rate = OutputRate;
    if (rate == 0) return 0;
    // Assigned, not emplaced: clang decides whether a nested class can be built from nothing
    // before the enclosing class is complete, and then refuses std::optional::emplace().
    session = Session{};
    session->Handle = ++lastHandle;
    session->Rate = rate;
    session->Channels = config.wChannels;
    return session->Handle;
}

std::uint16_t SdlMixerLibrary::WaveMixActivate(MixSessionHandle handle, bool activate) {
    if (handle == 0 || !session || session->Handle != handle) return MixErrorInvalidSession;
    if (!activate) {
        if (session->Active && session->DeviceOpen) Mix_HaltChannel(-1);
        session->Active = false;
        ScheduleRelease();
        return MixOk;
    }
    if (session->OutputOpen) {
        session->Active = true;
        if (held && !mute) OpenDevice(*session);
        return MixOk;
    }
    if (OutputTaken) return MixErrorNoOutput;
    if (!OpenDevice(*session)) return MixErrorNoOutput;
    qCDebug(lcSound) << "audio output through" << SDL_GetCurrentAudioDriver();
    OutputTaken = true;
    session->OutputOpen = true;
    session->Active = true;
    ScheduleRelease();
    return MixOk;
}

bool SdlMixerLibrary::OpenDevice(Session& owner) {
    if (owner.DeviceOpen) return true;
    if (!owner.AudioUp) {
        SDL_SetMainReady();
        // SDL would otherwise catch SIGINT and SIGTERM, and Ctrl+C or kill would no longer end
        // the game.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        QuietAlsa();
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            qCDebug(lcSound) << "no sound: SDL audio:" << SDL_GetError();
            return false;
        }
        owner.AudioUp = true;
    }
    if (Mix_OpenAudioDevice(owner.Rate, AUDIO_S16SYS, owner.Channels, BufferFrames, nullptr, 0) !=
        0) {
        qCDebug(lcSound) << "no sound: no audio output:" << SDL_GetError();
        if (!owner.OutputOpen) QuitAudio(owner);
        return false;
    }
    owner.DeviceOpen = true;
    // A reopened mixer starts with its default channels: give back the ones we numbered.
    if (owner.AllocatedChannels > Mix_AllocateChannels(-1))
        Mix_AllocateChannels(owner.AllocatedChannels);
    owner.AllocatedChannels = Mix_AllocateChannels(-1);
    // Only channels we open by number exist as reserved ones, so SDL_mixer never hands one of
    // them out as a free channel.
    owner.ReservedChannels = Mix_ReserveChannels(owner.ReservedChannels);
    return true;
}

void SdlMixerLibrary::CloseDevice(Session& owner) {
    if (!owner.DeviceOpen) return;
    Mix_HaltChannel(-1);
    // Mix_OpenAudio counts opens: one close for our one open.
    Mix_CloseAudio();
    owner.DeviceOpen = false;
    // SDL's audio system stays up for a quick reopen where it sleeps without a device; ALSA's
    // looks for new sound cards ten times a second, so it goes too.
    const char* driver = SDL_GetCurrentAudioDriver();
    if (driver != nullptr && std::string_view(driver) == "alsa") QuitAudio(owner);
}

void SdlMixerLibrary::QuitAudio(Session& owner) {
    if (!owner.AudioUp) return;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    owner.AudioUp = false;
}

void SdlMixerLibrary::SetVolume(int percent) {
    const int volume = std::clamp(percent, 0, 100);
    // Rounded to the nearest of the mixer's 129 steps.
    Mix_MasterVolume((volume * MIX_MAX_VOLUME + 50) / 100);
}

void SdlMixerLibrary::SetMuted(bool muted) {
    if (muted == mute) return;
    mute = muted;
    if (!session || !session->Active) return;
    if (mute) {
        if (releaseTimer) releaseTimer->stop();
        CloseDevice(*session);
    } else if (held) {
        OpenDevice(*session);
    }
}

void SdlMixerLibrary::HoldOutput(bool hold) {
    if (hold == held) return;
    held = hold;
    if (!session || !session->Active || mute) return;
    if (hold) {
        if (releaseTimer) releaseTimer->stop();
        OpenDevice(*session);
    } else {
        ScheduleRelease();
    }
}

void SdlMixerLibrary::ScheduleRelease() {
    if (!session || !session->DeviceOpen || (held && !mute && session->Active)) return;
    if (QCoreApplication::instance() == nullptr) return;
    if (!releaseTimer) {
        releaseTimer = std::make_unique<QTimer>();
        releaseTimer->setSingleShot(true);
        releaseTimer->callOnTimeout([this] { ReleaseIdleOutput(); });
    }
    const auto untilSoundsEnd = std::chrono::duration_cast<std::chrono::milliseconds>(
        session->SoundsEnd - std::chrono::steady_clock::now());
    releaseTimer->start(std::max(untilSoundsEnd, std::chrono::milliseconds(0)) + ReleaseDelay);
}

void SdlMixerLibrary::ReleaseIdleOutput() {
    if (!session || !session->DeviceOpen || (held && !mute && session->Active)) return;
    // A sound still playing (the end is reckoned, the mixer knows) keeps the device open.
    if (Mix_Playing(-1) > 0) {
        ScheduleRelease();
        return;
    }
    CloseDevice(*session);
}

bool SdlMixerLibrary::DeviceOpen() const {
    return session && session->DeviceOpen;
}

SdlMixerLibrary::Session* SdlMixerLibrary::ActiveSession(MixSessionHandle handle) {
    if (handle == 0 || !session || session->Handle != handle || !session->Active) return nullptr;
    return &*session;
}

MixWaveHandle SdlMixerLibrary::WaveMixOpenWave(MixSessionHandle handle, const std::string& file,
                                               std::uint32_t, std::uint32_t) {
    Session* owner = ActiveSession(handle);
    // Loading converts the wave to the device's format, so it needs the device open.
    if (owner == nullptr || !OpenDevice(*owner)) return 0;
    std::string why;
    const std::optional<std::string> bytes = ReadWaveFile(file, why);
    std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk;
    if (bytes) {
        chunk.reset(
            Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1));
        if (!chunk) why = SDL_GetError();
    }
    // SDL converts through 32-bit floats and leaves the sound in a buffer twice the size it
    // ends at: give back the rest. The chunk keeps owning the buffer, freed with SDL_free.
    if (chunk && chunk->allocated != 0 && chunk->alen > 0) {
        if (void* exact = SDL_realloc(chunk->abuf, chunk->alen); exact != nullptr)
            chunk->abuf = static_cast<Uint8*>(exact);
    }
    ScheduleRelease();
    if (!chunk) {
        // The sound stays silent; the game goes on.
        qCWarning(lcSound) << "no sound from" << file.c_str() << ":" << why.c_str();
        return 0;
    }
    const MixWaveHandle wave = ++lastHandle;
    owner->Waves.emplace(wave, std::move(chunk));
    return wave;
}

bool SdlMixerLibrary::EnsureChannel(Session& owner, int channel) {
    if (channel < 0 || channel > HighestChannel) return false;
    // SDL_mixer silently plays nothing on a channel number it has not allocated.
    if (channel >= Mix_AllocateChannels(-1) && Mix_AllocateChannels(channel + 1) <= channel)
        return false;
    owner.AllocatedChannels = Mix_AllocateChannels(-1);
    if (channel >= owner.ReservedChannels)
        owner.ReservedChannels = Mix_ReserveChannels(channel + 1);
    return channel < owner.ReservedChannels;
}

std::uint16_t SdlMixerLibrary::WaveMixOpenChannel(MixSessionHandle handle, std::int32_t channel,
                                                  std::uint32_t) {
    Session* owner = ActiveSession(handle);
    if (owner == nullptr) return MixErrorInvalidSession;
    if (!OpenDevice(*owner)) return MixErrorNoOutput;
    const bool opened = EnsureChannel(*owner, channel);
    ScheduleRelease();
    return opened ? MixOk : MixErrorInvalidParameter;
}

std::uint16_t SdlMixerLibrary::WaveMixPlay(const MIXPLAYPARAMS& params) {
    return Play(params, nullptr);
}

std::uint16_t SdlMixerLibrary::WaveMixPlayPlaced(const MIXPLAYPARAMS& params,
                                                 const MIXPLACE& place) {
    if (place.iPan < -MixPanFull || place.iPan > MixPanFull || place.wPitch < MixLowestPitch ||
        place.wPitch > MixHighestPitch)
        return MixErrorInvalidParameter;
    return Play(params, &place);
}

Mix_Chunk* SdlMixerLibrary::ChunkAt(Session& owner, MixWaveHandle wave, Mix_Chunk* own, int pitch) {
    if (pitch == 100) return own;
    const auto key = std::make_pair(wave, pitch);
    if (const auto found = owner.PitchedWaves.find(key); found != owner.PitchedWaves.end())
        return found->second.Chunk.get();
    // The chunk holds the device's format: 16-bit frames of `Channels` samples. Each frame of
    // the copy is read from between two of the wave's, so the copy is shorter as it is higher.
    const auto channels = static_cast<std::size_t>(owner.Channels);
    const std::size_t frames = own->alen / (2 * channels);
    const std::size_t copyFrames = frames * 100 / static_cast<std::size_t>(pitch);
    if (copyFrames < 2) return own;
    std::vector<std::int16_t> from(frames * channels);
    std::memcpy(from.data(), own->abuf, from.size() * 2);
    std::vector<std::int16_t> to(copyFrames * channels);
    for (std::size_t frame = 0; frame < copyFrames; ++frame) {
        const double at = static_cast<double>(frame) * pitch / 100.0;
        const auto first = std::min(static_cast<std::size_t>(at), frames - 1);
        const std::size_t second = std::min(first + 1, frames - 1);
        const double weight = at - static_cast<double>(first);
        for (std::size_t c = 0; c < channels; ++c)
            to[frame * channels + c] = static_cast<std::int16_t>(std::lround(
                from[first * channels + c] * (1 - weight) + from[second * channels + c] * weight));
    }
    Pitched copy;
    copy.Samples.resize(to.size() * 2);
    std::memcpy(copy.Samples.data(), to.data(), copy.Samples.size());
    copy.Chunk.reset(
        Mix_QuickLoad_RAW(copy.Samples.data(), static_cast<Uint32>(copy.Samples.size())));
    if (!copy.Chunk) return own;
    copy.Chunk->volume = own->volume;
    return owner.PitchedWaves.emplace(key, std::move(copy)).first->second.Chunk.get();
}

void SdlMixerLibrary::DropPitched(Session& owner, MixWaveHandle wave) {
    for (auto it = owner.PitchedWaves.begin(); it != owner.PitchedWaves.end();) {
        if (it->first.first != wave) {
            ++it;
            continue;
        }
        if (owner.DeviceOpen) HaltChunk(it->second.Chunk.get());
        it = owner.PitchedWaves.erase(it);
    }
}

std::uint16_t SdlMixerLibrary::Play(const MIXPLAYPARAMS& params, const MIXPLACE* place) {
    if (params.wSize != MixPlayParamsSize) return MixErrorInvalidParameter;
    Session* owner = ActiveSession(params.hMixSession);
    if (owner == nullptr) return MixErrorInvalidSession;
    const auto wave = owner->Waves.find(params.lpMixWave);
    if (wave == owner->Waves.end()) return MixErrorInvalidParameter;
    // Muted, the sound is played to no one: the device stays closed.
    if (mute)
        return params.iChannel >= 0 && params.iChannel <= HighestChannel ? MixOk
                                                                         : MixErrorInvalidParameter;
    // The device opens here when nothing held it: the sound starts with its first buffer.
    if (!OpenDevice(*owner)) return MixErrorNoOutput;
    Mix_Chunk* chunk = wave->second.get();
    if (place != nullptr) chunk = ChunkAt(*owner, wave->first, chunk, place->wPitch);
    const bool ready =
        EnsureChannel(*owner, params.iChannel) &&
        ((params.dwFlags & MixPlayReplace) != 0 || Mix_Playing(params.iChannel) == 0);
    if (ready && place != nullptr && place->iPan != 0) {
        // A new sound on a busy channel drops the channel's effects, so the one playing is
        // stopped first and the new one starts with its panning already in place.
        Mix_HaltChannel(params.iChannel);
        const int pan = place->iPan;
        const auto side = [](int away) {
            return static_cast<Uint8>(255 * (MixPanFull - away) / MixPanFull);
        };
        Mix_SetPanning(params.iChannel, side(std::max(pan, 0)), side(std::max(-pan, 0)));
    }
    // Mixing runs on SDL's audio thread: playing only hands the chunk over and returns.
    const bool played = ready && Mix_PlayChannel(params.iChannel, chunk, params.wLoops) >= 0;
    if (played) {
        const double bytesPerSecond = owner->Rate * owner->Channels * 2.0;
        const auto length =
            std::chrono::duration<double>(chunk->alen / bytesPerSecond * (params.wLoops + 1.0));
        owner->SoundsEnd =
            std::max(owner->SoundsEnd,
                     std::chrono::steady_clock::now() +
                         std::chrono::duration_cast<std::chrono::steady_clock::duration>(length));
    }
    ScheduleRelease();
    return played ? MixOk : MixErrorInvalidParameter;
}

std::uint16_t SdlMixerLibrary::WaveMixFlushChannel(MixSessionHandle handle, std::int16_t channel,
                                                   std::uint32_t) {
    Session* owner = ActiveSession(handle);
    if (owner == nullptr) return MixErrorInvalidSession;
    if (channel < 0) return MixErrorInvalidParameter;
    // A closed device plays nothing, so there is nothing to stop.
    if (owner->DeviceOpen && channel < Mix_AllocateChannels(-1)) Mix_HaltChannel(channel);
    return MixOk;
}

void SdlMixerLibrary::HaltChunk(const Mix_Chunk* chunk) {
    const int channels = Mix_AllocateChannels(-1);
    for (int channel = 0; channel < channels; ++channel)
        if (Mix_GetChunk(channel) == chunk) Mix_HaltChannel(channel);
}

std::uint16_t SdlMixerLibrary::WaveMixFreeWave(MixSessionHandle handle, MixWaveHandle wave) {
    // An inactive session still owns its waves and may free them.
    if (handle == 0 || !session || session->Handle != handle) return MixErrorInvalidSession;
    const auto found = session->Waves.find(wave);
    if (found == session->Waves.end()) return MixErrorInvalidParameter;
    // Never let the audio thread read a chunk that is gone.
    DropPitched(*session, wave);
    if (session->DeviceOpen) HaltChunk(found->second.get());
    session->Waves.erase(found);
    return MixOk;
}

std::uint16_t SdlMixerLibrary::WaveMixCloseSession(MixSessionHandle handle) {
    if (handle == 0 || !session || session->Handle != handle) return MixErrorInvalidSession;
    if (releaseTimer) releaseTimer->stop();
    if (session->OutputOpen) {
        if (session->DeviceOpen) {
            Mix_HaltChannel(-1);
            session->PitchedWaves.clear();
            session->Waves.clear();
            Mix_ReserveChannels(0);
        }
        session->PitchedWaves.clear();
        session->Waves.clear();
        CloseDevice(*session);
        QuitAudio(*session);
        OutputTaken = false;
    }
    session.reset();
    return MixOk;
}

} // namespace grelk
