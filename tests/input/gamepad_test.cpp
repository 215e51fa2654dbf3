/*
 * Drives Gamepad against a game controller that SDL simulates in the same process, with the pad's
 * signals wired to the window's PadKeys, and checks what reaches the game. VirtualPad attaches,
 * sets and detaches the simulated controller, while the Pad fixture holds the game's own timer so
 * that each test calls Tick itself. Polling happens on Qt timers, so the tests wait in Qt's event
 * loop (LetThePadBeRead, qWaitFor) for the pad to be read. The tests cover reading only while the
 * window is active, the button and stick mapping, a pad pulled out mid-game, dialog navigation and
 * a machine with no pad.
 */
#include "app/game_assembly.h"
#include "input/gamepad.h"
#include "tests/support/fakes.h"
#include "tests/support/game_window.h"
#include "ui/main_window.h"
#include "ui/pad_keys.h"
#include "ui/play_field.h"

#include <SDL.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <csignal>
#include <vector>

namespace grelk {
namespace {

// A pad of SDL's own, attached and driven in-process; it is a game controller with the
// standard buttons and axes.
class VirtualPad {
public:
    VirtualPad() {
        // Set before SDL starts its controller subsystem so that SDL installs no signal handlers;
        // the first Pad test checks that SIGTERM is left alone.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        EXPECT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        // Zero-initialised, then given every standard axis and button so that SDL treats it as a
        // full game controller.
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Virtual Test Pad";
        index = SDL_JoystickAttachVirtualEx(&desc);
        EXPECT_GE(index, 0) << SDL_GetError();
        joystick = SDL_JoystickOpen(index);
        EXPECT_NE(joystick, nullptr) << SDL_GetError();
    }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;
    // Detach checks for a null joystick, so a pad already pulled out by a test is not detached
    // twice.
    ~VirtualPad() {
        Detach();
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    void Button(SDL_GameControllerButton button, bool down) {
        SDL_JoystickSetVirtualButton(joystick, button, down ? 1 : 0);
    }
    void Axis(SDL_GameControllerAxis axis, int value) {
        // Callers stay within plus or minus 32767, so the value fits the Sint16 that SDL takes.
        SDL_JoystickSetVirtualAxis(joystick, axis, static_cast<Sint16>(value));
    }
    void Detach() {
        if (joystick == nullptr) return;
        // The joystick handle is closed before the virtual device is detached, and nulled to mark
        // the pad as gone.
        SDL_JoystickClose(joystick);
        joystick = nullptr;
        SDL_JoystickDetachVirtual(index);
    }

private:
    int index = -1;
    SDL_Joystick* joystick = nullptr;
};

// Waits until the pad has been read a few times more.
void LetThePadBeRead(const Gamepad& pad) {
    QElapsedTimer since;
    since.start();
    // qWaitFor keeps processing events, so the pad's poll timer runs while this waits four poll
    // intervals.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return since.elapsed() > 4 * Gamepad::PollInterval.count(); }));
    EXPECT_TRUE(pad.Reading());
}

struct Pad : ::testing::Test, testing::GameWindow {
    Pad() {
        Activate();
        // The test takes each step itself: on a loaded machine the waits for the pad to be read
        // can outlast a step of the game's own timer, which would move the worm once more.
        dynamic_cast<QtGameTimer&>(assembly.Timer()).Hold(true);
        // PadKeys receives every press and the loss of the pad; the third connection also records
        // each press, in order, for the stick test.
        QObject::connect(&pad, &Gamepad::Pressed, keys, &PadKeys::Press);
        QObject::connect(&pad, &Gamepad::Lost, keys, &PadKeys::PadLost);
        QObject::connect(&pad, &Gamepad::Pressed, &window,
                         [this](PadButton button) { pressed.push_back(button); });
    }
    // The pad is read between press and release, so one poll sees the button down and a later one
    // sees it up.
    void Tap(SDL_GameControllerButton button) {
        virtualPad.Button(button, true);
        LetThePadBeRead(pad);
        virtualPad.Button(button, false);
        LetThePadBeRead(pad);
    }

