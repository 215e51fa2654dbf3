#include "ui/play_field.h"

#include <QKeyEvent>
#include <QPainter>

namespace grelk {

namespace {
constexpr int FieldPixels = 400;
constexpr int Border = 2;
} // namespace

PlayField::PlayField(QWidget* parent)
    : QFrame(parent), title(QStringLiteral(":/title.png")),
      backing(FieldPixels + 1, FieldPixels + 1) {
    setObjectName(QStringLiteral("picGame"));
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(Border);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    Clear();
}

void PlayField::PaintPicture(const QPixmap& picture, int x, int y) {
    if (picture.isNull()) return;
    {
        QPainter painter(&backing);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawPixmap(x, y, picture);
    }
    update(QRect(x + Border, y + Border, picture.width(), picture.height()));
}

void PlayField::Clear() {
    backing.fill(Qt::black);
    {
        QPainter painter(&backing);
        painter.drawPixmap(0, 0, title);
    }
    update();
}

void PlayField::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.drawPixmap(Border, Border, backing);
}

void PlayField::keyPressEvent(QKeyEvent* event) {
    if (OnKey) OnKey(event);
}

} // namespace grelk
