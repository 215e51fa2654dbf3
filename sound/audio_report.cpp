#include "sound/audio_report.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

namespace grelk {

namespace {

std::string VersionText(const SDL_version& version) {
    return std::to_string(version.major) + "." + std::to_string(version.minor) + "." +
           std::to_string(version.patch);
}

std::string OutputText() {
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0 || Mix_QuerySpec(&rate, &format, &channels) == 0)
        return "no audio output";
    const char* driver = SDL_GetCurrentAudioDriver();
    std::string device = "default device";
    char* name = nullptr;
    SDL_AudioSpec output{};
    if (SDL_GetDefaultAudioInfo(&name, &output, 0) == 0 && name) {
        device = name;
        SDL_free(name);
    }
    return std::string(driver ? driver : "unknown driver") + ", " + device + ", " +
           std::to_string(rate) + " Hz, " + std::to_string(channels) + " channels";
}

} // namespace

std::vector<std::pair<std::string, std::string>> DescribeAudio() {
    SDL_version sdl{};
    SDL_GetVersion(&sdl);
    const SDL_version* mixer = Mix_Linked_Version();
    return {{"SDL", VersionText(sdl) + ", SDL_mixer " + (mixer ? VersionText(*mixer) : "unknown")},
            {"Audio", OutputText()}};
}

} // namespace grelk