    PadKeys* keys = new PadKeys(window);
    // Declared before pad, so the simulated controller is attached before Gamepad is built and is
    // torn down after it.
    VirtualPad virtualPad;
    Gamepad pad;
    std::vector<PadButton> pressed;
};

TEST_F(Pad, APadAttachedBeforeTheStartIsFoundAtOnceAndReadOnlyWhileTheWindowIsActive) {
    struct sigaction before {};
    // The SIGTERM handler is read before and after Start to show that Start does not replace it.
    sigaction(SIGTERM, nullptr, &before);
    ASSERT_TRUE(pad.Start(QString()));
    struct sigaction after {};
    sigaction(SIGTERM, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler) << "SDL took SIGTERM from the game";
    EXPECT_EQ(pad.Name(), QStringLiteral("Virtual Test Pad"));
    // A started pad is only read once the window is marked active.
    EXPECT_FALSE(pad.Reading());
    pad.SetActive(true);
    EXPECT_TRUE(pad.Reading());
    pad.SetActive(false);
    EXPECT_FALSE(pad.Reading());
}

TEST_F(Pad, TheDPadSteersForTheNextStepAndAIsSpace) {
    ASSERT_TRUE(pad.Start(QString()));
    pad.SetActive(true);
    QTest::mouseClick(window.findChild<QToolButton*>(QStringLiteral("New Game")), Qt::LeftButton);
    // The game timer is held, so the test ticks once to move the game on after New Game.
    TheGame().Tick();
    Tap(SDL_CONTROLLER_BUTTON_A);
    EXPECT_TRUE(TheGame().Playing());
    TheGame().Tick();
    ASSERT_EQ(TheGame().Phase(), GamePhase::Running);
    // Taken while running, so one tick after the left tap must leave the head exactly one column
    // further left.
    const int x = TheGame().Worm().HeadX;
    Tap(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    TheGame().Tick();
    EXPECT_EQ(TheGame().Worm().Heading, Heading::Left);
    EXPECT_EQ(TheGame().Worm().HeadX, x - 1);
    // Start pauses and resumes as the Pause button does; Back does nothing.
    Tap(SDL_CONTROLLER_BUTTON_START);
    EXPECT_EQ(TheGame().Phase(), GamePhase::Paused);
    Tap(SDL_CONTROLLER_BUTTON_BACK);
    EXPECT_EQ(TheGame().Phase(), GamePhase::Paused);
    Tap(SDL_CONTROLLER_BUTTON_START);
    EXPECT_EQ(TheGame().Phase(), GamePhase::Running);
}

TEST_F(Pad, TheStickPastItsDeadZoneIsOneTurnPerPush) {
    ASSERT_TRUE(pad.Start(QString()));
    pad.SetActive(true);
    const struct {
        int x, y;
        std::vector<PadButton> told; // all told so far
    } moves[] = {
        {Gamepad::StickDeadZone - 1000, 0, {}},
        {-32767, 0, {PadButton::Left}},
        {-32767, 0, {PadButton::Left}},
        // Eased off, but not back to rest: still the same push.
        {-(Gamepad::StickRest + 1000), 0, {PadButton::Left}},
        {-32767, 0, {PadButton::Left}},
        {0, 0, {PadButton::Left}},
        {-32767, 0, {PadButton::Left, PadButton::Left}},
        // Rolled round to another heading without resting: a new turn.
        {-2000, -32767, {PadButton::Left, PadButton::Left, PadButton::Up}},
        {0, 32767, {PadButton::Left, PadButton::Left, PadButton::Up, PadButton::Down}},
    };
    // Each row sets both stick axes and waits for a read; the expected list is everything pressed
    // so far, so a row that adds nothing shows that no press was made. A push counts once past
    // StickDeadZone, and the same heading counts again only after the stick returns below
    // StickRest. Worked through: the first full left push gives Left, easing to StickRest+1000
    // keeps the same push, rest and then a push again give a second Left, and rolling to full up
    // and then full down adds Up and then Down.
    for (const auto& m : moves) {
        virtualPad.Axis(SDL_CONTROLLER_AXIS_LEFTX, m.x);
        virtualPad.Axis(SDL_CONTROLLER_AXIS_LEFTY, m.y);
        LetThePadBeRead(pad);
        EXPECT_EQ(pressed, m.told) << m.x << "," << m.y;
    }
}

TEST_F(Pad, NothingCountsWhileTheWindowIsInactive) {
    ASSERT_TRUE(pad.Start(QString()));
    pad.SetActive(true);
    StartMoving();
    // Another application has the focus: the pad is not even read.
    pad.SetActive(false);
    virtualPad.Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    // One pass of the event loop: a poll, had it been running, could have seen the press.
    QTest::qWait(0);
    EXPECT_FALSE(pad.Reading());
    // Held as the window comes back: not a press.
    pad.SetActive(true);
    // The button held as the window comes back is not a press, and letting it go is not one
    // either.
    LetThePadBeRead(pad);
    virtualPad.Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
    LetThePadBeRead(pad);
    EXPECT_TRUE(pressed.empty());
    EXPECT_EQ(TheGame().Worm().Heading, Heading::Up);
}

TEST_F(Pad, APadPulledOutWhileTheWormMovesPausesTheGame) {
    ASSERT_TRUE(pad.Start(QString()));
    pad.SetActive(true);
    StartMoving();
    // Pulling the pad out reaches PadKeys::PadLost through the Lost signal; the test then waits
    // for the pause that follows.
    virtualPad.Detach();
    EXPECT_TRUE(QTest::qWaitFor([&] { return TheGame().Phase() == GamePhase::Paused; }));
    EXPECT_EQ(pad.Name(), QString());
    EXPECT_FALSE(pad.Reading()) << "still reading with no pad";
}

TEST_F(Pad, InADialogThePadMovesTheFocusPressesAndCancels) {
    ASSERT_TRUE(pad.Start(QString()));
    pad.SetActive(true);
    StartMoving();
    int result = -1;
    QString focusedBefore, focusedAfter;
    // Queued with a zero delay, so it runs inside the dialog's own event loop, once Ctrl+O has
    // opened it, and drives the dialog from there.
    QTimer::singleShot(0, &window, [&] {
        EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }));
        // B is Esc: the dialog closes as cancelled, and the game stays paused.
        focusedBefore = QApplication::focusWidget()->objectName();
        Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        focusedAfter = QApplication::focusWidget()->objectName();
        Tap(SDL_CONTROLLER_BUTTON_B);
    });
    // Returns only after the dialog has closed, so the queued code has run by the next line.
    QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier);
    result = window.findChild<QDialog*>(QStringLiteral("frmOptions"))->result();
    EXPECT_NE(focusedBefore, focusedAfter);
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_EQ(TheGame().Phase(), GamePhase::Paused);
}

TEST(NoPad, NothingRunsWithoutAPad) {
    // Set here because no VirtualPad does it in this test.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    Gamepad pad;
    ASSERT_TRUE(pad.Start(QString()));
    pad.SetActive(true);
    // Looking for a pad again finds none, so the checks that follow see a pad that stays idle with
    // no timer running.
    pad.LookAgain();
    EXPECT_EQ(pad.Name(), QString());
    EXPECT_FALSE(pad.Reading());
    for (const QTimer* timer : pad.findChildren<QTimer*>())
        EXPECT_FALSE(timer->isActive());
}

} // namespace
} // namespace grelk
