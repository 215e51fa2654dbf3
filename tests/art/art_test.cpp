// The pictures the game embeds: each is where the game looks for it, at the size the game
// paints it, drawn again for 2× and 3× screens, and the worm's pieces join into one creature
// whichever way it turns.

#include <QColor>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

QImage Load(const QString& path) {
    return QImage(path).convertToFormat(QImage::Format_ARGB32);
}

constexpr int Scales[] = {1, 2, 3};

// Qt's names for the drawings of a picture for scaled screens: ":/life@2x.png".
QString AtScale(const QString& path, int scale) {
    if (scale == 1) return path;
    QString scaled = path;
    return scaled.insert(scaled.size() - 4, QStringLiteral("@%1x").arg(scale));
}

QString TilePath(int code) {
    return QStringLiteral(":/tiles/%1.png").arg(code, 2, 10, QLatin1Char('0'));
}

QImage Tile(int code, int scale = 1) {
    return Load(AtScale(TilePath(code), scale));
}

struct Picture {
    QString path;
    int width;
    int height;
};

std::vector<Picture> AllPictures() {
    std::vector<Picture> pictures;
    for (int code = 1; code <= 34; ++code) {
        const bool small = (code >= 7 && code <= 14) || code == 24;
        const int width = small ? 10 : 20;
        const int height = small ? 10 : code == 23 ? 19 : 20;
        pictures.push_back({TilePath(code), width, height});
    }
    pictures.push_back({QStringLiteral(":/title.png"), 400, 400});
    pictures.push_back({QStringLiteral(":/icon.png"), 32, 32});
    pictures.push_back({QStringLiteral(":/life.png"), 10, 10});
    pictures.push_back({QStringLiteral(":/dorvane.png"), 177, 121});
    pictures.push_back({QStringLiteral(":/cursor_hand.png"), 32, 32});
    for (int n = 1; n <= 7; ++n)
        pictures.push_back({QStringLiteral(":/toolbar/img%1.png").arg(n), 32, 32});
    return pictures;
}

class EmbeddedPicture : public testing::TestWithParam<Picture> {};

TEST_P(EmbeddedPicture, LoadsAtTheSizeTheGamePaintsIt) {
    const Picture& picture = GetParam();
    const QImage image = Load(picture.path);
    ASSERT_FALSE(image.isNull()) << picture.path.toStdString() << " is missing";
    EXPECT_EQ(image.width(), picture.width);
    EXPECT_EQ(image.height(), picture.height);
}

std::string PictureName(const testing::TestParamInfo<Picture>& picture) {
    std::string name = picture.param.path.mid(2).toStdString();
    std::replace_if(
        name.begin(), name.end(),
        [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

// The mean difference of two pictures of one size, in colour levels (0 to 255) per channel,
// compared as they are composed: a see-through pixel's colour counts for as much as it shows.
double MeanDifference(const QImage& first, const QImage& second) {
    const QImage a = first.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage b = second.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
        }
    }
    return sum / (4.0 * a.width() * a.height());
}

// Each block of scale × scale pixels averaged into one, in premultiplied form.
QImage Shrunk(const QImage& image, int scale) {
    const QImage source = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage shrunk(image.width() / scale, image.height() / scale,
                  QImage::Format_ARGB32_Premultiplied);
    const int count = scale * scale;
    for (int y = 0; y < shrunk.height(); ++y) {
        for (int x = 0; x < shrunk.width(); ++x) {
            int r = 0, g = 0, b = 0, a = 0;
            for (int j = 0; j < scale; ++j) {
                for (int i = 0; i < scale; ++i) {
                    const QRgb p = source.pixel(x * scale + i, y * scale + j);
                    r += qRed(p);
                    g += qGreen(p);
                    b += qBlue(p);
                    a += qAlpha(p);
                }
            }
            const auto mean = [count](int sum) { return (sum + count / 2) / count; };
            shrunk.setPixel(x, y, qRgba(mean(r), mean(g), mean(b), mean(a)));
        }
    }
    return shrunk;
}

bool Uniform(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != image.pixel(0, 0)) return false;
    return true;
}

