/*
 * Draws the message boxes' four icons as vector shapes on a 32-unit square and swaps them into
 * each message box as it shows. This happens only when the screen's pixel ratio times the
 * full-screen magnification is above 1. MessageIcon builds the picture, SharpMessageIcons calls it
 * from Sharpen at every Show event, and KeepMessageIconsSharp installs that filter once, owned by
 * the application.
 */
#include "ui/message_icons.h"

#include "ui/full_screen_dialogs.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace grelk {

namespace {

// The icon's side at 1×, as the style's.
constexpr int IconSide = 32;

// Fills the 32-unit square with a disc lit from its upper left: the gradient's centre sits above
// and left of the disc's centre at (16, 16), and the outline is a darker shade of the dark end.
void DrawDisc(QPainter& p, const QColor& light, const QColor& dark) {
    QRadialGradient fill(QPointF(12, 10), 22);
    fill.setColorAt(0, light);
    fill.setColorAt(1, dark);
    p.setPen(QPen(dark.darker(140), 1.2));
    p.setBrush(fill);
    p.drawEllipse(QRectF(1.5, 1.5, 29, 29));
}

void DrawGlyph(QPainter& p, const QString& glyph, const QColor& colour, qreal size,
               qreal centreY = 16) {
    QFont font(QStringLiteral("Sans Serif"));
    font.setBold(true);
    font.setPixelSize(qRound(size));
    QPainterPath path;
    path.addText(0, 0, font, glyph);
    // Centres the text's bounding box rather than its baseline on (16, centreY), so a glyph sits
    // where asked whatever its ascent; the warning passes 19 to set its mark lower in the
    // triangle.
    path.translate(QPointF(16, centreY) - path.boundingRect().center());
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
}

class SharpMessageIcons final : public QObject {
public:
    explicit SharpMessageIcons(QObject* parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            if (auto* box = qobject_cast<QMessageBox*>(watched)) Sharpen(*box);
        }
        // The event goes on as usual, so the box still shows with only its label's picture
        // changed.
        return QObject::eventFilter(watched, event);
    }

private:
    static void Sharpen(QMessageBox& box) {
        const qreal scale = box.devicePixelRatioF();
        const qreal times = FullScreenDialogs::Magnification(box);
        // Example: a pixel ratio of 2 with magnification 1 gives 2 and sharpens; a ratio of 1 with
        // no magnification gives 1 and keeps the style's icon.
        if (scale * times <= 1.0 || box.icon() == QMessageBox::NoIcon) return;
        // The box's own icon label: setIconPixmap would make the box one with no icon, which
        // screen readers and the desktop's alert sounds tell apart.
        auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"));
        if (label != nullptr) label->setPixmap(MessageIcon(box.icon(), scale, times));
    }
};

} // namespace

QPixmap MessageIcon(QMessageBox::Icon kind, qreal scale, qreal times) {
    if (kind == QMessageBox::NoIcon) return {};
    // Example: scale 2 and times 1.5 give a 96-pixel square that is 48 logical pixels at ratio 2,
    // and the painter's 1.5 scaling stretches the 32-unit drawings to fill it.
    const int side = qCeil(IconSide * scale * times);
    QPixmap picture(QSize(side, side));
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(times, times);
    switch (kind) {
    case QMessageBox::Question:
        DrawDisc(p, QColor(110, 170, 255), QColor(20, 80, 190));
        DrawGlyph(p, QStringLiteral("?"), Qt::white, 24);
        break;
    case QMessageBox::Information:
        DrawDisc(p, QColor(110, 170, 255), QColor(20, 80, 190));
        DrawGlyph(p, QStringLiteral("i"), Qt::white, 24);
        break;
    case QMessageBox::Warning: {
        QPainterPath triangle;
        triangle.moveTo(16, 2);
        triangle.lineTo(30.5, 29);
        triangle.lineTo(1.5, 29);
        triangle.closeSubpath();
        QLinearGradient fill(0, 2, 0, 29);
        fill.setColorAt(0, QColor(255, 226, 90));
        fill.setColorAt(1, QColor(235, 170, 0));
        p.setPen(QPen(QColor(150, 100, 0), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(fill);
        p.drawPath(triangle);
        DrawGlyph(p, QStringLiteral("!"), Qt::black, 20, 19);
        break;
    }
    case QMessageBox::Critical:
        DrawDisc(p, QColor(255, 110, 100), QColor(180, 20, 20));
        p.setPen(QPen(Qt::white, 3.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(10.5, 10.5), QPointF(21.5, 21.5));
        p.drawLine(QPointF(21.5, 10.5), QPointF(10.5, 21.5));
        break;
    case QMessageBox::NoIcon:
        break;
    }
    return picture;
}

void KeepMessageIconsSharp(QApplication& app) {
    app.installEventFilter(new SharpMessageIcons(&app));
}

} // namespace grelk
