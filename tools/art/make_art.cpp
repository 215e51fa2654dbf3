// Draws every picture the game carries and writes art.qrc beside them, so the art is remade
// and changed like code. Usage: make_art [output folder]; the default is the repository's art/.
// The output depends only on this program and the Debian fonts it loads, so a rerun is identical.
// Each picture is drawn at 1× to 6× its size in pixels ("name.png", "name@2x.png", …
// "name@6x.png"), so a scaled screen, a zoomed window or the full-screen field on a 4K screen
// shows it drawn at its own resolution.

#include "common/version.h"
#include "desktop_icons.h"

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <numbers>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

constexpr double Pi = std::numbers::pi;
// The game's picture loader looks for drawings up to this scale (ui/scaled_pictures.h).
constexpr int LargestScale = 6;

double Clamp01(double v) {
    return std::clamp(v, 0.0, 1.0);
}
double Mix(double a, double b, double t) {
    return a + (b - a) * t;
}

// A colour with channels in [0, 1] and its coverage of the point sampled.
struct Rgba {
    double r = 0, g = 0, b = 0, a = 0;
};

Rgba Opaque(double r, double g, double b) {
    return {r, g, b, 1.0};
}

// The colour at a point of the picture, in pixel units.
using Sampler = std::function<Rgba(double, double)>;

// Supersamples a point function into a picture `width` × `height` units big, `scale` pixels
// to a unit: 4 × 4 samples a pixel give clean edges. Opaque pictures are composed over black;
// the others keep the coverage as alpha.
QImage Rasterise(int width, int height, const Sampler& sample, bool overBlack, int scale) {
    constexpr int n = 4;
    QImage image(width * scale, height * scale,
                 overBlack ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    image.setDevicePixelRatio(scale);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            double r = 0, g = 0, b = 0, a = 0;
            for (int j = 0; j < n; ++j) {
                for (int i = 0; i < n; ++i) {
                    const Rgba c = sample((x + (i + 0.5) / n) / scale, (y + (j + 0.5) / n) / scale);
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                }
            }
            const double count = n * n;
            r /= count;
            g /= count;
            b /= count;
            a /= count;
            const auto byte = [](double v) {
                return static_cast<int>(std::lround(Clamp01(v) * 255));
            };
            if (overBlack) {
                image.setPixel(x, y, qRgb(byte(r), byte(g), byte(b)));
            } else if (a <= 0) {
                image.setPixel(x, y, qRgba(0, 0, 0, 0));
            } else {
                image.setPixel(x, y, qRgba(byte(r / a), byte(g / a), byte(b / a), byte(a)));
            }
        }
    }
    return image;
}

// The worm. Every piece shares one cross-section: a tube 12 units wide centred in the 20-unit
// cell, shaded by its height alone, so pieces meet seamlessly whichever way they are turned.

constexpr double Cell = 20.0;
constexpr double BodyHalfWidth = 6.0;

// Segment grooves sit at 5 and 15 units along each cell, so a cell edge is mid-segment and the
// pixels on either side of an edge see the same (zero) groove.
double Groove(double s) {
    double p = std::fmod(s - 5.0, 10.0);
    if (p < 0) p += 10.0;
    const double distance = std::min(p, 10.0 - p);
    return std::exp(-distance * distance / (2 * 0.75 * 0.75));
}

// h is the tube's height: 1 on its centre line, 0 at its rim.
Rgba Skin(double h, double groove) {
    const double shade = 0.32 + 0.68 * h;
    double r = 1.00 * shade, g = 0.42 * shade, b = 0.66 * shade;
    const double gloss = std::pow(h, 10) * 0.5;
    r += (1 - r) * gloss;
    g += (1 - g) * gloss;
    b += (1 - b) * gloss;
    const double dark = 1 - 0.42 * groove;
    return Opaque(r * dark, g * dark, b * dark);
}

double TubeHeight(double d, double halfWidth) {
    const double q = d / halfWidth;
    return std::sqrt(std::max(0.0, 1 - q * q));
}

// Canonical pieces: the straight piece runs left–right, the corner joins right and down, the
// head and the tail join on the left (the head looks right, the tail's tip points right).
enum class Piece { Straight, Corner, Head, Tail };

Rgba Straight(double x, double y) {
    const double d = y - Cell / 2;
    if (std::abs(d) >= BodyHalfWidth) return {};
    return Skin(TubeHeight(d, BodyHalfWidth), Groove(x));
}

Rgba Corner(double x, double y) {
    const double u = Cell - x, v = Cell - y;
    const double d = std::hypot(u, v) - Cell / 2;
    if (std::abs(d) >= BodyHalfWidth) return {};
    // Arc length scaled to a full cell, so the grooves fall at the same places as on the
    // straight pieces and fan out around the bend.
    const double s = std::atan2(u, v) / (Pi / 2) * Cell;
    return Skin(TubeHeight(d, BodyHalfWidth), Groove(s));
}

constexpr double HeadX = 11.5, HeadRadius = 7.5;
constexpr double EyeX = 14.2, EyeOffset = 3.4, EyeRadius = 2.3, PupilRadius = 1.25;

Rgba Head(double x, double y) {
    const double d = y - Cell / 2;
    for (const double side : {-1.0, 1.0}) {
        const double ey = Cell / 2 + side * EyeOffset;
        const double e = std::hypot(x - EyeX, y - ey);
        if (e < EyeRadius) {
            if (std::hypot(x - (EyeX + 0.9), y - ey) < PupilRadius) return Opaque(0.06, 0.02, 0.1);
            if (e > EyeRadius - 0.45) return Opaque(0.45, 0.08, 0.25);
            return Opaque(1, 1, 1);
        }
    }
    double h = -1;
    if (x <= HeadX && std::abs(d) < BodyHalfWidth) h = TubeHeight(d, BodyHalfWidth);
    const double r = std::hypot(x - HeadX, d);
    if (r < HeadRadius) h = std::max(h, TubeHeight(r, HeadRadius));
    if (h < 0) return {};
    // Only the neck carries a groove; the head itself is smooth.
    return Skin(h, Groove(x) * Clamp01((8.5 - x) / 2));
}

