#pragma once

#include "common/game_numbers.h"
#include "flow/game.h"

#include <QObject>
#include <QString>

#include <array>

class QLabel;
class QLineEdit;
class QWidget;

namespace grelk {

// Names every control of a dialog a screen reader would otherwise read out as nothing: each
// text box by the label beside it, each picture by what it shows.
void NameAboutDialog(QWidget& dialog);
void NameOptionsDialog(QWidget& dialog);
void NameInstructionsDialog(QWidget& dialog);
// Each row of the table read as it is seen, "1, Ann, 120"; again whenever the table changes.
void NameTopScoresDialog(QWidget& dialog);
// The speed slider says the speed in words, "Speed: Fast", as it moves.
void NameSpeedSlider(QWidget& slider, const QString& speed);
void NameSystemInfoWindow(QWidget& dialog);

// What the main window shows, told to a screen reader: the names of its controls, and the
// news a player must not miss (level, lives, score, pause, game over) as accessibility events.
// It learns everything from what the window is given to show, so it needs nothing from the
// game beyond that.
class ScreenReaderNews : public QObject {
    Q_OBJECT
public:
    // `window` is the main window with its controls built and named.
    explicit ScreenReaderNews(QWidget& window);

    void TilePainted(int code, int x, int y);
    void FieldCleared();
    void ScoreShown(const QString& text);
    void LevelShown(const QString& text);
    void LivesShown();
    void PhaseShown(GamePhase phase);

    // What the play field's description says now.
    QString FieldDescription() const;
    // The worm's length: the pieces of it on the field.
    int WormLength() const;

    // Speaks `news` through a screen reader at once: the one way the game's news is spoken.
    void Announce(const QString& news);
    // The last news announced, whether or not a screen reader listened.
    const QString& LastAnnouncement() const { return lastAnnouncement; }

    static QString FieldName();
    static QString TitleDescription();

private:
    void Describe();
    // Describe once the pieces painted in this turn of the event loop are all in: a step paints
    // a new head and takes a tail away, and the length between the two is no news.
    void DescribeSoon();

    QWidget* picGame = nullptr;
    QLineEdit* txtScore = nullptr;
    QLineEdit* txtLevel = nullptr;
    QLineEdit* txtLives = nullptr;
    QWidget* livesGroup = nullptr;
    // The tile code shown in each cell of the storage, as painted.
    std::array<std::array<int, BoardStorage>, BoardStorage> shown{};
    // How many of those cells show a piece of the worm, kept as they are painted: every step
    // tells the worm's length, and counting the whole field each time costs a step's work.
    int wormCells = 0;
    QString lastAnnouncement;
    // Where the notification shown with each piece of news lies while no dialog is up.
    QWidget* newsHome = nullptr;
    bool levelShown = false;
    bool describeWaiting = false;
    // The worm's length when the description was last worked out.
    int describedWormCells = -1;
    GamePhase lastPhase = GamePhase::Idle;
};

} // namespace grelk
