#pragma once

#include "common/ports.h"
#include "flow/game.h"
#include "ui/steered_game.h"

#include "files/safe_file.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <string>

class QLabel;

namespace grelk {

class PlayField;
class TilePictures;

// The level being edited, played inside the editor on a practice game of its own, made by the
// app layer as the main window's is: its own field and timer, the player's steering keys, no
// name entry and no top-ten table. The game in the main window, its table and its sound device
// are never touched. It shows the field, a status line and what the game says; nothing else.
class PlayTest : public QWidget, public Screen {
    Q_OBJECT
public:
    PlayTest(const TilePictures& pictures, PracticeGameMaker games, QWidget* parent);
    ~PlayTest() override;
    Q_DISABLE_COPY_MOVE(PlayTest)

    // Plays `levelText` as level 1 at speed `position` (1 slow to 3 fast), waiting for Space.
    // False, with the reason in words, when the level cannot be handed to a game.
    bool Start(const std::string& levelText, int position, QString* error = nullptr);
    void Stop();
    bool Playing() const { return played != nullptr; }
    // The game being played; null when none is.
    Game* TheGame() const { return played ? &played->TheGame() : nullptr; }
    // What the play-test shows under the field: level, score, lives and what to press.
    QString StatusText() const;

    // Escape or F5 pressed in the play-test: the editor ends it.
    std::function<void()> EndAsked;

    // Screen: what the play-test shows.
    void PaintTile(int image, int x, int y) override;
    void ClearField() override;
    void ShowScore(const QString& text) override;
    void ShowLevel(const QString& text) override;
    void ShowLifeIcon(int index, bool visible) override;
    void ShowLevelPanel(bool visible) override;
    void ShowPhase(const PhaseChange& change) override;
    void ShowGameOver(bool over) override;
    // Shown under the field, never in a box: nothing may stop the author's play for long.
    void ShowMessage(const QString& text) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowStatus();

    PracticeGameMaker games;
    PlayField* field = nullptr;
    QLabel* status = nullptr;
    std::unique_ptr<PrivateFolder> folder;
    std::unique_ptr<SteeredGame> played;
    QString message;
    bool waiting = false;
    bool over = false;
};

} // namespace grelk