constexpr double TailTaperStart = 3.0, TailTip = 16.5, TailTipRadius = 1.6;

Rgba Tail(double x, double y) {
    const double d = y - Cell / 2;
    if (x <= TailTip) {
        const double t = Clamp01((x - TailTaperStart) / (TailTip - TailTaperStart));
        const double halfWidth = Mix(BodyHalfWidth, TailTipRadius, t);
        if (std::abs(d) < halfWidth) return Skin(TubeHeight(d, halfWidth), Groove(x));
        return {};
    }
    const double r = std::hypot(x - TailTip, d);
    if (r < TailTipRadius) return Skin(TubeHeight(r, TailTipRadius), Groove(x));
    return {};
}

Rgba WormPoint(Piece piece, double x, double y) {
    switch (piece) {
    case Piece::Straight:
        return Straight(x, y);
    case Piece::Corner:
        return Corner(x, y);
    case Piece::Head:
        return Head(x, y);
    case Piece::Tail:
        return Tail(x, y);
    }
    return {};
}

// How a tile maps onto its canonical piece: flips in the tile first, then a swap of the axes.
struct Orientation {
    bool flipX = false, flipY = false, transpose = false;
};

enum Side { Left = 1, Right = 2, Top = 4, Bottom = 8 };

struct WormTile {
    int code;
    Piece piece;
    Orientation orientation;
    int joins; // the sides where the body leaves the cell
};

const std::array<WormTile, 14> WormTiles{{
    {1, Piece::Straight, {}, Left | Right},
    {2, Piece::Straight, {false, false, true}, Top | Bottom},
    {3, Piece::Corner, {}, Right | Bottom},
    {4, Piece::Corner, {true, false, false}, Left | Bottom},
    {5, Piece::Corner, {false, true, false}, Top | Right},
    {6, Piece::Corner, {true, true, false}, Top | Left},
    {15, Piece::Head, {false, true, true}, Bottom},
    {16, Piece::Head, {false, false, true}, Top},
    {17, Piece::Head, {true, false, false}, Right},
    {18, Piece::Head, {}, Left},
    {19, Piece::Tail, {false, false, true}, Top},
    {20, Piece::Tail, {false, true, true}, Bottom},
    {21, Piece::Tail, {}, Left},
    {22, Piece::Tail, {true, false, false}, Right},
}};

const WormTile& WormTileFor(int code) {
    for (const WormTile& tile : WormTiles)
        if (tile.code == code) return tile;
    throw std::invalid_argument("not a worm tile");
}

// The worm tile `code` drawn into a square of `size` pixels.
Sampler WormSampler(int code, double size) {
    const WormTile tile = WormTileFor(code);
    return [tile, size](double px, double py) {
        double x = px * Cell / size, y = py * Cell / size;
        if (tile.orientation.flipX) x = Cell - x;
        if (tile.orientation.flipY) y = Cell - y;
        if (tile.orientation.transpose) std::swap(x, y);
        return WormPoint(tile.piece, x, y);
    };
}

// The corner's bend meets the edge a hair off the straight cross-section (a fraction of a colour
// step); the edge pixels are set to the straight piece's exact ones so every join is seamless.
void SnapJoins(QImage& image, int joins, const std::vector<QRgb>& crossSection) {
    const int last = image.width() - 1;
    for (int i = 0; i <= last; ++i) {
        const QRgb c = crossSection[static_cast<std::size_t>(i)];
        if (joins & Left) image.setPixel(0, i, c);
        if (joins & Right) image.setPixel(last, i, c);
        if (joins & Top) image.setPixel(i, 0, c);
        if (joins & Bottom) image.setPixel(i, last, c);
    }
}

QImage WormTileImage(int code, int scale) {
    const int size = static_cast<int>(Cell);
    const QImage straight = Rasterise(size, size, WormSampler(1, size), true, scale);
    std::vector<QRgb> crossSection;
    crossSection.reserve(static_cast<std::size_t>(straight.height()));
    for (int y = 0; y < straight.height(); ++y)
        crossSection.push_back(straight.pixel(0, y));
    QImage image = Rasterise(size, size, WormSampler(code, size), true, scale);
    SnapJoins(image, WormTileFor(code).joins, crossSection);
    return image;
}

// The tile code of each cell of a worm given from its tail to its head, cells as (column, row),
// each next to the one before.
std::vector<int> WormCodes(const std::vector<QPoint>& cells) {
    const auto sideTowards = [](QPoint from, QPoint to) {
        const QPoint step = to - from;
        if (step.x() < 0) return Left;
        if (step.x() > 0) return Right;
        if (step.y() < 0) return Top;
        return Bottom;
    };
    std::vector<int> codes;
    const std::size_t count = cells.size();
    for (std::size_t i = 0; i < count; ++i) {
        int joins = 0;
        if (i > 0) joins |= sideTowards(cells[i], cells[i - 1]);
        if (i + 1 < count) joins |= sideTowards(cells[i], cells[i + 1]);
        Piece wanted = Piece::Straight;
        if (i == 0)
            wanted = Piece::Tail;
        else if (i + 1 == count)
            wanted = Piece::Head;
        int code = 0;
        for (const WormTile& tile : WormTiles)
            if (tile.joins == joins && (tile.piece == wanted ||
                                        (wanted == Piece::Straight && tile.piece == Piece::Corner)))
                code = tile.code;
        codes.push_back(code);
    }
    return codes;
}

