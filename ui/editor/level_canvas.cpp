/*
 * Shows a level document as a grid of tile pictures for the editor, and turns mouse strokes into
 * edits of it. Painting lays down the tiles first, then grid lines, the worm at its start, fault
 * marks and the selection on top. A press begins a stroke on the document, each move fills in
 * every cell crossed, and the release ends the stroke; each of the three emits Changed. For screen
 * readers, a factory installed once gives the canvas an interface whose children are per-cell
 * interfaces, made when first asked for and named through CellName.
 */
#include "ui/editor/level_canvas.h"

#include "playfield/tiles.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace grelk {

namespace {

constexpr int Cell = CellPixels;
// The worm's cells below the start: seen, but not mistaken for tiles.
constexpr qreal WormOpacity = 0.4;
// The wall pieces, and the mine, as the palette offers them.
constexpr std::int32_t WallFirst = 7;
constexpr std::int32_t WallLast = 14;
constexpr std::int32_t Mine = 24;

// One cell of the canvas, for a screen reader: named for where it is and what it holds.
class AccessibleCell final : public QAccessibleInterface {
public:
    AccessibleCell(LevelCanvas* owner, int x, int y) : canvas(owner), column(x), row(y) {}

    bool isValid() const override { return !canvas.isNull(); }
    // The cell has no QObject of its own; it exists only as this interface, reached through its
    // parent canvas.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return canvas ? canvas->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(canvas.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override {
        return canvas && kind == QAccessible::Name ? canvas->CellName(column, row) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!canvas) return {};
        const QRect cell = LevelCanvas::CellRect(column, row);
        // The cell's rectangle in canvas coordinates, moved to screen coordinates as accessibility
        // clients expect.
        return {canvas->mapToGlobal(cell.topLeft()), cell.size()};
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = !canvas || !canvas->isVisible();
        return state;
    }

private:
    // A QPointer, so once the canvas is gone isValid turns false and every query gives an empty
    // answer instead of touching a deleted widget.
    QPointer<LevelCanvas> canvas;
    int column;
    int row;
};

// The canvas with its cells as children in reading order, made as they are first asked for.
class AccessibleCanvas final : public QAccessibleWidget {
public:
    // One slot per cell, with 0 meaning no interface has been made for it yet; a slot's index is
    // row × LevelColumns + column.
    explicit AccessibleCanvas(LevelCanvas* canvas)
        : QAccessibleWidget(canvas, QAccessible::Grouping),
          cells(static_cast<std::size_t>(LevelColumns * LevelRows), 0) {}
    // Each cell interface registered through child is released here along with the canvas's
    // interface.
    ~AccessibleCanvas() override {
        for (const QAccessible::Id id : cells)
            if (id != 0) QAccessible::deleteAccessibleInterface(id);
    }
    AccessibleCanvas(const AccessibleCanvas&) = delete;
    AccessibleCanvas& operator=(const AccessibleCanvas&) = delete;

    int childCount() const override { return static_cast<int>(cells.size()); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        // The cache is mutable, because child is const yet registers an interface the first time
        // it is asked. Were LevelColumns 20, index 25 would be column 5, row 1.
        QAccessible::Id& id = cells[static_cast<std::size_t>(index)];
        if (id == 0)
            id = QAccessible::registerAccessibleInterface(
                new AccessibleCell(Canvas(), index % LevelColumns, index / LevelColumns));
        return QAccessible::accessibleInterface(id);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // Only cells already made can be the child asked about, so empty slots are passed over.
        for (std::size_t i = 0; i < cells.size(); ++i)
            if (cells[i] != 0 && QAccessible::accessibleInterface(cells[i]) == child)
                return static_cast<int>(i);
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // A screen point becomes a canvas point, then a cell; a point off the grid gives no child.
        const auto cell = LevelCanvas::CellAt(Canvas()->mapFromGlobal(QPoint(x, y)));
        return cell ? child(cell->y() * LevelColumns + cell->x()) : nullptr;
    }

private:
    LevelCanvas* Canvas() const { return static_cast<LevelCanvas*>(widget()); }

    mutable std::vector<QAccessible::Id> cells;
};

QAccessibleInterface* CanvasFactory(const QString&, QObject* object) {
    // Returning nullptr for any other object leaves it to Qt's other factories.
    if (auto* canvas = qobject_cast<LevelCanvas*>(object)) return new AccessibleCanvas(canvas);
    return nullptr;
}

} // namespace

