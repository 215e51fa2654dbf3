#pragma once

#include <QPixmap>
#include <QWidget>

namespace grelk {

// The card that lies over the play field while the game is paused: "Paused" in the title
// picture's green glow on dark glass, and the key that resumes. Drawn at the screen's own
// pixel density, so it stays sharp at any scale.
class PausedCard : public QWidget {
    Q_OBJECT
public:
    explicit PausedCard(QWidget* field);

    static const QString Caption;
    static const QString Hint;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap Drawn() const;

    QPixmap drawn;
};

} // namespace grelk
