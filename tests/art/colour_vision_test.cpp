// Tiles a player must tell apart in play stay apart without colour: to a player who sees no
// red, no green or no blue, and in greyscale, by shape and brightness.

#include "tools/art/colour_vision.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using art::Vision;

QImage TileInCell(int code) {
    const QImage tile(QStringLiteral(":/tiles/%1.png").arg(code, 2, 10, QLatin1Char('0')));
    EXPECT_FALSE(tile.isNull()) << "tile " << code;
    return art::InCell(tile);
}

// The measure itself: a simulation that kept every colour, or a Lab conversion gone wrong,
// would pass any pair of tiles.

TEST(ColourVision, KeepsWhiteAndGreys) {
    for (const Vision vision : art::AllVisions) {
        for (const int level : {0, 64, 128, 200, 255}) {
            const QRgb grey = qRgb(level, level, level);
            EXPECT_LT(art::DeltaE76(art::Simulated(grey, vision), grey), 1.0)
                << art::VisionName(vision) << " grey " << level;
        }
    }
}

TEST(ColourVision, MeasuresInCieLab) {
    EXPECT_NEAR(art::DeltaE76(qRgb(0, 0, 0), qRgb(255, 255, 255)), 100.0, 0.01);
    const art::Lab red = art::ToLab(qRgb(255, 0, 0));
    EXPECT_NEAR(red.l, 53.24, 0.05);
    EXPECT_NEAR(red.a, 80.09, 0.05);
    EXPECT_NEAR(red.b, 67.20, 0.05);
}

// Each dichromacy loses its own confusion line and keeps the others.
TEST(ColourVision, ConfusesWhatEachDichromatConfuses) {
    struct Case {
        QRgb first, second;
        Vision vision;
        bool confused;
    };
    const QRgb red = qRgb(255, 0, 0), green = qRgb(0, 255, 0);
    const QRgb blue = qRgb(0, 0, 255), darkGreen = qRgb(0, 128, 0);
    const std::vector<Case> cases{
        {red, green, Vision::Protanopia, true},
        {red, green, Vision::Deuteranopia, true},
        {red, green, Vision::Tritanopia, false},
        {blue, darkGreen, Vision::Tritanopia, true},
        {blue, darkGreen, Vision::Protanopia, false},
        {blue, darkGreen, Vision::Deuteranopia, false},
    };
    for (const Case& c : cases) {
        const double seen =
            art::DeltaE76(art::Simulated(c.first, c.vision), art::Simulated(c.second, c.vision));
        const double normal = art::DeltaE76(c.first, c.second);
        if (c.confused)
            EXPECT_LT(seen, 0.4 * normal) << art::VisionName(c.vision);
        else
            EXPECT_GT(seen, 0.6 * normal) << art::VisionName(c.vision);
    }
}

TEST(ColourVision, CountsTheShareOfPixelsThatDiffer) {
    QImage black(10, 10, QImage::Format_RGB32), marked(10, 10, QImage::Format_RGB32);
    black.fill(Qt::black);
    marked.fill(Qt::black);
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 2; ++y)
            marked.setPixel(x, y, qRgb(255, 255, 255));
    // Pure red and a green of the same greyscale brightness: apart only in colour.
    marked.setPixel(0, 5, qRgb(255, 0, 0));
    black.setPixel(0, 5, qRgb(0, 91, 0));
    EXPECT_DOUBLE_EQ(art::DifferingShare(black, marked, Vision::Greyscale), 0.20);
    EXPECT_DOUBLE_EQ(art::DifferingShare(black, black, Vision::Tritanopia), 0.0);
}

// What the head runs into in play and must be told from what it eats or passes through.
const std::vector<int> Hazards{7, 8, 9, 10, 11, 12, 13, 14, 24, 25, 28, 30, 31, 32, 33, 34};

struct Group {
    const char* name;
    std::vector<int> codes;
};

const std::vector<Group> MustStandOut{
    {"zimble", {23}},
    {"heart", {27}},
    {"warp", {29}},
    {"worm head", {15, 16, 17, 18}},
    {"worm body", {1, 2, 3, 4, 5, 6}},
    {"worm tail", {19, 20, 21, 22}},
};

TEST(Tiles, AreToldFromEveryHazardWithoutColour) {
    for (const Group& group : MustStandOut) {
        for (const int code : group.codes) {
            const QImage tile = TileInCell(code);
            for (const int hazard : Hazards) {
                const QImage other = TileInCell(hazard);
                for (const Vision vision : art::AllVisions) {
                    const double share = art::DifferingShare(tile, other, vision);
                    EXPECT_GE(share, art::DistinctShare)
                        << group.name << " tile " << code << " against tile " << hazard << " in "
                        << art::VisionName(vision) << ": " << share * 100 << " % of the cell";
                }
            }
        }
    }
}

} // namespace