LevelCanvas::LevelCanvas(LevelDocument& levelDocument, const TilePictures& tilePictures,
                         QWidget* parent)
    : QWidget(parent), document(levelDocument), pictures(tilePictures) {
    // Before anything asks for the canvas's interface, which is kept once made.
    static const bool installed = [] {
        QAccessible::installFactory(CanvasFactory);
        return true;
    }();
    Q_UNUSED(installed);
    setObjectName(QStringLiteral("levelCanvas"));
    setAccessibleName(tr("Level"));
    // Fixed at the grid's size, LevelColumns × Cell by LevelRows × Cell, so the cell arithmetic
    // never has to scale.
    setFixedSize(sizeHint());
    setMouseTracking(false);
    // Every pixel is painted each time, starting with the black fill, so Qt need not clear the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize LevelCanvas::sizeHint() const {
    return {LevelColumns * Cell, LevelRows * Cell};
}

std::optional<QPoint> LevelCanvas::CellAt(QPoint point) {
    // Negative points are rejected before dividing, because integer division rounds toward zero:
    // −5 / Cell would give cell 0.
    if (point.x() < 0 || point.y() < 0) return std::nullopt;
    const int x = point.x() / Cell, y = point.y() / Cell;
    if (x >= LevelColumns || y >= LevelRows) return std::nullopt;
    return QPoint(x, y);
}

QRect LevelCanvas::CellRect(int x, int y) {
    return {x * Cell, y * Cell, Cell, Cell};
}

QString LevelCanvas::CellName(int x, int y) const {
    const std::int32_t code = document.At(x, y);
    QString what;
    // The start check comes first, so a start cell reads as start whatever its code holds; the
    // final branch calls every remaining code a hazard.
    if (document.Start() == y * LevelColumns + x || code == StartMarker)
        what = tr("start");
    else if (code == TileEmpty)
        what = tr("empty");
    else if (code == TileZimble)
        what = tr("zimble");
    else if (code == TileHeart)
        what = tr("heart");
    else if (code == TileWarp)
        what = tr("warp");
    else if (code >= WallFirst && code <= WallLast)
        what = tr("wall");
    else if (code == Mine)
        what = tr("mine");
    else
        what = tr("hazard");
    // Counted from one for the listener: cell (0, 2) holding a zimble reads "Column 1, row 3,
    // zimble".
    return tr("Column %1, row %2, %3").arg(x + 1).arg(y + 1).arg(what);
}

void LevelCanvas::SetSelection(std::vector<int> cells) {
    // Cell indices (row × LevelColumns + column), drawn as outlines after everything else.
    selection = std::move(cells);
    update();
}

void LevelCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Pictures are fetched at the screen's pixel ratio, so they stay sharp on high-density
    // screens.
    const qreal ratio = devicePixelRatioF();
    painter.fillRect(rect(), Qt::black);
    const auto paint = [&](std::int32_t code, int x, int y) {
        painter.drawPixmap(x * Cell, y * Cell, pictures.Picture(code, ratio));
    };
    for (int y = 0; y < LevelRows; ++y)
        for (int x = 0; x < LevelColumns; ++x) {
            const std::int32_t value = document.At(x, y);
            // Start marker cells are left black here, and the worm is drawn over the start
            // afterwards.
            if (value == StartMarker) continue;
            // As the game lays the level out: an empty cell is the blank picture, a value with
            // no picture the grey hazard.
            paint(value == TileEmpty  ? TileBlank
                  : HasPicture(value) ? value
                                      : TileGreyHazard,
                  x, y);
        }

    // Faint lines between the cells, to aim by.
    painter.setPen(QColor(255, 255, 255, 28));
    for (int i = 1; i < LevelColumns; ++i)
        painter.drawLine(i * Cell, 0, i * Cell, height());
    for (int i = 1; i < LevelRows; ++i)
        painter.drawLine(0, i * Cell, width(), i * Cell);

    if (const auto start = document.Start()) {
        // The start is a cell index: were LevelColumns 20, index 45 would be column 5, row 2.
        const int x = *start % LevelColumns, y = *start / LevelColumns;
        paint(TileHeadUp, x, y);
        painter.setOpacity(WormOpacity);
        // The body goes below the head and the tail is the last piece; the loop stops at the
        // bottom row, so no piece is drawn off the grid.
        for (int k = 1; k < StartLength && y + k < LevelRows; ++k)
            paint(k == StartLength - 1 ? TileTailUp : TileBodyVertical, x, y + k);
        painter.setOpacity(1);
    }

    // Every fault on its cells; the one picked in the list stands out.
    painter.setPen(Qt::NoPen);
    // Two passes: every fault's fill goes down before any outline, so overlapping faults do not
    // cover each other's outlines.
    for (const CheckedProblem& fault : document.Faults())
        for (int cell : fault.Cells)
            painter.fillRect(CellRect(cell % LevelColumns, cell / LevelColumns),
                             QColor(255, 40, 40, 80));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 70, 70), 1));
    for (const CheckedProblem& fault : document.Faults())
        for (int cell : fault.Cells)
            painter.drawRect(
                CellRect(cell % LevelColumns, cell / LevelColumns).adjusted(0, 0, -1, -1));
    painter.setPen(QPen(QColor(90, 220, 255), 2));
    for (int cell : selection)
        painter.drawRect(CellRect(cell % LevelColumns, cell / LevelColumns).adjusted(1, 1, -1, -1));
}