// The pixels to a unit of the picture `painter` draws on.
int ScaleOf(const QPainter& painter) {
    return static_cast<int>(std::lround(painter.device()->devicePixelRatio()));
}

// Draws a worm with cells of `cellSize` units, cell (0, 0) at `origin`, over what is there.
void DrawWorm(QPainter& painter, const std::vector<QPoint>& cells, int cellSize, QPoint origin) {
    const std::vector<int> codes = WormCodes(cells);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const QImage piece =
            Rasterise(cellSize, cellSize, WormSampler(codes[i], cellSize), false, ScaleOf(painter));
        painter.drawImage(origin + cells[i] * cellSize, piece);
    }
}

// A picture `width` × `height` units big at `scale` pixels a unit; a painter on it draws in units.
QImage Blank(int width, int height, bool overBlack, int scale) {
    QImage image(width * scale, height * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(overBlack ? Qt::black : Qt::transparent);
    return image;
}

// Pictures are painted in premultiplied form and stored straight; opaque ones drop the alpha.
QImage Finish(const QImage& painted, bool overBlack) {
    return painted.convertToFormat(overBlack ? QImage::Format_RGB32 : QImage::Format_ARGB32);
}

QImage Painted(int width, int height, bool overBlack, int scale,
               const std::function<void(QPainter&)>& draw) {
    QImage image = Blank(width, height, overBlack, scale);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        draw(painter);
    }
    return Finish(image, overBlack);
}

// A separable box blur run three times, near enough to a Gaussian for a glow. The radius is in
// units of the picture, so the glow looks the same at every scale.
QImage Blurred(const QImage& source, int unitRadius) {
    QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(source.devicePixelRatio());
    const int radius = unitRadius * static_cast<int>(std::lround(source.devicePixelRatio()));
    const int w = image.width(), h = image.height();
    std::vector<std::array<int, 4>> line;
    const auto pass = [&](bool horizontal) {
        const int length = horizontal ? w : h, lines = horizontal ? h : w;
        for (int l = 0; l < lines; ++l) {
            line.assign(static_cast<std::size_t>(length), {});
            for (int i = 0; i < length; ++i) {
                const QRgb p = horizontal ? image.pixel(i, l) : image.pixel(l, i);
                line[static_cast<std::size_t>(i)] = {qRed(p), qGreen(p), qBlue(p), qAlpha(p)};
            }
            // A running sum over the window, so the wide glows of the large pictures stay quick.
            std::array<int, 4> sum{};
            for (int k = 0; k < std::min(radius, length); ++k)
                for (std::size_t c = 0; c < 4; ++c)
                    sum[c] += line[static_cast<std::size_t>(k)][c];
            for (int i = 0; i < length; ++i) {
                const int entering = i + radius, leaving = i - radius - 1;
                for (std::size_t c = 0; c < 4; ++c) {
                    if (entering < length) sum[c] += line[static_cast<std::size_t>(entering)][c];
                    if (leaving >= 0) sum[c] -= line[static_cast<std::size_t>(leaving)][c];
                }
                const int n = 2 * radius + 1;
                const QRgb p = qRgba(sum[0] / n, sum[1] / n, sum[2] / n, sum[3] / n);
                if (horizontal)
                    image.setPixel(i, l, p);
                else
                    image.setPixel(l, i, p);
            }
        }
    };
    for (int round = 0; round < 3; ++round) {
        pass(true);
        pass(false);
    }
    return image;
}

QString FontFamily(const QString& file) {
    const int id = QFontDatabase::addApplicationFont(file);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (id < 0 || families.isEmpty())
        throw std::runtime_error("cannot load font " + file.toStdString() +
                                 " (Debian packages fonts-dejavu-core, fonts-liberation)");
    return families.first();
}

struct Fonts {
    QString sansBold;
    QString serifBold;
};

