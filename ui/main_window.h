#pragma once

#include "common/ports.h"
#include "flow/game.h"
#include "ui/steered_game.h"
#include "ui/tile_pictures.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QToolBar;
class QTimer;
class QToolButton;

namespace grelk {

class CrashFlash;
class FullScreenView;
class FurtherCommands;
class LivePreferences;
struct Preferences;
class InstructionsDialog;
class OptionsDialog;
class PausedCard;
class PlayField;
class ScreenReaderNews;
class TopScoresDialog;
class WindowLeaveWatch;

// A crash or a level end held on screen, as far as its hold had gone when the window closed
// for a zoom: the window built again holds it on from there.
struct HeldMoment {
    // Crashed or LevelEnded; Idle when nothing was held.
    GamePhase Phase = GamePhase::Idle;
    // The crash's cell, and whether its flash was lit.
    int X = 0;
    int Y = 0;
    bool Lit = false;
    // The level whose end is held.
    int Completed = 0;
    int RemainingMs = 0;
};

// frmMain: the game's window. It shows what the game paints and passes on keys and clicks;
// the game itself lives in Game, which the app layer builds over it.
class MainWindow : public QMainWindow, public Screen {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;
    Q_DISABLE_COPY_MOVE(MainWindow)

    // The game this window shows and commands, and steers with the player's keys; once, before
    // Load.
    void Attach(SteeredGame& game);

    // The load handler: caption and start-up.
    void Load();
    // Ends the program in order on SIGTERM, SIGHUP or SIGINT: every event loop ends (an open
    // dialog returns as it stands, the name entry as OK), then a game in play is ranked without
    // asking, the table saved and the mixer closed.
    void EndBySignal();
    Game& TheGame() { return *game; }
    // frmTopScores, built at its first use.
    TopScoresDialog& TopScoresWindow();
    // The player's preferences in force; the window steers by them.
    LivePreferences& Preferences() { return *preferences; }
    // The menu of further commands.
    FurtherCommands& Commands() { return *further; }
    // The zoom this window is built at (1 is 100 %), from the preferences, before Load.
    void SetZoomInForce(int zoom);
    int Zoom() const { return zoomInForce; }
    // The zoom the player chose that needs the window built again, once its event loop has
    // ended; 0 when none.
    int ZoomToApply() const { return zoomToApply; }
    // picGame, whose pictures a window built again at another zoom paints again.
    PlayField& Field() { return *picGame; }
    // The hold on screen when the window closed for a zoom, stopped there.
    const HeldMoment& HeldAtZoom() const { return heldAtZoom; }
    // Holds on a crash or a level end taken over with the game, for what was left of it; once
    // the game has told its phase.
    void HoldOn(const HeldMoment& held);
    // Leaving the window, or losing the gamepad, pauses a moving game as the Pause button does.
    void PauseIfMoving();
    // Full screen on or off, as F11 and the menu's Full Screen turn it.
    void SetFullScreen(bool on);
    bool InFullScreen() const { return fullView != nullptr; }
    // The name of the gamepad in use, empty when there is none; the Preferences dialog shows it.
    std::function<QString()> PadName;
    // Told at every crash, as it shows: a gamepad rumbles.
    std::function<void()> Crashed;
    // While a replay is watched the keys are the viewer's: each key press goes here first, and
    // goes no further when it returns true.
    std::function<bool(const QKeyEvent&)> ViewerKeys;
    // Before something ends the game in play: true when no game is in play or the player agrees
    // to end it. The game waits, paused, behind the question.
    bool MayEndGameInPlay();

    // Screen
    void PaintTile(int image, int x, int y) override;
    void ClearField() override;
    void ShowScore(const QString& text) override;
    void ShowLevel(const QString& text) override;
    void ShowLivesText(const QString& text) override;
    void ShowLifeIcon(int index, bool visible) override;
    void ShowLevelCaption(const QString& caption) override;
    void ShowLevelPanel(bool visible) override;
    void SetPauseEnabled(bool enabled) override;
    void SetPausePressed(bool pressed) override;
    void ShowPhase(const PhaseChange& change) override;
    bool HoldCrash(int x, int y) override;
    bool HoldLevelEnd(int completed) override;
    void ShowGameOver(bool over) override;
    void ShowMessage(const QString& text) override;
    QString EnterName(int rank) override;

Q_SIGNALS:
    // The game's phase as it was just told, for what follows it beside the window.
    void PhaseShown(grelk::GamePhase phase);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Tells the game when a modal dialog comes to cover the window and when it has gone.
    bool event(QEvent* event) override;

private:
    void BuildToolbar();
    void BuildInfoPanel();
    void BuildSidePanel();
    // The toolbar's commands.
    void OnNewGame();
    // New Game by its keys: during a game in play it asks first.
    void OnNewGameKey();
    void OnPause();
    void OnOptions();
    void OnTopScores();
    void OnInstructions();
    void OnAbout();
    void OnExit();
    // The cards over the field follow the game: Paused, level complete, game over.
    void ShowPausedCard();
    void ShowLevelDoneCard();
    // The card on the title picture that says where the further commands are, until the
    // player has opened their menu once.
    void ShowHint();
    // The Keyboard Shortcuts window, built from the commands as they are now.
    void OnShortcuts();
    // A game is in play (set up, moving, paused or held), as last told.
    bool GameInProgress() const;
    // The menu of further commands and the keys of every command (main_window_commands.cpp).
    void BuildFurtherCommands();
    void OnPreferences();
    // Zoom In, Zoom Out, Actual Size: kept in the preferences, and in force at once when no
    // game is in play (the window is built again), else at the next start.
    void ChooseZoom(int wanted);
    // Puts `values` in force and keeps them, telling the player when they could not be kept.
    void KeepPreferences(const grelk::Preferences& values);
    // The zoom Zoom In and Zoom Out step from.
    int ZoomChoice() const;
    // The largest zoom whose window fits the screen the window is on.
    int LargestZoomHere() const;

    TilePictures sprites;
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
    PausedCard* picLevelDone = nullptr;
    PausedCard* picGameOver = nullptr;
    PausedCard* picHint = nullptr;
    QTimer* levelEndHold = nullptr;
    bool gameOverShown = false;
    // The phase last told, and the level whose end is held on screen.
    PhaseChange phaseShown;
    int levelCompleted = 0;
    WindowLeaveWatch* leaveWatch = nullptr;
    LivePreferences* preferences = nullptr;
    FurtherCommands* further = nullptr;
    QAction* actMute = nullptr;
    int zoomInForce = 1;
    // Why the preferences could not be kept, as last told; empty while they are kept.
    QString preferencesUnkept;
    int zoomToApply = 0;
    HeldMoment heldAtZoom;
    QAction* actZoomNote = nullptr;
    QAction* actFullScreen = nullptr;
    FullScreenView* fullView = nullptr;
    // The window's place and size before full screen, given back exactly after.
    QRect windowedGeometry;
    QWidget* picInfo = nullptr;
    QLabel* lblBigLevel = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* imgDorvane = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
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
    SteeredGame* played = nullptr;
    Game* game = nullptr;
    ScreenReaderNews* news = nullptr;
    // The lives as last shown: more, or as many, in play means a heart.
    std::int32_t livesTold = 0;
};

} // namespace grelk
