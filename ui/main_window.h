#pragma once

#include "flow/game.h"
#include "flow/ports.h"
#include "ui/tile_pictures.h"

#include <QMainWindow>
#include <QTimer>

#include <array>
#include <filesystem>
#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QToolBar;
class QToolButton;

namespace grelk {

class CrashFlash;
class InstructionsDialog;
class OptionsDialog;
class PausedCard;
class PlayField;
class ScreenReaderNews;
class TopScoresDialog;
class WindowLeaveWatch;

// frmMain: the game's window. It shows what the game paints and passes on keys, clicks and
// timer ticks; the game itself lives in Game.
class MainWindow : public QMainWindow, public Screen, public GameTimer {
    Q_OBJECT
public:
    MainWindow(Sounds& sounds, Random& random, ScoreStore& store,
               std::filesystem::path programFolder, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The load handler: caption and start-up.
    void Load();
    // Ends the program in order on SIGTERM, SIGHUP or SIGINT: every event loop ends (an open
    // dialog returns as it stands, the name entry as OK), then a game in play is ranked without
    // asking, the table saved and the mixer closed.
    void EndBySignal();
    Game& TheGame() { return *game; }
    // frmTopScores, built at its first use.
    TopScoresDialog& TopScoresWindow();

    // Screen
    void PaintTile(int image, int x, int y) override;
    void ClearField() override;
    void ShowScore(std::string_view text) override;
    void ShowLevel(std::string_view text) override;
    void ShowLivesText(std::string_view text) override;
    void ShowLifeIcon(int index, bool visible) override;
    void ShowLevelCaption(std::string_view caption) override;
    void ShowLevelPanel(bool visible) override;
    void SetPauseEnabled(bool enabled) override;
    void SetPausePressed(bool pressed) override;
    void ShowPaused(bool paused) override;
    bool HoldCrash(int x, int y) override;
    void ShowMessage(std::string_view text) override;
    std::string EnterName(int rank) override;

    // GameTimer
    void SetEnabled(bool enabled) override;
    bool Enabled() const override;
    void SetInterval(int milliseconds) override;
    int Interval() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildToolbar();
    void BuildInfoPanel();
    void BuildSidePanel();
    // The toolbar's commands.
    void OnNewGame();
    void OnPause();
    void OnOptions();
    void OnTopScores();
    void OnInstructions();
    void OnAbout();
    void OnExit();
    // Leaving the window pauses a moving game, as the Pause button does.
    void OnWindowLeft();
    // What a crash held on screen lets through once it has been seen.
    void AfterCrashHold();
    void ShowPausedCard();

    TilePictures sprites;
    QTimer* tmrMain = nullptr;
    QToolBar* tbrMenu = nullptr;
    QAction* actNewGame = nullptr;
    QAction* actPause = nullptr;
    QAction* actOptions = nullptr;
    QAction* actTopScores = nullptr;
    QAction* actInstructions = nullptr;
    QAction* actAbout = nullptr;
    QAction* actExit = nullptr;
    PlayField* picGame = nullptr;
    PausedCard* picPaused = nullptr;
    CrashFlash* picCrash = nullptr;
    WindowLeaveWatch* leaveWatch = nullptr;
    QWidget* picInfo = nullptr;
    QLabel* lblBigLevel = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* imgDorvane = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* txtScore = nullptr;
    QLineEdit* txtLevel = nullptr;
    QLineEdit* txtLives = nullptr;
    std::array<QLabel*, MaxLives> picLives{};
    OptionsDialog* frmOptions = nullptr;
    TopScoresDialog* frmTopScores = nullptr;
    InstructionsDialog* frmInstructions = nullptr;
    bool unloaded = false;
    // Ending on a signal: nothing may wait for the player any more.
    bool ending = false;
    std::unique_ptr<Game> game;
    ScreenReaderNews* news = nullptr;
};

} // namespace grelk