const Fonts& LoadedFonts() {
    static const Fonts fonts{
        FontFamily(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf")),
        FontFamily(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf")),
    };
    return fonts;
}

// The outline of a text, scaled to `width` wide (or `height` high if that is smaller) and
// centred on `centre`. Outlines rather than rendered text keep the result free of hinting.
QPainterPath TextPath(const QString& text, const QString& family, QPointF centre, double width,
                      double height) {
    QFont font(family);
    font.setPixelSize(100);
    font.setBold(true);
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF box = path.boundingRect();
    const double scale = std::min(width / box.width(), height / box.height());
    QTransform transform;
    transform.translate(centre.x(), centre.y());
    transform.scale(scale, scale);
    transform.translate(-box.center().x(), -box.center().y());
    return transform.map(path);
}

QPainterPath HeartPath(const QRectF& box) {
    const auto at = [&box](double u, double v) {
        return QPointF(box.left() + u * box.width(), box.top() + v * box.height());
    };
    QPainterPath path;
    path.moveTo(at(0.5, 0.24));
    path.cubicTo(at(0.5, 0.02), at(0.02, -0.04), at(0.0, 0.3));
    path.cubicTo(at(-0.01, 0.56), at(0.32, 0.74), at(0.5, 1.0));
    path.cubicTo(at(0.68, 0.74), at(1.01, 0.56), at(1.0, 0.3));
    path.cubicTo(at(0.98, -0.04), at(0.5, 0.02), at(0.5, 0.24));
    path.closeSubpath();
    return path;
}

void DrawHeart(QPainter& painter, const QRectF& box, bool outline) {
    QRadialGradient fill(box.left() + box.width() * 0.32, box.top() + box.height() * 0.3,
                         box.width() * 0.8);
    fill.setColorAt(0.0, QColor(255, 150, 150));
    fill.setColorAt(0.25, QColor(245, 30, 40));
    fill.setColorAt(0.75, QColor(170, 0, 15));
    fill.setColorAt(1.0, QColor(110, 0, 10));
    painter.setPen(outline ? QPen(QColor(90, 0, 5), 0.8) : Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(HeartPath(box));
}

// Wall pieces: yellow, brightest on the named edges, fading to black away from them.
QImage WallTile(int brightSides, int scale) {
    return Rasterise(
        10, 10,
        [brightSides](double x, double y) {
            double distance = 10;
            if (brightSides & Top) distance = std::min(distance, y);
            if (brightSides & Bottom) distance = std::min(distance, 10 - y);
            if (brightSides & Left) distance = std::min(distance, x);
            if (brightSides & Right) distance = std::min(distance, 10 - x);
            const double b = std::pow(Clamp01(1 - distance / 10), 1.2);
            const double white = std::pow(b, 6) * 0.55;
            const double r = b, g = 0.82 * b;
            return Opaque(r + (1 - r) * white, g + (1 - g) * white, white);
        },
        true, scale);
}

// Hazard blocks: a colour shaded from a bright centre to dark edges.
QImage ShadedSquare(QColor colour, int scale) {
    const double cr = colour.redF(), cg = colour.greenF(), cb = colour.blueF();
    return Rasterise(
        20, 20,
        [cr, cg, cb](double x, double y) {
            const double dx = std::abs(x - 10) / 10, dy = std::abs(y - 10) / 10;
            const double t = 0.65 * std::max(dx, dy) + 0.35 * std::hypot(dx, dy) / std::sqrt(2.0);
            const double b = 1 - 0.82 * std::pow(t, 1.4);
            const double white = std::pow(1 - t, 5) * 0.6;
            const auto channel = [&](double c) {
                const double v = c * b;
                return v + (1 - v) * white;
            };
            return Opaque(channel(cr), channel(cg), channel(cb));
        },
        true, scale);
}

QImage DiamondTile(int scale) {
    return Painted(10, 10, true, scale, [](QPainter& p) {
        const auto diamond = [](double inset) {
            QPainterPath path;
            path.moveTo(5, inset);
            path.lineTo(10 - inset, 5);
            path.lineTo(5, 10 - inset);
            path.lineTo(inset, 5);
            path.closeSubpath();
            return path;
        };
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 70, 230));
        p.drawPath(diamond(0.2));
        QRadialGradient white(4.2, 4.0, 4.5);
        white.setColorAt(0, Qt::white);
        white.setColorAt(1, QColor(200, 210, 235));
        p.setBrush(white);
        p.drawPath(diamond(1.7));
        p.setBrush(QColor(25, 25, 45));
        p.drawEllipse(QPointF(5, 5), 1.15, 1.15);
    });
}

void DrawZimble(QPainter& p) {
    {
        QRadialGradient face(7.0, 5.5, 12.5);
        face.setColorAt(0.0, QColor(200, 185, 255));
        face.setColorAt(0.35, QColor(120, 90, 240));
        face.setColorAt(1.0, QColor(45, 20, 150));
        p.setPen(Qt::NoPen);
        p.setBrush(face);
        p.drawEllipse(QPointF(10, 9.5), 9.2, 9.2);
        // Eyes.
        p.setBrush(QColor(20, 5, 50));
        p.drawEllipse(QPointF(6.8, 6.6), 1.5, 2.0);
        p.drawEllipse(QPointF(13.2, 6.6), 1.5, 2.0);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(6.4, 6.0), 0.55, 0.55);
        p.drawEllipse(QPointF(12.8, 6.0), 0.55, 0.55);
        // The grin: a wide mouth with a row of teeth along the top.
        QPainterPath mouth;
        mouth.moveTo(3.6, 10.2);
        mouth.quadTo(10, 12.4, 16.4, 10.2);
        mouth.quadTo(15.2, 17.6, 10, 17.4);
        mouth.quadTo(4.8, 17.6, 3.6, 10.2);
        mouth.closeSubpath();
        p.setBrush(QColor(35, 0, 40));
        p.drawPath(mouth);
        p.save();
        p.setClipPath(mouth);
        QPainterPath teeth;
        teeth.moveTo(3.0, 9.6);
        teeth.quadTo(10, 12.2, 17.0, 9.6);
        teeth.lineTo(17.0, 12.4);
        teeth.quadTo(10, 15.0, 3.0, 12.4);
        teeth.closeSubpath();
        p.setBrush(QColor(250, 250, 240));
        p.drawPath(teeth);
        p.setPen(QPen(QColor(120, 100, 140), 0.5));
        for (const double x : {6.8, 10.0, 13.2})
            p.drawLine(QPointF(x, 10), QPointF(x, 14));
        p.restore();
    }
}

QImage ZimbleTile(int scale) {
    return Painted(20, 19, true, scale, DrawZimble);
}

QImage HeartTile(int scale) {
    return Painted(20, 20, true, scale,
                   [](QPainter& p) { DrawHeart(p, QRectF(1.2, 2.4, 17.6, 15.6), true); });
}

