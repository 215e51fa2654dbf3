/*
 * Gathers the sound lines of a system report: the linked SDL and SDL_mixer versions and a one-line
 * description of the open output, with fixed words translated in the SystemReport context.
 */
#include "sound/audio_report.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <QCoreApplication>

#include <string>

namespace grelk {

namespace {

// QT_TRANSLATE_NOOP at the call sites only marks the texts for extraction; the lookup happens here
// at run time.
std::string Words(const char* text) {
    return QCoreApplication::translate("SystemReport", text).toStdString();
}

std::string VersionText(const SDL_version& version) {
    return std::to_string(version.major) + "." + std::to_string(version.minor) + "." +
           std::to_string(version.patch);
}

// Mix_QuerySpec returns 0 when the mixer has no open device, so a started audio system with no
// open device also reports no output. The device name falls back to the translated default when
// SDL cannot name it, and SDL's string is copied before SDL_free.
std::string OutputText() {
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0 || Mix_QuerySpec(&rate, &format, &channels) == 0)
        return Words(QT_TRANSLATE_NOOP("SystemReport", "no audio output"));
    const char* driver = SDL_GetCurrentAudioDriver();
    std::string device = Words(QT_TRANSLATE_NOOP("SystemReport", "default device"));
    char* name = nullptr;
    SDL_AudioSpec output{};
    if (SDL_GetDefaultAudioInfo(&name, &output, 0) == 0 && name) {
        device = name;
        SDL_free(name);
    }
    return QCoreApplication::translate("SystemReport", "%1, %2, %3 Hz, %4 channels")
        .arg(driver ? QString::fromUtf8(driver)
                    : QCoreApplication::translate("SystemReport", "unknown driver"),
             QString::fromStdString(device), QString::number(rate), QString::number(channels))
        .toStdString();
}

} // namespace

std::vector<std::pair<std::string, std::string>> DescribeAudio() {
    SDL_version sdl{};
    SDL_GetVersion(&sdl);
    const SDL_version* mixer = Mix_Linked_Version();
    return {{"SDL", VersionText(sdl) + ", SDL_mixer " +
                        (mixer ? VersionText(*mixer)
                               : Words(QT_TRANSLATE_NOOP("SystemReport", "unknown")))},
            {Words(QT_TRANSLATE_NOOP("SystemReport", "Audio")), OutputText()}};
}

} // namespace grelk
