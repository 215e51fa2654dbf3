#pragma once

#include <QFrame>
#include <QPixmap>

#include <functional>

namespace grelk {

// picGame: keeps what is painted in a backing pixmap, so covering the window loses nothing.
class PlayField : public QFrame {
    Q_OBJECT
public:
    explicit PlayField(QWidget* parent = nullptr);

    // Paint a picture at its own size with its top-left corner at pixel (x, y) of the field.
    void PaintPicture(const QPixmap& picture, int x, int y);
    // Back to the title picture.
    void Clear();
    const QPixmap& Backing() const { return backing; }

    // Key presses reach the game through this.
    std::function<void(QKeyEvent*)> OnKey;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPixmap title;
    QPixmap backing;
};

} // namespace grelk
