/*
 * Wraps a QTimer as the game's GameTimer, with a hold that overrides the game. While the timer is
 * held, SetEnabled only records the request, and releasing the hold applies the last request.
 */
#include "app/game_timer.h"

#include <QTimer>

namespace grelk {

QtGameTimer::QtGameTimer(QObject& owner, std::function<void()> tick) : tmrMain(new QTimer(&owner)) {
    tmrMain->setObjectName(QStringLiteral("tmrMain"));
    tmrMain->setTimerType(Qt::PreciseTimer);
    QObject::connect(tmrMain, &QTimer::timeout, &owner, std::move(tick));
}

QtGameTimer::~QtGameTimer() {
    // The owner may outlive this object, so the timer is deleted here. If the owner has already
    // deleted it, the QPointer is null, and deleting null does nothing.
    delete tmrMain.data();
}

void QtGameTimer::Hold(bool held) {
    if (held == holding) return;
    if (held) wanted = tmrMain->isActive();
    holding = held;
    if (held)
        tmrMain->stop();
    else
        SetEnabled(wanted);
}

void QtGameTimer::SetEnabled(bool enabled) {
    if (holding) {
        wanted = enabled;
        return;
    }
    // Switching on a running timer must not restart its interval.
    if (enabled && !tmrMain->isActive())
        tmrMain->start();
    else if (!enabled)
        tmrMain->stop();
}

bool QtGameTimer::Enabled() const {
    return holding ? wanted : tmrMain->isActive();
}

void QtGameTimer::SetInterval(int milliseconds) {
    tmrMain->setInterval(milliseconds);
}

int QtGameTimer::Interval() const {
    return tmrMain->interval();
}

} // namespace grelk
