#include "ui/play_field.h"

#include "ui/scaled_pictures.h"
#include "ui/tile_pictures.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace grelk {

namespace {
constexpr int FieldPixels = 400;
constexpr int Border = 2;
} // namespace

PlayField::PlayField(const TilePictures& pictures, QWidget* parent)
    : QFrame(parent), sprites(pictures) {
    setObjectName(QStringLiteral("picGame"));
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(Border);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    PreloadPicture(QStringLiteral(":/title.png"), devicePixelRatioF());
}

void PlayField::EnsureBacking() {
    if (backing.isNull()) Rebuild(devicePixelRatioF());
}

const QPixmap& PlayField::Backing() {
    EnsureBacking();
    return backing;
}

void PlayField::Draw(const Painted& painted) {
    const QPixmap picture = sprites.Picture(painted.code, backing.devicePixelRatio());
    QPainter painter(&backing);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // Only a fractional screen ratio scales a picture; shrinking is then smooth.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(painted.area.topLeft(), picture);
}

void PlayField::PaintPicture(int code, int x, int y) {
    EnsureBacking();
    const QPixmap picture = sprites.Picture(code, backing.devicePixelRatio());
    if (picture.isNull()) return;
    const Painted painted{code, QRect(QPoint(x, y), picture.deviceIndependentSize().toSize())};
    std::erase_if(
        shown, [&painted](const Painted& earlier) { return painted.area.contains(earlier.area); });
    shown.push_back(painted);
    Draw(painted);
    update(painted.area.translated(Border, Border));
}

void PlayField::Clear() {
    shown.clear();
    Rebuild(backing.isNull() ? devicePixelRatioF() : backing.devicePixelRatio());
    update();
}

void PlayField::Rebuild(qreal ratio) {
    const int side = static_cast<int>(std::ceil((FieldPixels + 1) * ratio));
    backing = QPixmap(side, side);
    backing.setDevicePixelRatio(ratio);
    backing.fill(Qt::black);
    if (title.isNull() || PictureScale(title.devicePixelRatio()) != PictureScale(ratio))
        title = ScaledPicture(QStringLiteral(":/title.png"), ratio);
    {
        QPainter painter(&backing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(0, 0, title);
    }
    for (const Painted& painted : shown)
        Draw(painted);
}

void PlayField::paintEvent(QPaintEvent* event) {
    // On a screen of another scale (the window moved, or the desktop was rescaled) the field
    // is drawn again from its pictures rather than stretched.
    if (backing.isNull() || devicePixelRatioF() != backing.devicePixelRatio())
        Rebuild(devicePixelRatioF());
    // A step repaints a few cells inside the frame; the sunken frame is drawn only when the
    // repainted area reaches it (the window shown, uncovered or resized).
    if (!contentsRect().contains(event->rect())) QFrame::paintEvent(event);
    QPainter painter(this);
    painter.drawPixmap(Border, Border, backing);
}

void PlayField::keyPressEvent(QKeyEvent* event) {
    if (OnKey) OnKey(event);
}

} // namespace grelk
