// level_sheet: draws every level file as a small picture with the game's own tiles, ten to a
// row, into one PNG, so the whole set can be looked over at a glance.
#include "playfield/level_file.h"
#include "playfield/tiles.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>

#include <array>
#include <iostream>

namespace {

constexpr int PerRow = 10;
constexpr int Thumb = 160; // a 400-pixel field at two fifths
constexpr int Gap = 12;
// Height kept under each thumbnail for its "Level N" caption.
constexpr int Caption = 22;

// Renders one parsed level at full tile size; the caller scales it into a Thumb square. The tile
// table is indexed directly by tile code.
QImage DrawLevel(const grelk::ParsedLevel& level, const std::array<QImage, 35>& tiles) {
    QImage field(grelk::LevelColumns * grelk::ImageWidth, grelk::LevelRows * grelk::ImageHeight,
                 QImage::Format_RGB32);
    field.fill(Qt::black);
    QPainter painter(&field);
    const auto paint = [&](std::int32_t code, int x, int y) {
        painter.drawImage(x * grelk::ImageWidth, y * grelk::ImageHeight,
                          tiles[static_cast<std::size_t>(code)]);
    };
    // With no start marker in the level, the worm is drawn from the top-left cell.
    int startX = 0, startY = 0;
    for (int y = 0; y < grelk::LevelRows; ++y)
        for (int x = 0; x < grelk::LevelColumns; ++x) {
            const std::int32_t value =
                level.Values[static_cast<std::size_t>(y * grelk::LevelColumns + x)];
            if (value == grelk::StartMarker) {
                startX = x;
                startY = y;
            } else if (value == grelk::TileEmpty) {
                paint(grelk::TileBlank, x, y);
            } else {
                // Codes with no picture of their own are drawn as the grey hazard, so an odd value
                // still shows.
                paint(grelk::HasPicture(value) ? value : grelk::TileGreyHazard, x, y);
            }
        }
    // The worm as the game lays it out: head at the marker, body and tail below.
    paint(grelk::TileHeadUp, startX, startY);
    // A marker on row 10 gives the head on 10, body on 11 to 13 and tail on 14; parts below the
    // field fall outside the image and are clipped.
    for (int k = 1; k < 4; ++k)
        paint(grelk::TileBodyVertical, startX, startY + k);
    paint(grelk::TileTailUp, startX, startY + 4);
    return field;
}

} // namespace

int main(int argc, char** argv) {
    // Set before the application object is made, so the tool runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::cerr << "usage: level_sheet LEVEL_FOLDER TILE_FOLDER OUT.png\n"
                     "Draws 01.lev, 02.lev, ... from LEVEL_FOLDER with the tiles NN.png.\n";
        return 2;
    }
    const std::filesystem::path levels = argv[1];
    const QString tileFolder = QString::fromLocal8Bit(argv[2]);

    std::array<QImage, 35> tiles;
    // Only codes FirstPicture to LastPicture are loaded; a single unreadable tile stops the run
    // before anything is drawn.
    for (int code = grelk::FirstPicture; code <= grelk::LastPicture; ++code) {
        const QString file =
            QStringLiteral("%1/%2.png").arg(tileFolder).arg(code, 2, 10, QLatin1Char('0'));
        if (!tiles[static_cast<std::size_t>(code)].load(file)) {
            std::cerr << "level_sheet: cannot read " << file.toStdString() << '\n';
            return 1;
        }
    }

    std::vector<grelk::ParsedLevel> parsed;
    // Reads 01, 02, and so on up to the first file that cannot be read, so a gap in the numbering
    // ends the set there.
    for (int n = 1;; ++n) {
        const auto text = grelk::ReadTextFile(levels / grelk::LevelFileName(n));
        if (!text) break;
        parsed.push_back(grelk::ParseLevel(*text));
    }
    if (parsed.empty()) {
        std::cerr << "level_sheet: no 01.lev in " << levels.string() << '\n';
        return 1;
    }

    const int count = static_cast<int>(parsed.size());
    // Rounds up: 23 levels give 3 rows.
    const int rows = (count + PerRow - 1) / PerRow;
    // Each slot is Thumb plus Gap wide after a leading Gap: 12 + 10 × (160 + 12) = 1732 pixels
    // across.
    QImage sheet(Gap + PerRow * (Thumb + Gap), Gap + rows * (Thumb + Caption + Gap),
                 QImage::Format_RGB32);
    sheet.fill(QColor(24, 24, 28));
    QPainter painter(&sheet);
    // The full-size field is shrunk into 160 pixels, so smooth scaling keeps the tiles readable.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont font = painter.font();
    font.setPixelSize(15);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(230, 230, 230));
    for (int i = 0; i < count; ++i) {
        const int left = Gap + (i % PerRow) * (Thumb + Gap);
        const int top = Gap + (i / PerRow) * (Thumb + Caption + Gap);
        const QImage field = DrawLevel(parsed[static_cast<std::size_t>(i)], tiles);
        painter.drawImage(QRect(left, top, Thumb, Thumb), field);
        painter.drawText(QRect(left, top + Thumb, Thumb, Caption), Qt::AlignCenter,
                         QStringLiteral("Level %1").arg(i + 1));
    }
    // The painter is ended before the image is saved.
    painter.end();
    if (!sheet.save(QString::fromLocal8Bit(argv[3]))) {
        std::cerr << "level_sheet: cannot write " << argv[3] << '\n';
        return 1;
    }
    return 0;
}
