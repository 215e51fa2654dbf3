#pragma once

#include <QHash>
#include <QObject>

#include <functional>
#include <vector>

class QWidget;

namespace grelk {

// While the window is in full screen, every dialog and message box it opens (the name entry
// among them) shows at the scale the field is drawn at, not at the window's: its fonts, its
// controls' places and sizes, its pictures and icons, each drawn for that size. The zoom is the
// application's scale factor and cannot change while it runs, so each dialog is enlarged as it
// shows and given back its own sizes as it hides (Options, Top Scores and Instructions stay
// loaded and show again out of full screen).
class FullScreenDialogs : public QObject {
    Q_OBJECT
public:
    // `times`: how many of the window's pixels a pixel of the dialog takes, asked as each dialog
    // shows.
    FullScreenDialogs(QObject* parent, std::function<qreal()> times);
    ~FullScreenDialogs() override;
    Q_DISABLE_COPY_MOVE(FullScreenDialogs)

    // How many times its own size `dialog` is shown at: 1 unless enlarged now.
    static qreal Magnification(const QWidget& dialog);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Enlarge(QWidget& dialog, qreal times);
    void GiveBack(QWidget* dialog);

    std::function<qreal()> times;
    // What gives each enlarged dialog its own sizes back.
    QHash<QWidget*, std::vector<std::function<void()>>> undo;
};

} // namespace grelk
