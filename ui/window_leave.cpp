/*
 * Runs a callback whenever the player leaves a window. It watches the window's own events for
 * hiding or minimising, and the application's events for losing activity. Made the window's child,
 * it is deleted along with the window, and the destructor removes the application-wide filter.
 */
#include "ui/window_leave.h"

#include <QApplication>
#include <QApplicationStateChangeEvent>
#include <QEvent>
#include <QWidget>

namespace grelk {

WindowLeaveWatch::WindowLeaveWatch(QWidget& watchedWindow, std::function<void()> onLeft)
    : QObject(&watchedWindow), window(watchedWindow), left(std::move(onLeft)) {
    window.installEventFilter(this);
    // The application turns inactive when none of its windows has the focus any more.
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

WindowLeaveWatch::~WindowLeaveWatch() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

bool WindowLeaveWatch::eventFilter(QObject* watched, QEvent* event) {
    bool leaving = false;
    if (watched == &window) {
        leaving = event->type() == QEvent::Hide ||
                  (event->type() == QEvent::WindowStateChange && window.isMinimized());
    } else if (watched == QCoreApplication::instance() &&
               event->type() == QEvent::ApplicationStateChange) {
        // Any state other than active counts as leaving, whether inactive, hidden or suspended.
        leaving = static_cast<QApplicationStateChangeEvent*>(event)->applicationState() !=
                  Qt::ApplicationActive;
    }
    // The event always passes on unchanged. One departure can call left more than once, for
    // example a minimise followed by the application turning inactive.
    if (leaving && left) left();
    return QObject::eventFilter(watched, event);
}

} // namespace grelk
