#pragma once

#include "common/ports.h"
#include "flow/game.h"
#include "flow/random_generator.h"

#include "files/safe_file.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <string>

class QLabel;
class QTimer;

namespace grelk {

class PlayField;
class TilePictures;

// The level being edited, played inside the editor on a game of its own: its own field, timer
// and random numbers, a score store that neither reads nor writes, no name entry and no
// top-ten table (a practice game). The sounds are borrowed, played only. The game in the main
// window, its table and its sound device are never touched.
class PlayTest : public QWidget, public Screen, private GameTimer {
    Q_OBJECT
public:
    PlayTest(const TilePictures& pictures, Sounds& sounds, QWidget* parent);
    ~PlayTest() override;
    Q_DISABLE_COPY_MOVE(PlayTest)

    // Plays `levelText` as level 1 at speed `position` (1 slow to 3 fast), waiting for Space.
    // False, with the reason in words, when the level cannot be handed to the game.
    bool Start(const std::string& levelText, int position, QString* error = nullptr);
    void Stop();
    bool Playing() const { return game != nullptr; }
    // The game being played; null when none is.
    Game* TheGame() const { return game.get(); }
    // What the play-test shows under the field: level, score, lives and what to press.
    QString StatusText() const;

    // Escape or F5 pressed in the play-test: the editor ends it.
    std::function<void()> EndAsked;

    // Screen
    void PaintTile(int image, int x, int y) override;
    void ClearField() override;
    void ShowScore(std::string_view text) override;
    void ShowLevel(std::string_view text) override;
    void ShowLivesText(std::string_view text) override;
    void ShowLifeIcon(int index, bool visible) override;
    void ShowLevelCaption(std::string_view) override {}
    void ShowLevelPanel(bool visible) override;
    void SetPauseEnabled(bool) override {}
    void SetPausePressed(bool) override {}
    void ShowGameOver(bool over) override;
    // Shown under the field, never in a box: nothing may stop the author's play for long.
    void ShowMessage(std::string_view text) override;
    // A practice game never asks for a name.
    std::string EnterName(int) override { return {}; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // GameTimer: the play-test's own, never the main game's.
    void SetEnabled(bool enabled) override;
    bool Enabled() const override;
    void SetInterval(int milliseconds) override;
    int Interval() const override;

    void ShowStatus();

    Sounds& sounds;
    PlayField* field = nullptr;
    QLabel* status = nullptr;
    QTimer* ticks = nullptr;
    RandomGenerator random;
    std::unique_ptr<ScoreStore> noStore;
    std::unique_ptr<PrivateFolder> folder;
    std::unique_ptr<Game> game;
    QString message;
    bool over = false;
};

} // namespace grelk
