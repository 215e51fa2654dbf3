#pragma once

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QString>

#include <functional>

namespace grelk {

// Every embedded picture is drawn at 1× to 6× its size ("title.png", "title@2x.png", …,
// "title@6x.png"). The drawing whose scale suits a screen (its device pixel ratio times the
// window's zoom) is painted at device pixels, so it shows neither blurred nor blocky.
inline constexpr int LargestDrawing = 6;

// The drawing for a device pixel ratio `ratio`: 1 to LargestDrawing. A fractional ratio takes
// the next larger drawing, which Qt shrinks rather than enlarges.
int PictureScale(qreal ratio);

// The embedded drawing of `path` (":/title.png") at `scale`: ":/title@2x.png".
QString ScaledPicturePath(const QString& path, int scale);

// Picture `path` drawn for `ratio`, carrying its scale as its device pixel ratio, so it paints
// at its 1× size in logical pixels and one to one in device pixels. Only the drawing asked for
// is loaded; loaded drawings are shared through QPixmapCache.
QPixmap ScaledPicture(const QString& path, qreal ratio);

// Starts reading the drawing of `path` for `ratio` on a worker thread: a large picture that
// start-up would otherwise wait for is decoded while the windows are built. ScaledPicture takes
// it over when it is first asked for.
void PreloadPicture(const QString& path, qreal ratio);

// An icon holding the drawings of `path`; Qt paints the one that fits each screen.
QIcon ScaledIcon(const QString& path);

// A label that shows a picture drawn for the screen it is on, also after it moves to a screen
// of another scale. The source gives the picture for a device pixel ratio.
class PictureLabel : public QLabel {
public:
    using Source = std::function<QPixmap(qreal ratio)>;
    PictureLabel(Source source, QWidget* parent);
    // An embedded picture: `path` as ":/life.png".
    PictureLabel(const QString& path, QWidget* parent);

    // Asks the source again, for a source whose picture has changed.
    void Reload();
    // Shows the picture `times` its size, drawn for that size (a dialog enlarged in full screen);
    // 1 for its own size.
    void SetMagnification(qreal times);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Refresh();

    Source source;
    qreal shownRatio = 0;
    qreal magnification = 1;
};

} // namespace grelk
