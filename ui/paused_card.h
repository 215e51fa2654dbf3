#pragma once

#include <QPixmap>
#include <QWidget>

namespace grelk {

// A card that lies over the play field: a word in the title picture's green glow on dark
// glass, and a line under it. It says "Paused" and the key that resumes; the same look says a
// level is complete, or the game is over and how to play again. Drawn at the screen's own
// pixel density, so it stays sharp at any scale.
class PausedCard : public QWidget {
    Q_OBJECT
public:
    explicit PausedCard(QWidget* field, const QString& name = QStringLiteral("picPaused"));

    // Shows the card with the key that resumes ("P", or "SPACE" for a level still waiting) in
    // the field's top or bottom band, whichever lies farther from the worm's head (in row
    // `headRow`): the player sees where the worm stands before resuming. Both bands are clear
    // of the level panel.
    void ShowFor(const QString& resumeKey, int headRow);
    // Shows `title` over `line`, placed as ShowFor places the Paused card; the card widens to
    // fit its text.
    // The line may hold a line break; the card grows to take it.
    void ShowText(const QString& title, const QString& line, int headRow);
    // Shows `text` alone, wrapped, in the field's bottom band: a note over the title picture,
    // clear of its lettering.
    void ShowNote(const QString& text);
    QString Title() const { return title; }
    QString Hint() const { return hint; }

    static QString Caption();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The card drawn for `scale` device pixels to a pixel.
    QPixmap Drawn(qreal scale) const;

    QPixmap drawn;
    QString title;
    QString hint;
};

} // namespace grelk
