/*
 * Wraps one SDL game controller and turns its buttons and left stick into PadButton presses. Start
 * brings up SDL's controller subsystem with its event queue switched off and calls LookAgain,
 * which opens the first device SDL knows as a game controller. A change in the watched device
 * folder restarts the settle timer, which calls LookAgain up to three times. While a pad is open
 * and the window is active, the reader timer calls Read every PollInterval. Read compares the
 * buttons with `down` and the stick heading with `stick`, and emits Pressed only on a change into
 * pressed. Snapshot and Close keep those two in step with the pad, so input already held counts as
 * no press.
 */
#include "input/gamepad.h"

#ifndef SDL_MAIN_HANDLED
#error "SDL_MAIN_HANDLED must be defined wherever SDL is included"
#endif

#include <SDL.h>

#include <QFileSystemWatcher>
#include <QLoggingCategory>
#include <QTimer>

#include <cstdlib>

namespace grelk {

namespace {

// At QtWarningMsg the qCDebug lines below stay silent unless logging filter rules enable this
// category.
Q_LOGGING_CATEGORY(lcPad, "grelk.pad", QtWarningMsg)

constexpr std::array<std::pair<SDL_GameControllerButton, PadButton>, 7> Buttons{{
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::Up},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::Down},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::Left},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::Right},
    {SDL_CONTROLLER_BUTTON_A, PadButton::South},
    {SDL_CONTROLLER_BUTTON_B, PadButton::East},
    {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
}};
// Indexed by what StickHeading returns (0 up, 1 down, 2 left, 3 right), so the two must keep the
// same order.
constexpr PadButton StickHeadings[] = {PadButton::Up, PadButton::Down, PadButton::Left,
                                       PadButton::Right};
// A new device node is ready for SDL once udev has set it up: look again a few times, then
// rest.
constexpr int SettleDelaysMs[] = {100, 500, 2000};

} // namespace

// Both timers are created idle: reader is started only by UpdateReading, and settle only by the
// device-folder watcher.
Gamepad::Gamepad(QObject* parent) : QObject(parent) {
    reader = new QTimer(this);
    reader->setInterval(PollInterval);
    reader->setTimerType(Qt::PreciseTimer);
    connect(reader, &QTimer::timeout, this, &Gamepad::Read);
    settle = new QTimer(this);
    settle->setSingleShot(true);
    // After a folder change the looks come at 100, 600 and 2600 ms: each timeout looks, raises
    // settleTries to 1, 2, then 3, and the third stops the chain.
    connect(settle, &QTimer::timeout, this, [this] {
        LookAgain();
        if (++settleTries < static_cast<int>(std::size(SettleDelaysMs)))
            settle->start(SettleDelaysMs[settleTries]);
    });
}

// The pad is closed while SDL still runs; the subsystem is quit only if Start brought it up, so
// init and quit stay paired.
Gamepad::~Gamepad() {
    Close();
    if (started) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// A second call returns at once, so no second watcher or init is made.
bool Gamepad::Start(const QString& deviceFolder) {
    if (started) return true;
    // Needed because SDL_MAIN_HANDLED keeps SDL's own main out, as the #error guard requires.
    SDL_SetMainReady();
    // Else SDL takes SIGINT and SIGTERM from the game's orderly ending.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // On failure `started` stays false, so LookAgain and the destructor leave SDL alone.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        qCDebug(lcPad) << "no gamepads: SDL:" << SDL_GetError();
        return false;
    }
    started = true;
    qCDebug(lcPad) << "game controllers started";
    // The pad is read directly; nothing drains SDL's event queue, so nothing may fill it.
    SDL_JoystickEventState(SDL_IGNORE);
    SDL_GameControllerEventState(SDL_IGNORE);
    // With an empty folder there is no watcher, and a pad plugged in later is found only when
    // LookAgain is called from outside.
    if (!deviceFolder.isEmpty()) {
        watcher = new QFileSystemWatcher(this);
        // If the folder cannot be watched, nothing is connected, and plug-ins go unnoticed in the
        // same way.
        if (watcher->addPath(deviceFolder))
            connect(watcher, &QFileSystemWatcher::directoryChanged, this, [this] {
                settleTries = 0;
                settle->start(SettleDelaysMs[0]);
            });
    }
    LookAgain();
    return true;
}

// Snapshot runs before `active` is set, so buttons already held count as the baseline.
void Gamepad::SetActive(bool isActive) {
    // What is held as the window comes back is no press.
    if (isActive && !active) Snapshot();
    active = isActive;
    UpdateReading();
}