QImage WarpTile(int scale) {
    return Painted(20, 20, true, scale, [](QPainter& p) {
        QRadialGradient disc(7, 6, 13);
        disc.setColorAt(0, QColor(255, 205, 120));
        disc.setColorAt(0.45, QColor(250, 135, 10));
        disc.setColorAt(1, QColor(170, 70, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(disc);
        p.drawEllipse(QPointF(10, 10), 9.6, 9.6);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(10, 10), 7.4, 7.4);
        p.setBrush(QColor(255, 235, 200));
        p.drawEllipse(QPointF(10, 10), 5.6, 5.6);
        QPainterPath w;
        w.moveTo(4.6, 6.4);
        w.lineTo(6.7, 14.0);
        w.lineTo(10.0, 9.0);
        w.lineTo(13.3, 14.0);
        w.lineTo(15.4, 6.4);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(20, 50, 210), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
        p.drawPath(w);
    });
}

// The game's lettering: a green face with a dark rim on a soft green glow.
void DrawGlowingText(QPainter& p, const QPainterPath& text, QSize size, int glowRadius,
                     double rimWidth) {
    QImage glow = Blank(size.width(), size.height(), false, ScaleOf(p));
    {
        QPainter g(&glow);
        g.setRenderHint(QPainter::Antialiasing);
        g.setPen(QPen(QColor(60, 255, 60), glowRadius * 0.8, Qt::SolidLine, Qt::RoundCap,
                      Qt::RoundJoin));
        g.setBrush(QColor(60, 255, 60));
        g.drawPath(text);
    }
    const QImage wide = Blurred(glow, glowRadius);
    const QImage near = Blurred(glow, std::max(1, glowRadius / 3));
    p.drawImage(0, 0, wide);
    p.drawImage(0, 0, wide);
    p.setOpacity(0.6);
    p.drawImage(0, 0, near);
    p.setOpacity(1.0);

    const QRectF box = text.boundingRect();
    p.setPen(QPen(QColor(0, 60, 0), rimWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(text);
    QLinearGradient face(0, box.top(), 0, box.bottom());
    face.setColorAt(0.0, QColor(240, 255, 200));
    face.setColorAt(0.45, QColor(110, 240, 80));
    face.setColorAt(0.55, QColor(40, 200, 40));
    face.setColorAt(1.0, QColor(10, 120, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(face);
    p.drawPath(text);
}

QImage TitlePicture(int scale) {
    return Painted(400, 400, true, scale, [](QPainter& p) {
        QRadialGradient halo(200, 165, 200);
        halo.setColorAt(0.0, QColor(0, 110, 20));
        halo.setColorAt(0.45, QColor(0, 55, 10));
        halo.setColorAt(1.0, Qt::black);
        p.save();
        p.translate(200, 165);
        p.scale(1.0, 0.62);
        p.translate(-200, -165);
        p.fillRect(QRect(-400, -400, 1200, 1200), halo);
        p.restore();

        const QPainterPath name =
            TextPath(QString::fromUtf8(grelk::GameTitle.data(), grelk::GameTitle.size()),
                     LoadedFonts().sansBold, QPointF(200, 160), 330, 120);
        DrawGlowingText(p, name, QSize(400, 400), 14, 2.5);

        // A worm winding after a zimble beneath the name.
        const std::vector<QPoint> worm{{1, 9}, {2, 9}, {3, 9}, {3, 8}, {4, 8}, {5, 8},
                                       {5, 9}, {6, 9}, {7, 9}, {7, 8}, {8, 8}, {9, 8}};
        const QPoint origin(-8, 0);
        DrawWorm(p, worm, 32, origin);
        p.save();
        p.translate(origin + QPoint(11, 8) * 32);
        p.scale(1.6, 1.6);
        DrawZimble(p);
        p.restore();
    });
}

QImage DorvaneLogo(int scale) {
    return Painted(177, 121, true, scale, [](QPainter& p) {
        QRadialGradient halo(88.5, 50, 90);
        halo.setColorAt(0.0, QColor(0, 90, 15));
        halo.setColorAt(1.0, Qt::black);
        p.save();
        p.translate(88.5, 50);
        p.scale(1.0, 0.55);
        p.translate(-88.5, -50);
        p.fillRect(QRect(-177, -121, 531, 363), halo);
        p.restore();
        const QPainterPath word =
            TextPath(QStringLiteral("Dorvane"), LoadedFonts().sansBold, QPointF(88.5, 48), 157, 44);
        DrawGlowingText(p, word, QSize(177, 121), 6, 1.5);
        const std::vector<QPoint> worm{{1, 5}, {2, 5}, {3, 5}, {4, 5}, {4, 6}, {5, 6},
                                       {6, 6}, {7, 6}, {7, 5}, {8, 5}, {9, 5}};
        DrawWorm(p, worm, 14, QPoint(6, 2));
    });
}

// The window icon's worm: drawn close so its head fills the icon; in its 32 × 32 units.
constexpr double IconZoom = 1.75;

// A worm rearing up from the bottom edge, in the window icon's 32 × 32 units.
Sampler WindowIconSampler() {
    const Sampler headUp = WormSampler(15, Cell);
    return [headUp](double x, double y) {
        return headUp((x - 16) / IconZoom + Cell / 2, (y - 14) / IconZoom + (Cell - HeadX));
    };
}

QImage WindowIcon(int scale) {
    return Rasterise(32, 32, WindowIconSampler(), false, scale);
}

// The same worm at `size` pixels, for the desktop's icon theme. The small sizes fill their
// canvas, as small icons do; from 128 px up the icon keeps the margin of freedesktop's (and
// GNOME's) icon grid, 8 px in 128, and the worm is drawn whole, its body's end rounded off
// instead of cut flat by the canvas edge.
QImage DesktopIcon(int size) {
    const Sampler icon = WindowIconSampler();
    const double unit = 32.0 / size;
    if (size < 128)
        return Rasterise(
            size, size, [icon, unit](double x, double y) { return icon(x * unit, y * unit); },
            false, 1);
    constexpr double margin = 32.0 / 16; // in the icon's units: 8 px at 128, 16 px at 256
    constexpr double inside = 32.0 - 2 * margin;
    constexpr double bodyHalf = BodyHalfWidth * IconZoom;
    return Rasterise(
        size, size,
        [icon, unit](double x, double y) {
            const double u = (x * unit - margin) * 32.0 / inside;
            const double v = (y * unit - margin) * 32.0 / inside;
            if (u < 0 || u > 32 || v < 0 || v > 32) return Rgba{};
            // The body's end: half a disc as wide as the body, at the bottom of the grid.
            const double endCentre = 32.0 - bodyHalf;
            if (v > endCentre && std::hypot(u - 16, v - endCentre) > bodyHalf) return Rgba{};
            return icon(u, v);
        },
        false, 1);
}

QImage LifeIcon(int scale) {
    return Painted(10, 10, true, scale,
                   [](QPainter& p) { DrawHeart(p, QRectF(0.4, 1.0, 9.2, 8.6), false); });
}

// Toolbar pictures are 32 × 32 on a transparent ground.

QImage Spanner(int scale) {
    return Painted(32, 32, false, scale, [](QPainter& p) {
        p.translate(16, 16);
        p.rotate(-45);
        QPainterPath handle;
        handle.addRoundedRect(QRectF(-10, -2.7, 20, 5.4), 2, 2);
        QPainterPath jaw;
        jaw.addEllipse(QPointF(9.6, 0), 6.2, 6.2);
        QPainterPath slot;
        slot.addRect(QRectF(9.6, -2.5, 10, 5.0));
        slot.addEllipse(QPointF(9.6, 0), 2.5, 2.5);
        QPainterPath ring;
        ring.addEllipse(QPointF(-10, 0), 5.4, 5.4);
        QPainterPath hole;
        hole.addEllipse(QPointF(-10, 0), 2.6, 2.6);
        const QPainterPath spanner =
            handle.united(jaw).united(ring).subtracted(slot).subtracted(hole).simplified();
        QLinearGradient metal(0, -6.2, 0, 6.2);
        metal.setColorAt(0.0, QColor(245, 247, 250));
        metal.setColorAt(0.45, QColor(185, 190, 200));
        metal.setColorAt(1.0, QColor(105, 110, 122));
        p.setPen(QPen(QColor(45, 48, 58), 1.1));
        p.setBrush(metal);
        p.drawPath(spanner);
    });
}

QImage GlyphOnDisc(const QString& glyph, const QString& family, QColor light, QColor dark,
                   double glyphHeight, int scale) {
    return Painted(32, 32, false, scale, [=](QPainter& p) {
        QRadialGradient disc(11, 9, 22);
        disc.setColorAt(0.0, light);
        disc.setColorAt(1.0, dark);
        p.setPen(QPen(dark.darker(160), 1.0));
        p.setBrush(disc);
        p.drawEllipse(QPointF(16, 16), 14.8, 14.8);
        const QPainterPath text = TextPath(glyph, family, QPointF(16, 16), 30, glyphHeight);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 90));
        p.drawPath(text.translated(0.8, 0.8));
        p.setBrush(Qt::white);
        p.drawPath(text);
    });
}

QImage TrafficLight(int scale) {
    return Painted(32, 32, false, scale, [](QPainter& p) {
        QLinearGradient housing(9, 0, 23, 0);
        housing.setColorAt(0, QColor(85, 85, 85));
        housing.setColorAt(1, QColor(30, 30, 30));
        p.setPen(QPen(Qt::black, 1.0));
        p.setBrush(housing);
        p.drawRoundedRect(QRectF(9.5, 0.5, 13, 31), 3.5, 3.5);
        const auto lamp = [&p](double y, QColor colour, bool lit) {
            if (lit) {
                QRadialGradient glow(16, y, 6.5);
                glow.setColorAt(0.0, QColor(colour.red(), colour.green(), colour.blue(), 200));
                glow.setColorAt(1.0, QColor(colour.red(), colour.green(), colour.blue(), 0));
                p.setPen(Qt::NoPen);
                p.setBrush(glow);
                p.drawEllipse(QPointF(16, y), 6.5, 6.5);
            }
            QRadialGradient face(15, y - 1.2, 4.2);
            face.setColorAt(0, lit ? colour.lighter(170) : colour);
            face.setColorAt(1, lit ? colour : colour.darker(180));
            p.setPen(QPen(QColor(15, 15, 15), 0.8));
            p.setBrush(face);
            p.drawEllipse(QPointF(16, y), 3.7, 3.7);
        };
        lamp(6.5, QColor(95, 20, 20), false);
        lamp(16.0, QColor(100, 75, 10), false);
        lamp(25.5, QColor(40, 230, 70), true);
    });
}

// A hand pointing up with its index fingertip at (12.5, 1.5), outlines on pixel centres so a
// one-pixel rim stays crisp. The cursor uses it as it is; the Pause picture turns it over.
QPainterPath PointingHand() {
    QPainterPath hand;
    hand.setFillRule(Qt::WindingFill);
    hand.addRoundedRect(QRectF(10.5, 1.5, 4, 14), 2, 2);     // index finger
    hand.addRoundedRect(QRectF(14.5, 8.5, 3, 8), 1.5, 1.5);  // middle
    hand.addRoundedRect(QRectF(17.5, 9.5, 3, 8), 1.5, 1.5);  // ring
    hand.addRoundedRect(QRectF(20.5, 10.5, 3, 8), 1.5, 1.5); // little
    hand.addRoundedRect(QRectF(10.5, 12.5, 13, 11.5), 3, 3); // palm
    hand.addRect(QRectF(12.5, 22, 10, 7.5));                 // wrist
    QPainterPath thumb;
    thumb.addRoundedRect(QRectF(-1, -1.8, 8.5, 3.6), 1.8, 1.8);
    QTransform lay;
    lay.translate(11.8, 19.5);
    lay.rotate(-132);
    hand.addPath(lay.map(thumb));
    return hand.simplified();
}

void DrawFingerGaps(QPainter& p, QColor colour, double width) {
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(14.5, 10.5), QPointF(14.5, 14.5));
    p.drawLine(QPointF(17.5, 11.5), QPointF(17.5, 15.5));
    p.drawLine(QPointF(20.5, 12.5), QPointF(20.5, 16));
}

QImage PressButton(int scale) {
    return Painted(32, 32, false, scale, [](QPainter& p) {
        // The push button: a grey base with a red cap, held down.
        QLinearGradient base(0, 24, 0, 31);
        base.setColorAt(0, QColor(200, 200, 205));
        base.setColorAt(1, QColor(110, 110, 118));
        p.setPen(QPen(QColor(50, 50, 55), 1.0));
        p.setBrush(base);
        p.drawRoundedRect(QRectF(3.5, 24.5, 25, 6), 2, 2);
        QLinearGradient cap(0, 20, 0, 25);
        cap.setColorAt(0, QColor(255, 120, 110));
        cap.setColorAt(1, QColor(180, 10, 10));
        p.setPen(QPen(QColor(90, 0, 0), 1.0));
        p.setBrush(cap);
        p.drawRoundedRect(QRectF(8.5, 20.5, 15, 5), 2, 2);

        // A white glove pointing down, its fingertip on the cap.
        p.save();
        p.translate(6.0, 21.4);
        p.scale(0.8, -0.8);
        const QPainterPath glove = PointingHand();
        QLinearGradient white(10, 0, 24, 0);
        white.setColorAt(0, QColor(255, 255, 255));
        white.setColorAt(1, QColor(200, 204, 215));
        p.setPen(QPen(QColor(20, 20, 25), 1.3));
        p.setBrush(white);
        p.drawPath(glove);
        DrawFingerGaps(p, QColor(40, 40, 50), 1.0);
        // The cuff.
        p.setPen(QPen(QColor(20, 20, 25), 1.2));
        p.setBrush(QColor(150, 160, 185));
        p.drawRoundedRect(QRectF(11, 24.5, 13, 6), 1.5, 1.5);
        p.restore();
    });
}

QImage Cross(int scale) {
    return Painted(32, 32, false, scale, [](QPainter& p) {
        p.setPen(QPen(QColor(0, 0, 0), 5.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(7, 7), QPointF(25, 25));
        p.drawLine(QPointF(25, 7), QPointF(7, 25));
    });
}

QImage Handshake(int scale) {
    return Painted(32, 32, false, scale, [](QPainter& p) {
        const QColor skin(247, 200, 155), skinLine(130, 70, 30);
        // Sleeves coming in from either side, a little from below.
        const auto sleeve = [&p](QPointF at, double angle, QColor cloth) {
            p.save();
            p.translate(at);
            p.rotate(angle);
            p.setPen(QPen(cloth.darker(250), 1.0));
            p.setBrush(cloth);
            p.drawRoundedRect(QRectF(-8, -4.5, 14, 9), 1.5, 1.5);
            p.setBrush(QColor(240, 240, 240));
            p.drawRect(QRectF(4, -4.5, 2.5, 9));
            p.restore();
        };
        sleeve(QPointF(3.5, 25), -32, QColor(50, 95, 210));
        p.save();
        p.translate(32, 0);
        p.scale(-1, 1);
        sleeve(QPointF(3.5, 25), -32, QColor(205, 55, 40));
        p.restore();

        p.setPen(QPen(skinLine, 1.0));
        p.setBrush(skin);
        // The two palms pressed together.
        p.drawRoundedRect(QRectF(7.5, 12.5, 17, 10), 4.5, 4.5);
        // The right hand's fingers wrapped over the back of the left hand.
        for (int i = 0; i < 3; ++i)
            p.drawRoundedRect(QRectF(8.0 + i * 3.6, 13.0 + i * 0.5, 4.2, 9.5 - i * 0.8), 2, 2);
        // The left thumb lying across the top.
        p.drawRoundedRect(QRectF(15.5, 10.5, 9, 4.5), 2.2, 2.2);
    });
}

// The pointing-hand mouse cursor: the index fingertip is the hot spot at (12, 1).
QImage HandCursor(int scale) {
    return Painted(32, 32, false, scale, [](QPainter& p) {
        p.setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::white);
        p.drawPath(PointingHand());
        DrawFingerGaps(p, Qt::black, 0.9);
    });
}

struct Output {
    QString name;
    QImage image;
};

// Every picture at `scale` pixels to a unit, named as at 1×, in the same order at every scale.
std::vector<Output> AllPictures(int scale) {
    std::vector<Output> pictures;
    const auto tile = [&pictures](int code, QImage image) {
        pictures.push_back(
            {QStringLiteral("tiles/%1.png").arg(code, 2, 10, QLatin1Char('0')), std::move(image)});
    };
    for (const WormTile& worm : WormTiles)
        tile(worm.code, WormTileImage(worm.code, scale));
    const std::array<std::pair<int, int>, 8> walls{{{7, Top},
                                                    {8, Bottom},
                                                    {9, Left},
                                                    {10, Right},
                                                    {11, Top | Left},
                                                    {12, Top | Right},
                                                    {13, Left | Bottom},
                                                    {14, Right | Bottom}}};
    for (const auto& [code, sides] : walls)
        tile(code, WallTile(sides, scale));
    tile(23, ZimbleTile(scale));
    tile(24, DiamondTile(scale));
    tile(25, ShadedSquare(QColor(235, 25, 20), scale));
    tile(26, Painted(20, 20, true, scale, [](QPainter&) {}));
    tile(27, HeartTile(scale));
    tile(28, ShadedSquare(QColor(255, 130, 0), scale));
    tile(29, WarpTile(scale));
    tile(30, ShadedSquare(QColor(255, 225, 0), scale));
    tile(31, ShadedSquare(QColor(20, 200, 40), scale));
    tile(32, ShadedSquare(QColor(30, 80, 255), scale));
    tile(33, ShadedSquare(QColor(230, 20, 220), scale));
    tile(34, ShadedSquare(QColor(165, 165, 170), scale));
    std::sort(pictures.begin(), pictures.end(),
              [](const Output& a, const Output& b) { return a.name < b.name; });

    const Fonts& fonts = LoadedFonts();
    pictures.push_back({QStringLiteral("title.png"), TitlePicture(scale)});
    pictures.push_back({QStringLiteral("icon.png"), WindowIcon(scale)});
    pictures.push_back({QStringLiteral("life.png"), LifeIcon(scale)});
    pictures.push_back({QStringLiteral("dorvane.png"), DorvaneLogo(scale)});
    pictures.push_back({QStringLiteral("cursor_hand.png"), HandCursor(scale)});
    pictures.push_back({QStringLiteral("toolbar/img1.png"), Spanner(scale)});
    pictures.push_back({QStringLiteral("toolbar/img2.png"),
                        GlyphOnDisc(QStringLiteral("i"), fonts.serifBold, QColor(70, 100, 210),
                                    QColor(10, 25, 100), 20, scale)});
    pictures.push_back({QStringLiteral("toolbar/img3.png"), TrafficLight(scale)});
    pictures.push_back({QStringLiteral("toolbar/img4.png"), PressButton(scale)});
    pictures.push_back({QStringLiteral("toolbar/img5.png"), Cross(scale)});
    pictures.push_back({QStringLiteral("toolbar/img6.png"),
                        GlyphOnDisc(QStringLiteral("?"), fonts.sansBold, QColor(110, 220, 100),
                                    QColor(10, 110, 25), 19, scale)});
    pictures.push_back({QStringLiteral("toolbar/img7.png"), Handshake(scale)});
    return pictures;
}

// Qt's naming of a picture for scaled screens: "title.png", "title@2x.png", "title@3x.png".
QString ScaledName(const QString& name, int scale) {
    if (scale == 1) return name;
    QString scaled = name;
    return scaled.insert(scaled.lastIndexOf(QLatin1Char('.')), QStringLiteral("@%1x").arg(scale));
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString());
}

// The repository's art/, found from where this file was compiled. A compiler wrapper can make
// that path relative to somewhere unknown; rather than write pictures to a guessed folder, the
// tool then asks for the folder.
QString DefaultOutputFolder() {
    // __FILE__, not std::source_location: clang 14 with libstdc++ 12 has no source_location.
    const std::filesystem::path source = __FILE__;
    const std::filesystem::path art =
        (source.parent_path() / ".." / ".." / "art").lexically_normal();
    if (!source.is_absolute() || !std::filesystem::exists(art / "art.qrc"))
        throw std::runtime_error("cannot tell where the repository's art/ folder is; give it: "
                                 "make_art <folder>");
    return QString::fromStdString(art);
}

} // namespace

