#pragma once

#include <QObject>
#include <QSet>

namespace grelk {

// Keeps keys that were already held down when it started away from the application: their
// auto-repeated presses are swallowed until the key is pressed afresh. A key pressed while it
// watches repeats as usual.
class HeldKeyGuard : public QObject {
    Q_OBJECT
public:
    // Watches every key event of the application for its own lifetime.
    explicit HeldKeyGuard(QObject* parent = nullptr);
    ~HeldKeyGuard() override;
    Q_DISABLE_COPY_MOVE(HeldKeyGuard)

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSet<int> pressedSince;
};

} // namespace grelk
