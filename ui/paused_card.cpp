#include "ui/paused_card.h"

#include "common/game_numbers.h"
#include "ui/fonts.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <algorithm>

namespace grelk {

QString PausedCard::Caption() {
    return tr("Paused");
}

namespace {

constexpr int CardWidth = 260;
constexpr int CardHeight = 110;
// A long text widens the card, never past the field.
constexpr int MaxCardWidth = 396;
constexpr int TextMargin = 24;
// Where the field's 400 x 400 pixels start inside picGame's sunken border.
constexpr int FieldOffset = 2;
// The card's distance from the field's top or bottom edge: in the top band it then just clears
// the level panel.
constexpr int BandInset = 2;
// A note's width, and its room around the wrapped text.
constexpr int NoteWidth = 380;
constexpr int NoteMargin = 14;
// The title's band and the first line's top, inside a card.
constexpr int LineTop = 74;
constexpr int LineSpacing = 18;

QPainterPath CentredText(const QString& text, const QFont& font, QPointF centre) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF box = path.boundingRect();
    path.translate(centre - box.center());
    return path;
}

// The title's lettering: a soft green glow under a green face with a dark rim.
void DrawGlowing(QPainter& p, const QPainterPath& text, qreal glow) {
    p.setBrush(Qt::NoBrush);
    for (int ring = 6; ring >= 1; --ring) {
        const qreal width = glow * ring / 3.0;
        p.setPen(QPen(QColor(60, 255, 60, 22), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(text);
    }
    p.setPen(QPen(QColor(0, 60, 0), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(text);
    const QRectF box = text.boundingRect();
    QLinearGradient face(0, box.top(), 0, box.bottom());
    face.setColorAt(0.0, QColor(240, 255, 200));
    face.setColorAt(0.45, QColor(110, 240, 80));
    face.setColorAt(0.55, QColor(40, 200, 40));
    face.setColorAt(1.0, QColor(10, 120, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(face);
    p.drawPath(text);
}

QFont TitleFont() {
    return NamedFont(QStringLiteral("Arial"), 34, true);
}

QFont LineFont() {
    return NamedFont(QStringLiteral("Arial"), 12, true);
}

} // namespace

PausedCard::PausedCard(QWidget* field, const QString& name) : QWidget(field) {
    setObjectName(name);
    resize(CardWidth, CardHeight);
    // Clicks and keys go on to the field beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void PausedCard::ShowFor(const QString& resumeKey, int headRow) {
    ShowText(Caption(), tr("Press %1 to resume").arg(resumeKey), headRow);
}

void PausedCard::ShowText(const QString& wantedTitle, const QString& line, int headRow) {
    if (wantedTitle != title || line != hint) {
        title = wantedTitle;
        hint = line;
        drawn = QPixmap();
        const QFontMetrics big(TitleFont());
        const QFontMetrics small(LineFont());
        int needed = big.horizontalAdvance(title);
        const QStringList lines = hint.split(QLatin1Char('\n'));
        for (const QString& each : lines)
            needed = std::max(needed, small.horizontalAdvance(each));
        resize(std::clamp(needed + 2 * TextMargin, CardWidth, MaxCardWidth),
               CardHeight + (static_cast<int>(lines.size()) - 1) * LineSpacing);
    }
    // The bands, rows 0 to 5 and 14 to 19, leave the level panel's rows 6 to 13 free.
    const bool headInUpperHalf = headRow < FieldRows / 2;
    const int top = headInUpperHalf ? 400 - height() - BandInset : BandInset;
    move(FieldOffset + (400 - width()) / 2, FieldOffset + top);
    show();
    raise();
    update();
}

void PausedCard::ShowNote(const QString& text) {
    if (!title.isEmpty() || text != hint) {
        title.clear();
        hint = text;
        drawn = QPixmap();
        const QRect wrapped = QFontMetrics(LineFont())
                                  .boundingRect(QRect(0, 0, NoteWidth - 2 * NoteMargin, 400),
                                                Qt::AlignCenter | Qt::TextWordWrap, hint);
        resize(NoteWidth, wrapped.height() + 2 * NoteMargin);
    }
    move(FieldOffset + (400 - width()) / 2, FieldOffset + 400 - height() - BandInset);
    show();
    raise();
    update();
}

QPixmap PausedCard::Drawn(qreal scale) const {
    QPixmap picture(QSize(qCeil(width() * scale), qCeil(height() * scale)));
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);

    // Dark glass: a smoked pane with a green edge and a faint sheen on its upper half.
    const QRectF pane = QRectF(rect()).adjusted(3, 3, -3, -3);
    p.setPen(QPen(QColor(60, 255, 60, 60), 5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(pane, 14, 14);
    QLinearGradient glass(0, pane.top(), 0, pane.bottom());
    glass.setColorAt(0.0, QColor(10, 40, 14, 225));
    glass.setColorAt(1.0, QColor(0, 8, 2, 235));
    p.setPen(QPen(QColor(70, 220, 70, 200), 1.5));
    p.setBrush(glass);
    p.drawRoundedRect(pane, 14, 14);
    QLinearGradient sheen(0, pane.top(), 0, pane.center().y());
    sheen.setColorAt(0.0, QColor(255, 255, 255, 40));
    sheen.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sheen);
    p.drawRoundedRect(pane.adjusted(2, 2, -2, -pane.height() / 2), 12, 12);

    if (title.isEmpty()) {
        p.setFont(LineFont());
        p.setPen(QColor(170, 255, 150));
        p.drawText(QRectF(rect()).adjusted(NoteMargin, NoteMargin, -NoteMargin, -NoteMargin),
                   Qt::AlignCenter | Qt::TextWordWrap, hint);
        return picture;
    }

    // A title wider than the widest card is drawn smaller rather than cut.
    QFont big = TitleFont();
    const int room = width() - TextMargin;
    const int wide = QFontMetrics(big).horizontalAdvance(title);
    if (wide > room) big.setPointSizeF(big.pointSizeF() * room / wide);
    DrawGlowing(p, CentredText(title, big, QPointF(width() / 2.0, 46)), 6);
    p.setFont(LineFont());
    p.setPen(QColor(170, 255, 150));
    const QStringList lines = hint.split(QLatin1Char('\n'));
    for (qsizetype index = 0; index < lines.size(); ++index)
        p.drawText(QRectF(0, LineTop + static_cast<qreal>(index) * LineSpacing, width(), 24),
                   Qt::AlignCenter, lines[index]);
    return picture;
}

void PausedCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Painted at the painter's own scale: the full-screen view paints the field enlarged.
    const qreal scale = painter.deviceTransform().m11();
    if (drawn.isNull() || !qFuzzyCompare(drawn.devicePixelRatio(), scale)) drawn = Drawn(scale);
    painter.drawPixmap(0, 0, drawn);
}

} // namespace grelk