// A 2× or 3× picture is the same picture as the 1× one, drawn with the detail of its own pixels:
// an enlargement of the 1× one, blocky or smoothed, is what a scaled screen showed before.
TEST_P(EmbeddedPicture, IsDrawnAgainAtTwiceAndThreeTimesItsSize) {
    const Picture& picture = GetParam();
    const QImage one = Load(picture.path);
    ASSERT_FALSE(one.isNull());
    for (const int scale : {2, 3}) {
        const QString path = AtScale(picture.path, scale);
        const QImage drawn = Load(path);
        ASSERT_FALSE(drawn.isNull()) << path.toStdString() << " is missing";
        ASSERT_EQ(drawn.size(), one.size() * scale) << path.toStdString();
        if (Uniform(one)) {
            EXPECT_TRUE(Uniform(drawn) && drawn.pixel(0, 0) == one.pixel(0, 0))
                << path.toStdString();
            continue;
        }
        EXPECT_LT(MeanDifference(Shrunk(drawn, scale), one), 2.5)
            << path.toStdString() << " is not the 1× picture";
        for (const auto mode : {Qt::FastTransformation, Qt::SmoothTransformation}) {
            // Enlarged as Qt enlarges the picture as it loads it.
            const QImage enlarged =
                QImage(picture.path).scaled(drawn.size(), Qt::IgnoreAspectRatio, mode);
            EXPECT_GT(MeanDifference(drawn, enlarged), 0.5)
                << path.toStdString() << " is the 1× picture enlarged";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Art, EmbeddedPicture, testing::ValuesIn(AllPictures()), PictureName);

// Tiles are painted over the cell with a plain copy, so a see-through pixel would punch a hole.
TEST(Tiles, AreOpaqueEverywhere) {
    for (const int scale : Scales) {
        for (int code = 1; code <= 34; ++code) {
            const QImage image = Tile(code, scale);
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    ASSERT_EQ(qAlpha(image.pixel(x, y)), 255)
                        << "tile " << code << " at " << scale << "x, " << x << ", " << y;
        }
    }
}

TEST(Tiles, BlankIsPlainBlack) {
    const QImage blank = Tile(26);
    for (int y = 0; y < blank.height(); ++y)
        for (int x = 0; x < blank.width(); ++x)
            ASSERT_EQ(blank.pixel(x, y), qRgb(0, 0, 0)) << x << ", " << y;
}

enum Side { Left = 1, Right = 2, Top = 4, Bottom = 8 };

// The sides of the cell where each worm piece leaves it: corners are named by those sides, a
// head joins opposite the way it faces, a tail on the side the worm moves towards.
const std::map<int, int> WormJoins{
    {1, Left | Right}, {2, Top | Bottom}, {3, Right | Bottom}, {4, Left | Bottom}, {5, Top | Right},
    {6, Top | Left},   {15, Bottom},      {16, Top},           {17, Right},        {18, Left},
    {19, Top},         {20, Bottom},      {21, Left},          {22, Right},
};

// The pixels along one side of a square tile.
std::vector<QRgb> Edge(const QImage& image, Side side) {
    const int last = image.width() - 1;
    std::vector<QRgb> line;
    for (int i = 0; i <= last; ++i) {
        switch (side) {
        case Left:
            line.push_back(image.pixel(0, i));
            break;
        case Right:
            line.push_back(image.pixel(last, i));
            break;
        case Top:
            line.push_back(image.pixel(i, 0));
            break;
        case Bottom:
            line.push_back(image.pixel(i, last));
            break;
        }
    }
    return line;
}

TEST(WormPieces, MeetSeamlesslyAtEveryEdgeTheyCanShare) {
    int pairs = 0;
    for (const int scale : Scales) {
        for (const auto& [first, firstJoins] : WormJoins) {
            for (const auto& [second, secondJoins] : WormJoins) {
                // `second` lies to the right of or below `first`.
                if ((firstJoins & Right) && (secondJoins & Left)) {
                    EXPECT_EQ(Edge(Tile(first, scale), Right), Edge(Tile(second, scale), Left))
                        << "tile " << second << " right of tile " << first << " at " << scale;
                    ++pairs;
                }
                if ((firstJoins & Bottom) && (secondJoins & Top)) {
                    EXPECT_EQ(Edge(Tile(first, scale), Bottom), Edge(Tile(second, scale), Top))
                        << "tile " << second << " below tile " << first << " at " << scale;
                    ++pairs;
                }
            }
        }
    }
    EXPECT_GT(pairs, 0);
}

// A piece drawn the wrong way round shows as body on a side it should not reach, or black
// where its neighbour's body arrives.
TEST(WormPieces, ReachExactlyTheSidesTheyJoin) {
    for (const auto& [code, joins] : WormJoins) {
        for (const int scale : Scales) {
            const QImage image = Tile(code, scale);
            for (const Side side : {Left, Right, Top, Bottom}) {
                const std::vector<QRgb> edge = Edge(image, side);
                const std::size_t middle = edge.size() / 2;
                const bool bodyInMiddle =
                    edge[middle - 1] != qRgb(0, 0, 0) && edge[middle] != qRgb(0, 0, 0);
                const bool allBlack = std::all_of(edge.begin(), edge.end(),
                                                  [](QRgb c) { return c == qRgb(0, 0, 0); });
                if (joins & side) {
                    EXPECT_TRUE(bodyInMiddle)
                        << "tile " << code << " at " << scale << "x has no body at side " << side;
                } else {
                    EXPECT_TRUE(allBlack)
                        << "tile " << code << " at " << scale << "x reaches side " << side;
                }
            }
        }
    }
}

TEST(WormPieces, HeadsLookAwayFromTheirBody) {
    for (const int code : {15, 16, 17, 18}) {
        const QImage image = Tile(code);
        const int joins = WormJoins.at(code);
        int eyePixels = 0;
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x) {
                const QColor c = QColor::fromRgb(image.pixel(x, y));
                if (std::min({c.red(), c.green(), c.blue()}) < 230) continue;
                ++eyePixels;
                // Eye whites sit in the half of the cell away from the neck.
                const bool awayFromNeck = (joins == Left && x >= 10) ||
                                          (joins == Right && x < 10) || (joins == Top && y >= 10) ||
                                          (joins == Bottom && y < 10);
                EXPECT_TRUE(awayFromNeck) << "tile " << code << " eye at " << x << ", " << y;
            }
        }
        EXPECT_GE(eyePixels, 2) << "tile " << code << " has no eyes";
    }
}

