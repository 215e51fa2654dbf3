#pragma once

#include "common/ports.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

namespace grelk {

// The game timer tmrMain: a precise QTimer whose ticks step the game.
class QtGameTimer final : public GameTimer {
public:
    // The timer is a child of `owner`, named tmrMain; each timeout calls `tick`.
    QtGameTimer(QObject& owner, std::function<void()> tick);
    // The timer goes with the game it steps, though its owner may stay.
    ~QtGameTimer() override;
    QtGameTimer(const QtGameTimer&) = delete;
    QtGameTimer& operator=(const QtGameTimer&) = delete;

    // While held the timer never runs, whatever the game asks; Enabled says what it asked. A
    // watched game's steps are given by the viewer's pace instead.
    void Hold(bool held);

    void SetEnabled(bool enabled) override;
    bool Enabled() const override;
    void SetInterval(int milliseconds) override;
    int Interval() const override;

private:
    QPointer<QTimer> tmrMain;
    bool holding = false;
    bool wanted = false;
};

} // namespace grelk
