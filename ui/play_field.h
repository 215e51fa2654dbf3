#pragma once

#include <QFrame>
#include <QPixmap>

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <utility>
#include <vector>

namespace grelk {

class TilePictures;

// picGame: keeps what is painted in a backing pixmap, so covering the window loses nothing. The
// backing has the screen's device pixels and the pictures are drawn for that scale, so the field
// is as sharp on a scaled screen as at 1×.
class PlayField : public QFrame {
    Q_OBJECT
public:
    explicit PlayField(const TilePictures& pictures, QWidget* parent = nullptr);

    // Paint picture `code` of the tile pictures at its own size with its top-left corner at
    // pixel (x, y) of the field.
    void PaintPicture(int code, int x, int y);
    // Back to the title picture.
    void Clear();
    // A picture still showing, by its code and top-left corner.
    struct Shown {
        int Code;
        int X;
        int Y;
        bool operator==(const Shown&) const = default;
    };
    // What shows now, in the order it was painted: the field again, drawn at any scale, for a
    // window built anew at another zoom. The pictures alone are kept, not their pixels.
    std::vector<Shown> Pictures() const;
    // The title picture, then `pictures` painted over it in order.
    void PaintAgain(const std::vector<Shown>& pictures);
    const QPixmap& Backing();
    // Lets go of the field drawn larger for the full-screen view, once that view is gone.
    void ForgetEnlarged() { enlarged = QPixmap(); }

    // Key presses reach the game through this.
    std::function<void(QKeyEvent*)> OnKey;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    static constexpr int FieldPixels = 400;
    struct Painted {
        int code;
        QRect area;
        // When it was painted: the field is drawn again in this order.
        std::uint64_t order;
    };

    // The backing anew at `ratio`: the title picture, then every picture still showing.
    void Rebuild(qreal ratio);
    // The title picture drawn for `ratio`, read when first needed.
    void EnsureTitle(qreal ratio);
    // `target` anew at `ratio`, as Rebuild makes the backing.
    void Redraw(QPixmap& target, qreal ratio) const;
    // The field drawn for a painter that paints it larger than the screen shows the widget.
    const QPixmap& Enlarged(qreal ratio);
    // The backing is first made when it is first needed, so the title picture, read meanwhile
    // on another thread, does not hold up building the window.
    void EnsureBacking();
    // Draws `pictures`, in order, with one painter.
    void Draw(QPixmap& target, std::span<const Painted> pictures) const;
    // Draws the pictures painted since the last paint into the backing and the enlarged field.
    void DrawWaiting();

    const TilePictures& sprites;
    // Kept here, not only in the shared cache, since every level set-up draws it again.
    QPixmap title;
    QPixmap backing;
    // The field at the full-screen view's scale, made when that view first paints it.
    QPixmap enlarged;
    // What has been painted since the last clear and still shows, by the block of the field
    // its top-left corner lies in, so the field can be drawn again for a screen of another
    // scale. A picture that covers an earlier one replaces it, which keeps this to about one
    // entry a cell; only the blocks a new picture spans are looked at, so a step's few cells
    // cost a few short scans however full the field is.
    static constexpr int BlockPixels = 20;
    static constexpr int BlocksAcross = FieldPixels / BlockPixels + 1;
    static std::size_t Block(int x, int y);
    // Every picture still showing, in the order painted.
    std::vector<Painted> InOrder() const;
    std::array<std::vector<Painted>, static_cast<std::size_t>(BlocksAcross* BlocksAcross)> shown;
    std::uint64_t paints = 0;
    // Painted but not yet drawn into the backing, in the order painted.
    std::vector<Painted> waiting;
};

} // namespace grelk
