#include "ui/play_field.h"

#include "ui/scaled_pictures.h"
#include "ui/tile_pictures.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace grelk {

namespace {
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
    DrawWaiting();
    return backing;
}

void PlayField::Draw(QPixmap& target, std::span<const Painted> pictures) const {
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // Only a fractional screen ratio scales a picture; shrinking is then smooth.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const Painted& painted : pictures)
        painter.drawPixmap(painted.area.topLeft(),
                           sprites.Picture(painted.code, target.devicePixelRatio()));
}

void PlayField::DrawWaiting() {
    if (waiting.empty()) return;
    if (!backing.isNull()) Draw(backing, waiting);
    if (!enlarged.isNull()) Draw(enlarged, waiting);
    waiting.clear();
}

std::size_t PlayField::Block(int x, int y) {
    const auto at = [](int pixel) { return std::clamp(pixel / BlockPixels, 0, BlocksAcross - 1); };
    return static_cast<std::size_t>(at(y) * BlocksAcross + at(x));
}

void PlayField::PaintPicture(int code, int x, int y) {
    EnsureBacking();
    const QPixmap& picture = sprites.Picture(code, backing.devicePixelRatio());
    if (picture.isNull()) return;
    const Painted painted{code, QRect(QPoint(x, y), picture.deviceIndependentSize().toSize()),
                          paints++};
    // A picture wholly under the new one has its top-left corner inside it, so only the
    // blocks the new one spans are looked at.
    const QRect& area = painted.area;
    const std::size_t first = Block(area.left(), area.top());
    const std::size_t last = Block(area.right(), area.bottom());
    const std::size_t across = last % BlocksAcross - first % BlocksAcross + 1;
    for (std::size_t row = first; row <= last; row += BlocksAcross)
        for (std::size_t block = row; block < row + across; ++block)
            std::erase_if(shown[block],
                          [&area](const Painted& earlier) { return area.contains(earlier.area); });
    shown[first].push_back(painted);
    // Drawn into the backing at the next paint, with one painter for all of a step's cells:
    // opening a painter costs more than drawing a cell.
    waiting.push_back(painted);
    update(painted.area.translated(Border, Border));
}

std::vector<PlayField::Painted> PlayField::InOrder() const {
    std::vector<Painted> all;
    for (const std::vector<Painted>& block : shown)
        all.insert(all.end(), block.begin(), block.end());
    std::ranges::sort(all, {}, &Painted::order);
    return all;
}

void PlayField::Clear() {
    // Emptied, not freed: the next level fills them again.
    for (std::vector<Painted>& block : shown)
        block.clear();
    waiting.clear();
    paints = 0;
    enlarged = QPixmap();
    Rebuild(backing.isNull() ? devicePixelRatioF() : backing.devicePixelRatio());
    update();
}

std::vector<PlayField::Shown> PlayField::Pictures() const {
    std::vector<Shown> pictures;
    for (const Painted& painted : InOrder())
        pictures.push_back({painted.code, painted.area.left(), painted.area.top()});
    return pictures;
}

void PlayField::PaintAgain(const std::vector<Shown>& pictures) {
    Clear();
    for (const Shown& picture : pictures)
        PaintPicture(picture.Code, picture.X, picture.Y);
}

void PlayField::EnsureTitle(qreal ratio) {
    if (title.isNull() || PictureScale(title.devicePixelRatio()) != PictureScale(ratio))
        title = ScaledPicture(QStringLiteral(":/title.png"), ratio);
}

void PlayField::Rebuild(qreal ratio) {
    EnsureTitle(ratio);
    // The field is drawn anew as a level is set up: every tile is read then, not one at a time
    // in the middle of the first steps that show it.
    sprites.ReadAll(ratio);
    Redraw(backing, ratio);
}

void PlayField::Redraw(QPixmap& target, qreal ratio) const {
    const int side = static_cast<int>(std::ceil((FieldPixels + 1) * ratio));
    target = QPixmap(side, side);
    target.setDevicePixelRatio(ratio);
    target.fill(Qt::black);
    {
        QPainter painter(&target);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(0, 0,
                           PictureScale(title.devicePixelRatio()) == PictureScale(ratio)
                               ? title
                               : ScaledPicture(QStringLiteral(":/title.png"), ratio));
    }
    Draw(target, InOrder());
}

const QPixmap& PlayField::Enlarged(qreal ratio) {
    if (enlarged.isNull() || !qFuzzyCompare(enlarged.devicePixelRatio(), ratio))
        Redraw(enlarged, ratio);
    return enlarged;
}

void PlayField::paintEvent(QPaintEvent* event) {
    // A step repaints a few cells inside the frame; the sunken frame is drawn only when the
    // repainted area reaches it (the window shown, uncovered or resized).
    if (!contentsRect().contains(event->rect())) QFrame::paintEvent(event);
    QPainter painter(this);
    // The full-screen view paints the field larger: drawn anew for that size, not stretched.
    const qreal ratio = painter.deviceTransform().m11();
    const qreal own = devicePixelRatioF();
    // Until the first picture, the field is the title picture on black, drawn as the backing
    // would draw it: no backing is kept for it, which spares a field's worth of memory while
    // the title shows.
    if (backing.isNull() && paints == 0 && qFuzzyCompare(ratio, own)) {
        EnsureTitle(own);
        const qreal side = std::ceil((FieldPixels + 1) * own) / own;
        painter.fillRect(QRectF(Border, Border, side, side), Qt::black);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(Border, Border, title);
        return;
    }
    // On a screen of another scale (the window moved, or the desktop was rescaled) the field
    // is drawn again from its pictures rather than stretched.
    if (backing.isNull() || own != backing.devicePixelRatio()) Rebuild(own);
    DrawWaiting();
    painter.drawPixmap(Border, Border,
                       qFuzzyCompare(ratio, backing.devicePixelRatio()) ? backing
                                                                        : Enlarged(ratio));
}

void PlayField::keyPressEvent(QKeyEvent* event) {
    if (OnKey) OnKey(event);
}

} // namespace grelk
