#include "ui/full_screen_view.h"

#include "ui/window_zoom.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include <algorithm>
#include <climits>

namespace grelk {

namespace {

// Where the field's 400 × 400 pixels start inside picGame's sunken border.
constexpr int FieldOffset = 2;
constexpr int FieldPixels = 400;
// Between the field and the panel, as in the window.
constexpr int PanelGap = 11;
// The panel's labels on black: the light grey of the window's own frames.
const QColor LabelOnBlack(224, 224, 224);

} // namespace

FullScreenView::FullScreenView(QWidget& owner, QWidget& playField, const QList<QWidget*>& shown)
    : QWidget(&owner), window(owner), field(playField) {
    setObjectName(QStringLiteral("fullScreenView"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    for (QWidget* widget : shown) {
        panel << widget;
        // A label, not a box or a picture: lit for the black ground.
        if (qobject_cast<QLabel*>(widget) != nullptr && widget->objectName().startsWith("lbl")) {
            litLabels.append({widget, widget->palette()});
            QPalette lit = widget->palette();
            lit.setColor(QPalette::WindowText, LabelOnBlack);
            widget->setPalette(lit);
        }
    }
    // Whatever changes under the view reaches the window as a request to update: the view then
    // paints again in the same pass.
    window.installEventFilter(this);
    setGeometry(window.rect());
    show();
    raise();
}

FullScreenView::~FullScreenView() {
    for (const auto& [label, palette] : litLabels)
        if (label) label->setPalette(palette);
}

QRect FullScreenView::PanelArea() const {
    QRect area;
    for (const QPointer<QWidget>& widget : panel)
        if (widget) area |= widget->geometry();
    return area;
}

QSize FullScreenView::ContentAtScaleOne(const QRect& panelArea) {
    return {FieldPixels + PanelGap + panelArea.width(), std::max(FieldPixels, panelArea.height())};
}

int FullScreenView::Scale() const {
    const QSize screenPixels = (QSizeF(size()) * devicePixelRatioF()).toSize();
    return LargestWholeScale(screenPixels, ContentAtScaleOne(PanelArea()), INT_MAX);
}

QRectF FullScreenView::FieldArea() const {
    const qreal ratio = devicePixelRatioF();
    const int scale = Scale();
    const QSize content = ContentAtScaleOne(PanelArea()) * scale;
    const QSize screenPixels = (QSizeF(size()) * ratio).toSize();
    // The corner on a whole screen pixel, so every picture lands one to one.
    const int left = (screenPixels.width() - content.width()) / 2;
    const int top = (screenPixels.height() - content.height()) / 2;
    const QPointF corner(left, top);
    return {corner / ratio, QSizeF(FieldPixels, FieldPixels) * scale / ratio};
}

void FullScreenView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    // In the view's pixels; the painter's own ratio makes it whole screen pixels.
    const qreal scale = Scale() / devicePixelRatioF();
    const QRectF fieldArea = FieldArea();
    // The field and all that lies on it, drawn by its own widgets at this scale.
    painter.save();
    painter.translate(fieldArea.topLeft());
    painter.scale(scale, scale);
    field.render(&painter, QPoint(), QRegion(FieldOffset, FieldOffset, FieldPixels, FieldPixels),
                 QWidget::DrawChildren);
    painter.restore();
    // The panel beside it, its foot level with the field's.
    const QRect panelArea = PanelArea();
    const QPointF panelCorner(fieldArea.right() + PanelGap * scale,
                              fieldArea.bottom() - panelArea.height() * scale);
    for (const QPointer<QWidget>& widget : panel) {
        if (!widget || widget->isHidden()) continue;
        painter.save();
        painter.translate(panelCorner + QPointF(widget->pos() - panelArea.topLeft()) * scale);
        painter.scale(scale, scale);
        const bool box = qobject_cast<QLineEdit*>(widget.data()) != nullptr ||
                         widget->testAttribute(Qt::WA_StyledBackground);
        widget->render(&painter, QPoint(), QRegion(),
                       box ? QWidget::DrawWindowBackground | QWidget::DrawChildren
                           : QWidget::DrawChildren);
        painter.restore();
    }
}

bool FullScreenView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window) {
        if (event->type() == QEvent::UpdateRequest) update();
        if (event->type() == QEvent::Resize) setGeometry(window.rect());
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace grelk
