#include "sound/quiet_alsa.h"
#include "sound/sound_log.h"

#include <cstdarg>
#include <cstdio>
#include <dlfcn.h>

namespace grelk {

namespace {

// ALSA's error handler, as libasound declares it.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err,
                                  const char* format, ...);
using AlsaSetErrorHandler = int (*)(AlsaErrorHandler handler);

void LogAlsaError(const char* file, int line, const char* function, int, const char* format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    qCDebug(lcSound) << "ALSA" << file << line << function << text;
}

} // namespace

void QuietAlsa() {
    // The same library SDL loads by name; it stays loaded for the rest of the run.
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (alsa == nullptr) return;
    const auto setHandler =
        reinterpret_cast<AlsaSetErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (setHandler != nullptr) setHandler(LogAlsaError);
}

} // namespace grelk
