/*
 * Turns gamepad buttons into key presses or button clicks, aimed by what holds the screen. Press
 * drops every button while the application is inactive, or while a window other than the main one
 * is active with no popup or modal dialog open. With neither open, the buttons drive the play
 * field, found by its object name; otherwise they drive the popup menu or the modal dialog's
 * focus.
 */
#include "ui/pad_keys.h"

#include "ui/main_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QToolButton>

namespace grelk {

PadKeys::PadKeys(MainWindow& mainWindow) : QObject(&mainWindow), window(mainWindow) {}

// Sends a press and then its matching release, both at once and in order, so a receiver sees a
// whole key stroke.
void PadKeys::SendKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QCoreApplication::sendEvent(target, &press);
    QCoreApplication::sendEvent(target, &release);
}

void PadKeys::Press(PadButton button) {
    QWidget* active = QApplication::activeWindow();
    if (active == nullptr || QGuiApplication::applicationState() != Qt::ApplicationActive) return;
    // A popup is checked before a modal dialog, so a menu opened from a dialog takes the keys
    // rather than the dialog beneath it.
    QWidget* over = QApplication::activePopupWidget();
    if (over == nullptr) over = QApplication::activeModalWidget();
    if (over == nullptr && active != &window) return;

    if (over == nullptr) {
        QWidget* field = window.findChild<QWidget*>(QStringLiteral("picGame"));
        switch (button) {
        case PadButton::Up:
            return SendKey(field, Qt::Key_Up);
        case PadButton::Down:
            return SendKey(field, Qt::Key_Down);
        case PadButton::Left:
            return SendKey(field, Qt::Key_Left);
        case PadButton::Right:
            return SendKey(field, Qt::Key_Right);
        case PadButton::South:
            return SendKey(field, Qt::Key_Space);
        case PadButton::Start:
            // Start triggers the Pause button's action only while that action is enabled; with no
            // such button or action it does nothing.
            if (auto* pause = window.findChild<QToolButton*>(QStringLiteral("Pause")))
                if (QAction* action = pause->defaultAction(); action && action->isEnabled())
                    action->trigger();
            return;
        case PadButton::East:
            return;
        }
        return;
    }

    // A menu moves with its own cursor keys; a dialog moves its focus from control to control.
    const bool menu = over == QApplication::activePopupWidget();
    QWidget* focus = menu ? over : QApplication::focusWidget();
    // A focus widget in another window, or none at all, sends the key to the popup or dialog
    // itself.
    if (focus == nullptr || focus->window() != over) focus = over;
    switch (button) {
    case PadButton::Up:
    case PadButton::Left:
        if (menu) return SendKey(focus, button == PadButton::Up ? Qt::Key_Up : Qt::Key_Left);
        return SendKey(focus, Qt::Key_Backtab, Qt::ShiftModifier);
    case PadButton::Down:
    case PadButton::Right:
        if (menu) return SendKey(focus, button == PadButton::Down ? Qt::Key_Down : Qt::Key_Right);
        return SendKey(focus, Qt::Key_Tab);
    case PadButton::South:
        // A focused button is clicked directly; anything else gets Return, which in a dialog
        // presses its default button.
        if (auto* pressable = qobject_cast<QAbstractButton*>(focus)) return pressable->click();
        return SendKey(focus, Qt::Key_Return);
    case PadButton::East:
        return SendKey(focus, Qt::Key_Escape);
    case PadButton::Start:
        return;
    }
}

void PadKeys::PadLost() {
    window.PauseIfMoving();
}

} // namespace grelk