int Brightness(QRgb c) {
    return qGray(c);
}

double MeanBrightness(const QImage& image, Side side) {
    const int last = image.width() - 1;
    double sum = 0;
    for (int i = 0; i <= last; ++i) {
        switch (side) {
        case Left:
            sum += Brightness(image.pixel(0, i));
            break;
        case Right:
            sum += Brightness(image.pixel(last, i));
            break;
        case Top:
            sum += Brightness(image.pixel(i, 0));
            break;
        case Bottom:
            sum += Brightness(image.pixel(i, last));
            break;
        }
    }
    return sum / (last + 1);
}

Side Opposite(Side side) {
    switch (side) {
    case Left:
        return Right;
    case Right:
        return Left;
    case Top:
        return Bottom;
    case Bottom:
        break;
    }
    return Top;
}

TEST(WallPieces, AreBrightAlongTheirNamedEdgesAndDarkAcross) {
    const std::map<int, int> brightSides{
        {7, Top},         {8, Bottom},       {9, Left},           {10, Right},
        {11, Top | Left}, {12, Top | Right}, {13, Left | Bottom}, {14, Right | Bottom},
    };
    for (const auto& [code, sides] : brightSides) {
        const QImage image = Tile(code);
        for (const Side side : {Left, Right, Top, Bottom}) {
            if (!(sides & side)) continue;
            EXPECT_GT(MeanBrightness(image, side), MeanBrightness(image, Opposite(side)) + 60)
                << "wall tile " << code << " side " << side;
            const QColor c =
                QColor::fromRgb(image.pixel(side == Right ? 9 : 0, side == Bottom ? 9 : 0));
            EXPECT_NEAR(c.hue(), 50, 12) << "wall tile " << code << " is not yellow";
        }
    }
}

