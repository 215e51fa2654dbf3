// Draws a sheet that shows pairs of tiles before and after a change, as a colour-blind player
// and greyscale see them, with the share of pixels that differ under each. Given one art folder
// twice, it shows the pairs as they are.
// Usage: colour_sheet <art before> <art after> <sheet.png> <tile>:<other> ...

#include "tools/art/colour_vision.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>

#include <cstdio>
#include <utility>
#include <vector>

namespace {

// Loads each tile pair named on the command line from the before and after art folders, fits every
// tile into a 20-pixel cell, and paints one sheet row per pair state: a label column, then five
// views of two cells each, starting with the pair as drawn and followed by one view per simulated
// vision. Each view after the first gets a caption with the share of differing pixels, coloured by
// whether it reaches the distinct threshold. When both folders resolve to the same place there is
// one row per pair; otherwise a before row sits over an after row. The sheet is written as an
// image, and any missing tile aborts the run.
constexpr int Zoom = 4;
// A 20-pixel cell drawn four times larger is 80 pixels square.
constexpr int CellSize = 20 * Zoom;
constexpr int Gap = 8;
constexpr int LabelWidth = 150;
// Two 80-pixel cells and three 8-pixel gaps make each view 184 pixels wide.
constexpr int ViewWidth = 2 * CellSize + 3 * Gap;
// The 24 pixels below each cell hold the 22-pixel share caption.
constexpr int RowHeight = CellSize + 24;

QImage Cell(const QDir& art, int code) {
    const QImage tile(
        art.filePath(QStringLiteral("tiles/%1.png").arg(code, 2, 10, QLatin1Char('0'))));
    // An empty image signals a missing tile, which main reports and exits on with 1.
    if (tile.isNull()) return {};
    return art::InCell(tile);
}

QImage Enlarged(const QImage& image) {
    // Fast transformation repeats pixels, so each tile pixel becomes a sharp 4×4 block.
    return image.scaled(image.size() * Zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// One row: the pair as it is, then as each vision sees it, with the share that differs.
void DrawRow(QPainter& p, int top, const QString& label, const QImage& tile, const QImage& other) {
    p.setPen(Qt::white);
    p.drawText(QRect(8, top, LabelWidth - 16, CellSize), Qt::AlignVCenter | Qt::TextWordWrap,
               label);
    int left = LabelWidth;
    p.drawImage(left, top, Enlarged(tile));
    p.drawImage(left + CellSize + Gap, top, Enlarged(other));
    // The first view has no caption; the loop below starts one view width to the right.
    left += ViewWidth;
    for (const art::Vision vision : art::AllVisions) {
        p.drawImage(left, top, Enlarged(art::Simulated(tile, vision)));
        p.drawImage(left + CellSize + Gap, top, Enlarged(art::Simulated(other, vision)));
        const double share = art::DifferingShare(tile, other, vision);
        p.setPen(share >= art::DistinctShare ? QColor(120, 230, 120) : QColor(255, 110, 110));
        p.drawText(QRect(left, top + CellSize, 2 * CellSize + Gap, 22), Qt::AlignCenter,
                   QStringLiteral("%1 % differ").arg(share * 100, 0, 'f', 0));
        left += ViewWidth;
    }
}

} // namespace

int main(int argc, char** argv) {
    // Set before the application is built, so the sheet can be drawn without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Three paths and at least one pair are required; usage errors exit with 2.
    if (argc < 5) {
        std::fprintf(stderr, "usage: colour_sheet <art before> <art after> <sheet.png> "
                             "<tile>:<other> ...\n");
        return 2;
    }
    const QDir before(QString::fromLocal8Bit(argv[1])), after(QString::fromLocal8Bit(argv[2]));
    std::vector<std::pair<int, int>> pairs;
    for (int i = 4; i < argc; ++i) {
        const QStringList codes = QString::fromLocal8Bit(argv[i]).split(QLatin1Char(':'));
        // Only the colon count is checked; a non-numeric code converts to 0 and then loads tile
        // 00.
        if (codes.size() != 2) return 2;
        pairs.emplace_back(codes[0].toInt(), codes[1].toInt());
    }
    // Comparing canonical paths treats two spellings of one folder as unchanged.
    const bool changed =
        QFileInfo(before.path()).canonicalFilePath() != QFileInfo(after.path()).canonicalFilePath();
    const int rowsEach = changed ? 2 : 1;
    const int header = 30;
    // The width is 150 + 5 × 184 = 1070; with three changed pairs the height is 30 + 3 × (2 × 104
    // + 8) = 678.
    QImage sheet(LabelWidth + 5 * ViewWidth,
                 header + static_cast<int>(pairs.size()) * (rowsEach * RowHeight + Gap),
                 QImage::Format_RGB32);
    sheet.fill(QColor(40, 40, 48));
    QPainter p(&sheet);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    p.setFont(font);
    p.setPen(Qt::white);
    const QStringList views{QStringLiteral("as drawn"), QStringLiteral("protanopia"),
                            QStringLiteral("deuteranopia"), QStringLiteral("tritanopia"),
                            QStringLiteral("greyscale")};
    for (int v = 0; v < views.size(); ++v)
        p.drawText(QRect(LabelWidth + v * ViewWidth, 4, 2 * CellSize + Gap, 22), Qt::AlignCenter,
                   views[v]);
    int top = header;
    for (const auto& [tile, other] : pairs) {
        const QImage oldTile = Cell(before, tile), oldOther = Cell(before, other);
        const QImage newTile = Cell(after, tile), newOther = Cell(after, other);
        // All four images are checked even when only the after pair is drawn, and the run exits
        // before saving anything.
        if (oldTile.isNull() || oldOther.isNull() || newTile.isNull() || newOther.isNull()) {
            std::fprintf(stderr, "colour_sheet: tile %d or %d missing\n", tile, other);
            return 1;
        }
        const QString pair = QStringLiteral("tile %1 and %2").arg(tile).arg(other);
        if (changed) {
            DrawRow(p, top, QStringLiteral("before: ") + pair, oldTile, oldOther);
            DrawRow(p, top + RowHeight, QStringLiteral("after: ") + pair, newTile, newOther);
        } else {
            DrawRow(p, top, pair, newTile, newOther);
        }
        top += rowsEach * RowHeight + Gap;
    }
    // The painter must finish before the sheet is saved.
    p.end();
    if (!sheet.save(QString::fromLocal8Bit(argv[3]))) {
        std::fprintf(stderr, "colour_sheet: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
