#pragma once

#include "editor/level_document.h"
#include "ui/tile_pictures.h"

#include <QWidget>

#include <optional>
#include <vector>

namespace grelk {

// The level drawn in the game's own tile pictures, cell for cell at the game's size, and drawn
// on with the mouse: the left button paints with the chosen tool, the right button erases.
class LevelCanvas : public QWidget {
    Q_OBJECT
public:
    // What the left button paints: a tile, or thin wall with the wall brush.
    struct Tool {
        bool WallBrush = false;
        std::int32_t Code = TileEmpty;
    };

    LevelCanvas(LevelDocument& document, const TilePictures& pictures, QWidget* parent);

    void SetTool(Tool tool) { current = tool; }
    Tool CurrentTool() const { return current; }
    // The cells shown as chosen (a fault picked in the list), in reading order.
    void SetSelection(std::vector<int> cells);
    const std::vector<int>& Selection() const { return selection; }

    // The cell under a point of the widget, if it lies on the field.
    static std::optional<QPoint> CellAt(QPoint point);
    static QRect CellRect(int x, int y);

    QSize sizeHint() const override;

    // A cell as a screen reader reads it: "Column 3, row 5, wall", counted from 1 at the top
    // left. Each cell is a child of the canvas's accessible interface.
    QString CellName(int x, int y) const;

Q_SIGNALS:
    // After every change the mouse makes to the document.
    void Changed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Apply(QPoint cell, Qt::MouseButton button);
    // Every cell from the last one to `cell`, stepping to a side neighbour each time, so a fast
    // drag leaves no gap in a wall.
    void DragTo(QPoint cell);

    LevelDocument& document;
    const TilePictures& pictures;
    Tool current;
    std::vector<int> selection;
    std::optional<QPoint> lastCell;
    Qt::MouseButton dragButton = Qt::NoButton;
};

} // namespace grelk