TEST(HazardBlocks, HaveTheirColourBrightestInTheCentre) {
    struct Block {
        int code;
        int hue; // -1: grey
    };
    const std::vector<Block> blocks{{25, 0},   {28, 30},  {30, 55}, {31, 125},
                                    {32, 225}, {33, 300}, {34, -1}};
    for (const Block& block : blocks) {
        const QImage image = Tile(block.code);
        const QColor centre = QColor::fromRgb(image.pixel(9, 9));
        const QColor rim = QColor::fromRgb(image.pixel(1, 10));
        if (block.hue < 0) {
            EXPECT_LT(centre.hsvSaturation(), 40) << "tile " << block.code;
        } else {
            const int apart = std::abs(rim.hue() - block.hue) % 360;
            EXPECT_LE(std::min(apart, 360 - apart), 20) << "tile " << block.code;
        }
        EXPECT_GT(centre.value(), rim.value() + 60) << "tile " << block.code;
    }
}

// The hot spot (12, 1) is in logical pixels: at 2× it covers pixels 24 to 25, 2 to 3.
TEST(PointingHandCursor, HasItsFingertipOnTheHotSpot) {
    for (const int scale : Scales) {
        const QImage cursor = Load(AtScale(QStringLiteral(":/cursor_hand.png"), scale));
        const int last = 32 * scale - 1;
        EXPECT_GT(qAlpha(cursor.pixel(12 * scale + scale / 2, scale + scale / 2)), 160) << scale;
        for (int y = 0; y < scale; ++y)
            for (int x = 0; x <= last; ++x)
                EXPECT_EQ(qAlpha(cursor.pixel(x, y)), 0) << "above the tip at " << x << ", " << y;
        EXPECT_EQ(qAlpha(cursor.pixel(last, last)), 0) << scale;
    }
}

TEST(ToolbarPictures, StandOnATransparentGround) {
    for (const int scale : Scales) {
        for (int n = 1; n <= 7; ++n) {
            const QImage image = Load(AtScale(QStringLiteral(":/toolbar/img%1.png").arg(n), scale));
            const int last = 32 * scale - 1;
            EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "img" << n << " at " << scale;
            EXPECT_EQ(qAlpha(image.pixel(last, 0)), 0) << "img" << n << " at " << scale;
        }
    }
}

// The desktop's large icons keep the icon grid's margin (8 px in 128) on every side, and the
// worm is drawn whole: its lowest row is a rounded end, far narrower than its body.
TEST(DesktopIcons, LargeOnesKeepTheGridMarginAndEndTheWormRounded) {
    const char* source = std::getenv("GRELK_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    for (const int size : {128, 256}) {
        SCOPED_TRACE(size);
        const QImage icon = Load(
            QStringLiteral("%1/art/desktop_icons/%2.png").arg(QString::fromUtf8(source)).arg(size));
        ASSERT_EQ(icon.size(), QSize(size, size));
        const int margin = size / 16;
        const auto opaqueIn = [&](int y) {
            int count = 0;
            for (int x = 0; x < size; ++x)
                count += qAlpha(icon.pixel(x, y)) > 128 ? 1 : 0;
            return count;
        };
        int drawnInMargin = 0;
        int lowest = -1;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const bool inMargin =
                    x < margin || y < margin || x >= size - margin || y >= size - margin;
                if (inMargin && qAlpha(icon.pixel(x, y)) != 0) ++drawnInMargin;
            }
            if (opaqueIn(y) > 0) lowest = y;
        }
        EXPECT_EQ(drawnInMargin, 0);
        ASSERT_GT(lowest, size / 2) << "no worm";
        // A tenth of the icon above its end the body is at its full width.
        EXPECT_LT(opaqueIn(lowest) * 3, opaqueIn(lowest - size / 10)) << "cut flat";
    }
}

} // namespace
