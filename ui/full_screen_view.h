#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

namespace grelk {

// The window in full screen: the play field at the largest whole scale that fits, centred on
// black, with the score, level and lives beside it at the same scale. It shows the window's own
// field and boxes, painted larger: everything on the field (the level panel, the cards, the
// crash flash) shows as it does in the window, and every picture is drawn for its size on the
// screen, never stretched. It lies over the window's controls, which keep working underneath:
// the field keeps the keyboard, and the window's shortcuts and menu still act.
class FullScreenView : public QWidget {
    Q_OBJECT
public:
    // `field` is picGame; `panel` the labels, boxes and life icons shown beside it.
    FullScreenView(QWidget& window, QWidget& field, const QList<QWidget*>& panel);
    ~FullScreenView() override;
    Q_DISABLE_COPY_MOVE(FullScreenView)

    // The scale the field shows at for the view's present size, in the screen's own pixels: the
    // largest whole number of them to a pixel of the field at 100 %. A zoomed window or a
    // scaled screen thus still gets the largest field that fits, its pictures drawn for it.
    int Scale() const;
    // Where the field's 400 × 400 pixels show, in the view's (device-independent) pixels.
    QRectF FieldArea() const;

    // The field and its panel at scale 1, in the window's pixels: 400 wide, the panel beside.
    static QSize ContentAtScaleOne(const QRect& panelArea);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QRect PanelArea() const;

    QWidget& window;
    QWidget& field;
    QList<QPointer<QWidget>> panel;
    // The panel's labels are dark text on the window's grey; on black they are lit, and given
    // back their own palette when the view goes.
    QList<QPair<QPointer<QWidget>, QPalette>> litLabels;
};

} // namespace grelk
