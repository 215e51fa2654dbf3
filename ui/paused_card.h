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

    // Shows the card with the key that resumes ("P", or "SPACE" for a level still waiting) in
    // the field's top or bottom band, whichever lies farther from the worm's head (in row
    // `headRow`): the player sees where the worm stands before resuming. Both bands are clear
    // of the level panel.
    void ShowFor(const QString& resumeKey, int headRow);
    QString Hint() const { return hint; }

    static const QString Caption;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap Drawn() const;

    QPixmap drawn;
    QString hint;
};

} // namespace grelk
