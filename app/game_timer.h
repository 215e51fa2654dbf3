#pragma once

#include "common/ports.h"

#include <QObject>

#include <functional>

class QTimer;

namespace grelk {

// The game timer tmrMain: a precise QTimer whose ticks step the game.
class QtGameTimer final : public GameTimer {
public:
    // The timer is a child of `owner`, named tmrMain; each timeout calls `tick`.
    QtGameTimer(QObject& owner, std::function<void()> tick);

    void SetEnabled(bool enabled) override;
    bool Enabled() const override;
    void SetInterval(int milliseconds) override;
    int Interval() const override;

private:
    QTimer* tmrMain;
};

} // namespace grelk
