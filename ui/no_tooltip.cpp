/*
 * Installs a filter on one widget, owned by that widget, that swallows its ToolTip events.
 */
#include "ui/no_tooltip.h"

#include <QEvent>
#include <QWidget>

namespace grelk {

namespace {

class NoToolTip final : public QObject {
public:
    explicit NoToolTip(QObject* parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Returning true stops the event, so no tooltip shows.
        if (event->type() == QEvent::ToolTip) return true;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void SuppressToolTip(QWidget& widget) {
    widget.installEventFilter(new NoToolTip(&widget));
}

} // namespace grelk