void LevelCanvas::Apply(QPoint cell, Qt::MouseButton button) {
    // The right button erases whatever brush is chosen; otherwise the wall brush paints through
    // PaintWall, and any other brush lays its chosen code.
    if (button == Qt::RightButton)
        document.Erase(cell.x(), cell.y());
    else if (current.WallBrush)
        document.PaintWall(cell.x(), cell.y());
    else
        document.Paint(cell.x(), cell.y(), current.Code);
}

void LevelCanvas::DragTo(QPoint cell) {
    QPoint at = lastCell.value_or(cell);
    // On the first cell of a stroke there is no earlier cell, so that cell is applied once and the
    // loop below does not run.
    if (!lastCell) Apply(at, dragButton);
    while (at != cell) {
        // Step along the axis with further to go; one cell at a time, never diagonally.
        const int dx = cell.x() - at.x(), dy = cell.y() - at.y();
        // From (0,0) to (3,1) the steps are (1,0), (2,0), (3,0), (3,1): a tie steps along x, and
        // every cell passed is applied, so fast moves leave no gaps.
        if (std::abs(dx) >= std::abs(dy))
            at.rx() += dx > 0 ? 1 : -1;
        else
            at.ry() += dy > 0 ? 1 : -1;
        Apply(at, dragButton);
    }
    lastCell = cell;
}

void LevelCanvas::mousePressEvent(QMouseEvent* event) {
    // A second button pressed during a stroke, or any button other than left or right, is passed
    // on, so a stroke keeps one button throughout.
    if (dragButton != Qt::NoButton ||
        (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)) {
        event->ignore();
        return;
    }
    const auto cell = CellAt(event->position().toPoint());
    if (!cell) return;
    dragButton = event->button();
    // BeginStroke here and EndStroke on release bracket every cell applied during the drag.
    document.BeginStroke();
    lastCell.reset();
    DragTo(*cell);
    update();
    Q_EMIT Changed();
}

void LevelCanvas::mouseMoveEvent(QMouseEvent* event) {
    // Moves count only while the stroke's own button is still held.
    if (dragButton == Qt::NoButton || !(event->buttons() & dragButton)) return;
    QPoint point = event->position().toPoint();
    // A drag that leaves the field keeps drawing along its edge.
    point.setX(std::clamp(point.x(), 0, width() - 1));
    point.setY(std::clamp(point.y(), 0, height() - 1));
    const auto cell = CellAt(point);
    // Moves that stay within the same cell do nothing, so Changed is emitted only when a new cell
    // is reached.
    if (!cell || cell == lastCell) return;
    DragTo(*cell);
    update();
    Q_EMIT Changed();
}

void LevelCanvas::mouseReleaseEvent(QMouseEvent* event) {
    // Releasing any other button leaves the stroke going; only the stroke's own button ends it.
    if (event->button() != dragButton) return;
    dragButton = Qt::NoButton;
    lastCell.reset();
    document.EndStroke();
    Q_EMIT Changed();
}

} // namespace grelk