int main(int argc, char** argv) {
    // Drawing needs no screen; the offscreen platform lets this run anywhere.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    try {
        const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : DefaultOutputFolder());
        if (!folder.mkpath(QStringLiteral("tiles")) || !folder.mkpath(QStringLiteral("toolbar")))
            throw std::runtime_error("cannot create " + folder.path().toStdString());
        // The drawings at 1× in a resource file of their own, the larger ones in another: each
        // file's data lies together in the program, so the pictures a 100 % window reads bring
        // no pages of larger drawings into memory with them.
        const QByteArray head =
            "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/\">\n";
        QByteArray qrc = head;
        QByteArray largeQrc = head;
        std::vector<std::vector<Output>> scales;
        for (int scale = 1; scale <= LargestScale; ++scale)
            scales.push_back(AllPictures(scale));
        for (std::size_t i = 0; i < scales[0].size(); ++i) {
            for (int scale = 1; scale <= LargestScale; ++scale) {
                const Output& picture = scales[static_cast<std::size_t>(scale - 1)][i];
                const QString name = ScaledName(picture.name, scale);
                QByteArray png;
                {
                    QBuffer buffer(&png);
                    buffer.open(QIODevice::WriteOnly);
                    if (!picture.image.save(&buffer, "PNG"))
                        throw std::runtime_error("cannot encode " + name.toStdString());
                }
                WriteFile(folder.filePath(name), png);
                (scale == 1 ? qrc : largeQrc) += "    <file>" + name.toUtf8() + "</file>\n";
            }
        }
        qrc += "  </qresource>\n</RCC>\n";
        largeQrc += "  </qresource>\n</RCC>\n";
        WriteFile(folder.filePath(QStringLiteral("art.qrc")), qrc);
        WriteFile(folder.filePath(QStringLiteral("art_large.qrc")), largeQrc);
        art::WriteDesktopIcons(folder.path(), DesktopIcon);
        std::printf("Pictures written to %s\n", qPrintable(folder.absolutePath()));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make_art: %s\n", error.what());
        return 1;
    }
    return 0;
}