void Gamepad::LookAgain() {
    if (!started) return;
    // Asks SDL's drivers for pads plugged in or pulled out.
    SDL_GameControllerUpdate();
    // Clears whatever the update may have queued, since no one else empties SDL's queue.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    // A pulled-out pad is closed first, so the loop below can open another pad in the same call.
    if (pad != nullptr && !SDL_GameControllerGetAttached(pad)) {
        Close();
        Q_EMIT Lost();
    }
    if (pad == nullptr) {
        // Joysticks SDL has no controller mapping for are skipped; the first mapped index wins.
        for (int index = 0; index < SDL_NumJoysticks() && pad == nullptr; ++index)
            if (SDL_IsGameController(index)) pad = SDL_GameControllerOpen(index);
        if (pad != nullptr) {
            const char* padName = SDL_GameControllerName(pad);
            // Falls back to a fixed name, so Name is never empty while a pad is open.
            name = padName != nullptr ? QString::fromUtf8(padName) : QStringLiteral("Gamepad");
            // What is held as the pad comes is no press.
            Snapshot();
            qCDebug(lcPad) << "gamepad:" << name;
            Q_EMIT NameChanged(name);
        }
    }
    // Starts or stops the reader to match the pad and window state just found.
    UpdateReading();
}

QString Gamepad::Name() const {
    return name;
}

bool Gamepad::Reading() const {
    return reader->isActive();
}

void Gamepad::Rumble() {
    // Both motors run at 0xC000 on SDL's 0 to 0xFFFF scale, for 250 ms.
    if (pad != nullptr) SDL_GameControllerRumble(pad, 0xC000, 0xC000, 250);
}

// The reader runs only with a pad and an active window; calling stop on an idle timer does
// nothing.
void Gamepad::UpdateReading() {
    if (pad != nullptr && active) {
        if (!reader->isActive()) reader->start();
    } else {
        reader->stop();
    }
}

// Clears the saved buttons and stick, so a pad opened later starts from nothing, and tells
// listeners the name is now empty.
void Gamepad::Close() {
    if (pad == nullptr) return;
    SDL_GameControllerClose(pad);
    pad = nullptr;
    name.clear();
    down.fill(false);
    stick = -1;
    Q_EMIT NameChanged(name);
}

// Updates first, so the baseline is taken from current readings.
void Gamepad::Snapshot() {
    if (pad == nullptr) return;
    SDL_GameControllerUpdate();
    for (std::size_t i = 0; i < Buttons.size(); ++i)
        down[i] = SDL_GameControllerGetButton(pad, Buttons[i].first) != 0;
    stick = StickHeading(-1);
}

// Works as a hysteresis: with held -1 and reach 12000 it returns -1, but with held 0 (up) and
// reach 12000 it keeps 0; at reach 9000 it is back at -1. Needs an open pad.
int Gamepad::StickHeading(int held) const {
    const int x = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX);
    const int y = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY);
    const int reach = std::max(std::abs(x), std::abs(y));
    if (reach < StickRest || (held < 0 && reach < StickDeadZone)) return -1;
    if (reach < StickDeadZone) return held;
    // The axis pushed further decides; down is positive.
    if (std::abs(y) >= std::abs(x)) return y < 0 ? 0 : 1;
    return x < 0 ? 2 : 3;
}

void Gamepad::Read() {
    SDL_GameControllerUpdate();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    // Reached when the pad has gone: LookAgain closes it, emits Lost and may open another pad.
    if (pad == nullptr || !SDL_GameControllerGetAttached(pad)) {
        // Another pad may take its place.
        LookAgain();
        return;
    }
    // Readings taken while the window is inactive are dropped.
    if (!active) return;
    for (std::size_t i = 0; i < Buttons.size(); ++i) {
        const bool now = SDL_GameControllerGetButton(pad, Buttons[i].first) != 0;
        // Only the change from up to down counts, so a held button gives one press.
        const bool pressed = now && !down[i];
        down[i] = now;
        if (pressed) Q_EMIT Pressed(Buttons[i].second);
    }
    const int heading = StickHeading(stick);
    // A new heading counts as a press, even going straight from up to left; coming back to rest
    // (-1) does not.
    if (heading != stick && heading >= 0) Q_EMIT Pressed(StickHeadings[heading]);
    stick = heading;
}

} // namespace grelk
