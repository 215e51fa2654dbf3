// The pictures the game embeds: each is where the game looks for it, at the size the game
// paints it, and the worm's pieces join into one creature whichever way it turns.

#include <QColor>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

namespace {

QImage Load(const QString& path) {
    return QImage(path).convertToFormat(QImage::Format_ARGB32);
}

QString TilePath(int code) {
    return QStringLiteral(":/tiles/%1.png").arg(code, 2, 10, QLatin1Char('0'));
}

QImage Tile(int code) {
    return Load(TilePath(code));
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

INSTANTIATE_TEST_SUITE_P(Art, EmbeddedPicture, testing::ValuesIn(AllPictures()), PictureName);

// Tiles are painted over the cell with a plain copy, so a see-through pixel would punch a hole.
TEST(Tiles, AreOpaqueEverywhere) {
    for (int code = 1; code <= 34; ++code) {
        const QImage image = Tile(code);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ASSERT_EQ(qAlpha(image.pixel(x, y)), 255)
                    << "tile " << code << " at " << x << ", " << y;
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

// The 20 pixels along one side of a 20 × 20 tile.
std::vector<QRgb> Edge(const QImage& image, Side side) {
    std::vector<QRgb> line;
    for (int i = 0; i < 20; ++i) {
        switch (side) {
        case Left:
            line.push_back(image.pixel(0, i));
            break;
        case Right:
            line.push_back(image.pixel(19, i));
            break;
        case Top:
            line.push_back(image.pixel(i, 0));
            break;
        case Bottom:
            line.push_back(image.pixel(i, 19));
            break;
        }
    }
    return line;
}

TEST(WormPieces, MeetSeamlesslyAtEveryEdgeTheyCanShare) {
    int pairs = 0;
    for (const auto& [first, firstJoins] : WormJoins) {
        for (const auto& [second, secondJoins] : WormJoins) {
            // `second` lies to the right of or below `first`.
            if ((firstJoins & Right) && (secondJoins & Left)) {
                EXPECT_EQ(Edge(Tile(first), Right), Edge(Tile(second), Left))
                    << "tile " << second << " right of tile " << first;
                ++pairs;
            }
            if ((firstJoins & Bottom) && (secondJoins & Top)) {
                EXPECT_EQ(Edge(Tile(first), Bottom), Edge(Tile(second), Top))
                    << "tile " << second << " below tile " << first;
                ++pairs;
            }
        }
    }
    EXPECT_GT(pairs, 0);
}

// A piece drawn the wrong way round shows as body on a side it should not reach, or black
// where its neighbour's body arrives.
TEST(WormPieces, ReachExactlyTheSidesTheyJoin) {
    for (const auto& [code, joins] : WormJoins) {
        const QImage image = Tile(code);
        for (const Side side : {Left, Right, Top, Bottom}) {
            const std::vector<QRgb> edge = Edge(image, side);
            const bool bodyInMiddle = edge[9] != qRgb(0, 0, 0) && edge[10] != qRgb(0, 0, 0);
            const bool allBlack =
                std::all_of(edge.begin(), edge.end(), [](QRgb c) { return c == qRgb(0, 0, 0); });
            if (joins & side) {
                EXPECT_TRUE(bodyInMiddle) << "tile " << code << " has no body at side " << side;
            } else {
                EXPECT_TRUE(allBlack) << "tile " << code << " reaches side " << side;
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

TEST(PointingHandCursor, HasItsFingertipOnTheHotSpot) {
    const QImage cursor = Load(QStringLiteral(":/cursor_hand.png"));
    EXPECT_GT(qAlpha(cursor.pixel(12, 1)), 160);
    for (int x = 0; x < 32; ++x)
        EXPECT_EQ(qAlpha(cursor.pixel(x, 0)), 0) << "above the tip at " << x;
    EXPECT_EQ(qAlpha(cursor.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(cursor.pixel(31, 31)), 0);
}

TEST(ToolbarPictures, StandOnATransparentGround) {
    for (int n = 1; n <= 7; ++n) {
        const QImage image = Load(QStringLiteral(":/toolbar/img%1.png").arg(n));
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "img" << n;
        EXPECT_EQ(qAlpha(image.pixel(31, 0)), 0) << "img" << n;
    }
}

} // namespace
