/*
 * Filters every key event of the application while it lives, recording keys freshly pressed and
 * swallowing auto-repeats of any key not yet recorded.
 */
#include "ui/held_keys.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace grelk {

HeldKeyGuard::HeldKeyGuard(QObject* parent) : QObject(parent) {
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

HeldKeyGuard::~HeldKeyGuard() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

bool HeldKeyGuard::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease ||
        type == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (type == QEvent::KeyPress && !key->isAutoRepeat()) pressedSince.insert(key->key());
        // ShortcutOverride repeats are swallowed too, so a held key cannot fire a shortcut; once
        // recorded, a key's repeats always pass.
        if (key->isAutoRepeat() && !pressedSince.contains(key->key())) return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace grelk
