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
    DrawWaiting();
    return backing;
}

void PlayField::Draw(QPixmap& target, std::span<const Painted* const> pictures) const {
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // Only a fractional screen ratio scales a picture; shrinking is then smooth.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const Painted* painted : pictures)
        painter.drawPixmap(painted->area.topLeft(),
                           sprites.Picture(painted->code, target.devicePixelRatio()));
}

void PlayField::DrawWaiting() {
    if (waiting.empty()) return;
    std::vector<const Painted*> inOrder;
    inOrder.reserve(waiting.size());
    for (const Painted& painted : waiting)
        inOrder.push_back(&painted);
    if (!backing.isNull()) Draw(backing, inOrder);
    if (!enlarged.isNull()) Draw(enlarged, inOrder);
    waiting.clear();
}

void PlayField::PaintPicture(int code, int x, int y) {
    EnsureBacking();
    const QPixmap picture = sprites.Picture(code, backing.devicePixelRatio());
    if (picture.isNull()) return;
    const Painted painted{code, QRect(QPoint(x, y), picture.deviceIndependentSize().toSize()),
                          paints++};
    // A picture wholly under the new one has its top-left corner inside it.
    const QRect& area = painted.area;
    for (auto corner = shown.lower_bound({area.left(), area.top()});
         corner != shown.end() && corner->first.first <= area.right();) {
        auto& [at, pictures] = *corner;
        if (at.second < area.top()) {
            corner = shown.lower_bound({at.first, area.top()});
            continue;
        }
        if (at.second > area.bottom()) {
            corner = shown.lower_bound({at.first + 1, area.top()});
            continue;
        }
        std::erase_if(pictures,
                      [&area](const Painted& earlier) { return area.contains(earlier.area); });
        corner = pictures.empty() ? shown.erase(corner) : std::next(corner);
    }
    shown[{area.left(), area.top()}].push_back(painted);
    // Drawn into the backing at the next paint, with one painter for all of a step's cells:
    // opening a painter costs more than drawing a cell.
    waiting.push_back(painted);
    update(painted.area.translated(Border, Border));
}

void PlayField::Clear() {
    shown.clear();
    waiting.clear();
    paints = 0;
    enlarged = QPixmap();
    Rebuild(backing.isNull() ? devicePixelRatioF() : backing.devicePixelRatio());
    update();
}

std::vector<PlayField::Shown> PlayField::Pictures() const {
    std::vector<Painted> all;
    for (const auto& [at, pictures] : shown)
        all.insert(all.end(), pictures.begin(), pictures.end());
    std::ranges::sort(all, {}, &Painted::order);
    std::vector<Shown> pictures;
    pictures.reserve(all.size());
    for (const Painted& painted : all)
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
    std::vector<const Painted*> inOrder;
    for (const auto& [corner, pictures] : shown)
        for (const Painted& painted : pictures)
            inOrder.push_back(&painted);
    std::sort(inOrder.begin(), inOrder.end(),
              [](const Painted* a, const Painted* b) { return a->order < b->order; });
    Draw(target, inOrder);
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
    if (backing.isNull() && shown.empty() && qFuzzyCompare(ratio, own)) {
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
