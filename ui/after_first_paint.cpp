#include "ui/after_first_paint.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace grelk {

namespace {

// Watches the window's first exposure. The widgets paint while the exposure is handled, so
// work posted from here runs once the picture is on the screen.
class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QWidget& window, std::function<void()> work, int patienceMs)
        : QObject(&window), pending(std::move(work)) {
        window.winId(); // the native window, whose exposure is watched
        window.windowHandle()->installEventFilter(this);
        if (window.windowHandle()->isExposed()) Post();
        QTimer::singleShot(patienceMs, this, [this] { Run(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) Post();
        return false;
    }

private:
    void Post() {
        if (posted) return;
        posted = true;
        QTimer::singleShot(0, this, [this] { Run(); });
    }
    void Run() {
        if (pending) std::exchange(pending, nullptr)();
        deleteLater();
    }

    std::function<void()> pending;
    bool posted = false;
};

} // namespace

void AfterFirstPaint(QWidget& window, std::function<void()> work, int patienceMs) {
    new FirstPaintWatch(window, std::move(work), patienceMs);
}

} // namespace grelk
