#include "ui/dialog_placement.h"

#include "ui/window_zoom.h"

#include <QGuiApplication>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace grelk {

namespace {

QMargins KnownFrame(const QWidget& widget) {
    const QWindow* handle = widget.windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

} // namespace

void CentreOnOwner(QWidget& dialog) {
    const QWidget* owner = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
    QScreen* screen = owner ? owner->screen() : dialog.screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    const QPoint centre = owner ? owner->geometry().center() : area.center();
    QRect inside(QPoint(), dialog.size());
    inside.moveCenter(centre);
    if (area.isValid()) {
        // Keep the title bar reachable: the frame's top-left stays on the screen.
        const QMargins frame = KnownFrame(owner ? *owner : dialog);
        const QRect room = area.marginsRemoved(frame);
        inside.moveLeft(
            std::max(room.left(), std::min(inside.left(), room.right() - inside.width() + 1)));
        inside.moveTop(
            std::max(room.top(), std::min(inside.top(), room.bottom() - inside.height() + 1)));
    }
    // The inside, not the frame: Qt asks the window manager to keep it exactly there.
    dialog.setGeometry(inside);
}

void PlaceBeside(QWidget& window, const QWidget& other) {
    QScreen* screen = other.screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    const QMargins frame = KnownFrame(other);
    const QRect beside = other.frameGeometry();
    // The window's outside, its frame as wide as the other's.
    QRect outer(QPoint(), window.size().grownBy(frame));
    outer.moveTop(beside.top());
    const auto fits = [&](const QRect& place) {
        return !area.isValid() || (place.left() >= area.left() && place.right() <= area.right());
    };
    outer.moveLeft(beside.right() + 1);
    if (!fits(outer)) {
        outer.moveRight(beside.left() - 1);
        if (!fits(outer)) outer.moveCenter(beside.center());
    }
    if (area.isValid()) {
        // The title bar stays on the screen.
        outer.moveTop(
            std::max(area.top(), std::min(outer.top(), area.bottom() - outer.height() + 1)));
        outer.moveLeft(
            std::max(area.left(), std::min(outer.left(), area.right() - outer.width() + 1)));
    }
    window.setGeometry(outer.marginsRemoved(frame));
}

QSize InsideOf(const QWidget& dialog, QSize outer) {
    QMargins frame = KnownFrame(dialog);
    if (frame.isNull() && dialog.parentWidget())
        frame = KnownFrame(*dialog.parentWidget()->window());
    // The frame is the window manager's and keeps its size at any zoom; the inside grows.
    return outer.shrunkBy(frame * ApplicationZoom());
}

} // namespace grelk
