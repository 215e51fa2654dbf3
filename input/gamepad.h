#pragma once

#include "input/pad_button.h"

#include <QObject>
#include <QString>

#include <array>
#include <chrono>

class QFileSystemWatcher;
class QTimer;
// SDL's own name for its pad type, declared here so SDL stays out of this header.
struct _SDL_GameController; // NOLINT(bugprone-reserved-identifier)

namespace grelk {

// One gamepad through SDL's game controller API. Nothing of it runs until Start. SDL sees a
// pad only when asked, so the pad is looked for at the start, when the device folder changes
// and when the window is activated (LookAgain); with no pad, nothing here wakes the program.
// With a pad attached and the window active, the pad is read every PollInterval; a press is
// told once, the stick past its dead zone counts as one press of its heading.
class Gamepad : public QObject {
    Q_OBJECT
public:
    explicit Gamepad(QObject* parent = nullptr);
    ~Gamepad() override;
    Gamepad(const Gamepad&) = delete;
    Gamepad& operator=(const Gamepad&) = delete;

    // Starts SDL's game controller subsystem, its signal handlers left off (the game's own
    // ending handles SIGINT and SIGTERM), looks for a pad, and watches `deviceFolder` (empty:
    // none) for pads plugged in later. False when SDL cannot start it: no pad, ever.
    bool Start(const QString& deviceFolder = QStringLiteral("/dev/input"));
    // Input counts only while the game's window is active, and the pad is read only then.
    void SetActive(bool active);
    // Looks for a pad plugged in or pulled out since the last look.
    void LookAgain();
    // The pad in use, empty when there is none.
    QString Name() const;
    bool Reading() const;
    // A short rumble where the pad has one.
    void Rumble();

    // About 60 reads a second: a turn waits at most one frame of a 60 Hz screen.
    static constexpr std::chrono::milliseconds PollInterval{16};
    // The stick counts past this far out (of 32767), and is back once inside the second.
    static constexpr int StickDeadZone = 16000;
    static constexpr int StickRest = 10000;

Q_SIGNALS:
    void Pressed(grelk::PadButton button);
    // The pad in use was pulled out.
    void Lost();
    // A pad was found or lost: its name changed.
    void NameChanged(const QString& name);

private:
    void Read();
    void Close();
    void UpdateReading();
    // Takes what is held now as the state presses are told against.
    void Snapshot();
    // The stick's heading past the dead zone, or -1 at rest; `held` is the heading it had.
    int StickHeading(int held) const;

    bool started = false;
    bool active = false;
    _SDL_GameController* pad = nullptr;
    QString name;
    QTimer* reader = nullptr;
    QFileSystemWatcher* watcher = nullptr;
    QTimer* settle = nullptr;
    int settleTries = 0;
    std::array<bool, 7> down{};
    int stick = -1;
};

} // namespace grelk
