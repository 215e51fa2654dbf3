// What reading a gamepad costs: the game's pad reader in an event loop of its own, with no pad,
// with SDL's virtual pad attached while the window is inactive, and attached while active.
// Prints the wake-ups (context switches of every thread) a second and the CPU used.
//
//   pad_reading none|inactive|active SECONDS
#include "input/gamepad.h"

#include <SDL.h>

#include <QCoreApplication>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

struct Usage {
    long switches = 0;
    double cpuSeconds = 0;
};

Usage Now() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return {usage.ru_nvcsw + usage.ru_nivcsw, seconds(usage.ru_utime) + seconds(usage.ru_stime)};
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: pad_reading none|inactive|active SECONDS\n");
        return 2;
    }
    const std::string mode = argv[1];
    const double seconds = std::atof(argv[2]);
    QCoreApplication app(argc, argv);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (mode != "none") {
        SDL_InitSubSystem(SDL_INIT_JOYSTICK);
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Virtual Pad";
        SDL_JoystickAttachVirtualEx(&desc);
    }
    grelk::Gamepad pad;
    pad.Start(QString());
    pad.SetActive(mode == "active");
    const Usage before = Now();
    QTimer::singleShot(static_cast<int>(seconds * 1000), &app, &QCoreApplication::quit);
    QCoreApplication::exec();
    const Usage after = Now();
    // The quitting timer itself is one wake-up.
    std::printf("%s: %.1f wake-ups/s, CPU %.2f %% of a core (pad \"%s\")\n", mode.c_str(),
                (after.switches - before.switches - 1) / seconds,
                100 * (after.cpuSeconds - before.cpuSeconds) / seconds,
                pad.Name().toUtf8().constData());
    return 0;
}
