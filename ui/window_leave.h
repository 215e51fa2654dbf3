#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace grelk {

// Tells when the player leaves `window`: it is minimised or hidden, or the focus goes to
// another application. The game's own dialogs taking the focus do not count.
class WindowLeaveWatch : public QObject {
    Q_OBJECT
public:
    WindowLeaveWatch(QWidget& window, std::function<void()> onLeft);
    ~WindowLeaveWatch() override;
    Q_DISABLE_COPY_MOVE(WindowLeaveWatch)

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window;
    std::function<void()> left;
};

} // namespace grelk
