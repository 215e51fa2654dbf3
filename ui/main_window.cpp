#include "ui/main_window.h"

#include "common/qt_text.h"
#include "common/version.h"
#include "playfield/tiles.h"
#include "preferences/live_preferences.h"
#include "ui/about_dialog.h"
#include "ui/accessibility.h"
#include "ui/after_first_paint.h"
#include "ui/art_resources.h"
#include "ui/crash_flash.h"
#include "ui/fonts.h"
#include "ui/instructions_dialog.h"
#include "ui/options_dialog.h"
#include "ui/paused_card.h"
#include "ui/play_field.h"
#include "ui/scaled_pictures.h"
#include "ui/top_scores_dialog.h"
#include "ui/web_link.h"
#include "ui/window_leave.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace grelk {

namespace {

// The window's colours go in palettes, not style sheets: a style sheet brings in Qt's whole
// style sheet machinery, its parser and a style of its own, for a few colours.
void Colour(QWidget& widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget.palette();
    palette.setColor(role, colour);
    widget.setPalette(palette);
}

constexpr int ClientWidth = 603;
constexpr int ClientHeight = 475;

QString Title() {
    return ToQString(GameTitle);
}

} // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    LoadArt();
    setObjectName(QStringLiteral("frmMain"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // The drawings the window shows first are read on worker threads while the rest is built;
    // the window icon goes to the window system in all its sizes.
    for (const char* path : {":/dorvane.png", ":/life.png"})
        PreloadPicture(QLatin1String(path), devicePixelRatioF());
    for (const qreal scale : {1, 2, 3})
        PreloadPicture(QStringLiteral(":/icon.png"), scale);
    setWindowIcon(ScaledIcon(QStringLiteral(":/icon.png")));

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(ClientWidth, ClientHeight);
    setCentralWidget(client);
    setFixedSize(ClientWidth, ClientHeight);

    picGame = new PlayField(sprites, client);
    picGame->setGeometry(8, 64, 405, 405);
    picGame->OnKey = [this](QKeyEvent* event) { keyPressEvent(event); };

    BuildToolbar();
    BuildInfoPanel();
    BuildSidePanel();
    picPaused = new PausedCard(picGame);
    picCrash = new CrashFlash(picGame);
    picLevelDone = new PausedCard(picGame, QStringLiteral("picLevelDone"));
    picGameOver = new PausedCard(picGame, QStringLiteral("picGameOver"));
    picHint = new PausedCard(picGame, QStringLiteral("picHint"));
    levelEndHold = new QTimer(this);
    levelEndHold->setSingleShot(true);
    levelEndHold->setInterval(CrashFlash::HoldMs);
    connect(levelEndHold, &QTimer::timeout, this, [this] { game->LevelEndShown(); });
    leaveWatch = new WindowLeaveWatch(*this, [this] { PauseIfMoving(); });
    preferences = new LivePreferences(this);
    // The preferences in force may come after the window is built: they say whether the
    // player has found the menu yet.
    connect(preferences, &LivePreferences::Changed, this, [this] { ShowHint(); });
    news = new ScreenReaderNews(*this);
}

void MainWindow::Attach(SteeredGame& theGame) {
    played = &theGame;
    game = &theGame.TheGame();
    BuildFurtherCommands();
    // The options stay loaded for the whole run; so does the top-ten table from its first use.
    frmOptions = new OptionsDialog(*game, this);
    // Once every event loop has returned, no dialog is open under the game's feet.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        if (ending) game->EndBySignal();
    });
}

MainWindow::~MainWindow() {
    // Taking the window down hides it: that is no player leaving a game.
    delete leaveWatch;
}

void MainWindow::BuildToolbar() {
    tbrMenu = new QToolBar(centralWidget());
    tbrMenu->setObjectName(QStringLiteral("tbrMenu"));
    tbrMenu->setGeometry(0, 0, ClientWidth, 54);
    tbrMenu->setMovable(false);
    tbrMenu->setFloatable(false);
    tbrMenu->setIconSize(QSize(32, 32));
    tbrMenu->setFocusPolicy(Qt::NoFocus);
    tbrMenu->setFont(StandardFont());
    // Each button triggers its own command: captions are for the player, not for dispatch.
    // `name` is the English caption, kept as the button's object name whatever the language.
    const auto addButton = [this](const char* name, const QString& picture, bool twoState,
                                  void (MainWindow::*command)(), const QList<QKeySequence>& keys) {
        const QString caption = tr(name);
        auto* action = new QAction(ScaledIcon(picture), caption, this);
        action->setCheckable(twoState);
        // Keyboard-only play: each command's keys, and the tooltip names them (the caption is
        // already under the picture; the keys are what a tooltip adds).
        action->setShortcuts(keys);
        QStringList named;
        for (const QKeySequence& key : keys)
            named << key.toString(QKeySequence::NativeText);
        action->setToolTip(
            QStringLiteral("%1 (%2)").arg(caption, named.join(QStringLiteral(", "))));
        addAction(action);
        connect(action, &QAction::triggered, this, command);
        auto* button = new QToolButton(tbrMenu);
        button->setObjectName(QString::fromLatin1(name));
        button->setDefaultAction(action);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setFixedSize(62, 52);
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoRaise(true);
        tbrMenu->addWidget(button);
        return action;
    };
    actNewGame = addButton(QT_TR_NOOP("New Game"), QStringLiteral(":/toolbar/img3.png"), false,
                           &MainWindow::OnNewGame,
                           {QKeySequence(Qt::CTRL | Qt::Key_N), QKeySequence(Qt::Key_F2)});
    // Its keys ask first during a game (OnNewGameKey); the button does not.
    actNewGame->installEventFilter(this);
    actPause =
        addButton(QT_TR_NOOP("Pause"), QStringLiteral(":/toolbar/img4.png"), true,
                  &MainWindow::OnPause, {QKeySequence(Qt::Key_P), QKeySequence(Qt::Key_Pause)});
    actPause->setEnabled(false);
    actOptions = addButton(QT_TR_NOOP("Options"), QStringLiteral(":/toolbar/img1.png"), false,
                           &MainWindow::OnOptions, {QKeySequence(Qt::CTRL | Qt::Key_O)});
    tbrMenu->addSeparator();
    actTopScores = addButton(QT_TR_NOOP("Top Scores"), QStringLiteral(":/toolbar/img7.png"), false,
                             &MainWindow::OnTopScores, {QKeySequence(Qt::CTRL | Qt::Key_H)});
    tbrMenu->addSeparator();
    actInstructions = addButton(QT_TR_NOOP("Instructions"), QStringLiteral(":/toolbar/img6.png"),
                                false, &MainWindow::OnInstructions, {QKeySequence(Qt::Key_F1)});
    actAbout = addButton(QT_TR_NOOP("About"), QStringLiteral(":/toolbar/img2.png"), false,
                         &MainWindow::OnAbout, {QKeySequence(Qt::CTRL | Qt::Key_I)});
    tbrMenu->addSeparator();
    actExit = addButton(QT_TR_NOOP("Exit"), QStringLiteral(":/toolbar/img5.png"), false,
                        &MainWindow::OnExit, {QKeySequence(Qt::CTRL | Qt::Key_Q)});
}

void MainWindow::BuildInfoPanel() {
    picInfo = new QWidget(picGame);
    picInfo->setObjectName(QStringLiteral("picInfo"));
    picInfo->setGeometry(40 + 2, 112 + 2, 321, 161);
    picInfo->setAutoFillBackground(true);
    Colour(*picInfo, QPalette::Window, Qt::white);
    picInfo->hide();

    lblBigLevel = new QLabel(picInfo);
    lblBigLevel->setObjectName(QStringLiteral("lblBigLevel"));
    lblBigLevel->setGeometry(8, 24, 304, 75);
    lblBigLevel->setFont(NamedFont(QStringLiteral("Arial"), 48, true));
    Colour(*lblBigLevel, QPalette::WindowText, QColor(0x00, 0x00, 0xFF));
    lblBigLevel->setAlignment(Qt::AlignCenter);

    Label1 = new QLabel(tr("Press SPACE to begin..."), picInfo);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(24, 112, 277, 29);
    Label1->setFont(NamedFont(QStringLiteral("Arial"), 18, true));
    Colour(*Label1, QPalette::WindowText, QColor(0xFF, 0x00, 0x00));
    Label1->setAlignment(Qt::AlignCenter);
}

void MainWindow::BuildSidePanel() {
    QWidget* client = centralWidget();
    // The fingertip at (12, 1) is the hot spot; the window system takes it in the drawing's own
    // pixels, not the window's.
    const QPixmap handPicture =
        ScaledPicture(QStringLiteral(":/cursor_hand.png"), devicePixelRatioF());
    const int handScale = qRound(handPicture.devicePixelRatio());
    const QCursor hand(handPicture, 12 * handScale, 1 * handScale);

    imgDorvane = new PictureLabel(QStringLiteral(":/dorvane.png"), client);
    imgDorvane->setObjectName(QStringLiteral("imgDorvane"));
    imgDorvane->setGeometry(424, 64, 177, 121);
    imgDorvane->setScaledContents(true);
    imgDorvane->setCursor(hand);
    imgDorvane->installEventFilter(this);

    Label3 = new QLabel(tr("Visit the Grelk world top 10 list at"), client);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(432, 192, 170, 17);
    Label3->setFont(StandardFont());

    Label2 = new QLabel(PublisherAddress, client);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(NamedFont(QStringLiteral("MS Sans Serif"), 8.25, false, true));
    Colour(*Label2, QPalette::WindowText, QColor(0x00, 0x00, 0xFF));
    Label2->move(440, 208);
    Label2->adjustSize();
    Label2->setCursor(hand);
    Label2->installEventFilter(this);

    const QFont boxFont = NamedFont(QStringLiteral("MS Sans Serif"), 13.5, true);
    const auto addLabel = [&](const char* name, const QString& text, int y) {
        auto* label = new QLabel(text, client);
        label->setObjectName(QLatin1String(name));
        label->setGeometry(424, y, 65, 25);
        // The box begins 64 pixels in: the word ends before it, with a pixel of air.
        label->setFont(FittedFont(boxFont, text, 62));
    };
    addLabel("lblScore", tr("Score"), 376);
    addLabel("lblLevel", tr("Level"), 408);
    addLabel("lblLives", tr("Lives"), 440);

    const auto addBox = [&](const char* name, int y, int height) {
        auto* box = new QLineEdit(client);
        box->setObjectName(QLatin1String(name));
        box->setGeometry(488, y, 105, height);
        box->setReadOnly(true);
        box->setFont(boxFont);
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Colour(*box, QPalette::Base, Qt::black);
        Colour(*box, QPalette::Window, Qt::black);
        Colour(*box, QPalette::Text, QColor(0x00, 0xC0, 0x00));
        box->setCursor(Qt::ArrowCursor);
        box->installEventFilter(this);
        return box;
    };
    txtScore = addBox("txtScore", 376, 26);
    txtLevel = addBox("txtLevel", 408, 26);
    txtLives = addBox("txtLives", 440, 25);

    const int iconX[MaxLives] = {568, 552, 536, 520, 504};
    for (int index = 0; index < MaxLives; ++index) {
        auto* icon = new PictureLabel(QStringLiteral(":/life.png"), client);
        icon->setObjectName(QStringLiteral("picLives(%1)").arg(index));
        icon->setGeometry(iconX[index], 448, 12, 12);
        icon->setAlignment(Qt::AlignCenter);
        icon->setAutoFillBackground(true);
        Colour(*icon, QPalette::Window, Qt::black);
        icon->hide();
        picLives[static_cast<std::size_t>(index)] = icon;
    }

    setTabOrder(txtLevel, txtScore);
    setTabOrder(txtScore, txtLives);
    setTabOrder(txtLives, picGame);
}

void MainWindow::Load() {
    setWindowTitle(Title());
    game->Init();
    // The hint card comes just after the window's first picture: its font is read then, not
    // before the window can show.
    AfterFirstPaint(*this, [this] { ShowHint(); });
    // The window opens centred on its screen.
    if (const QScreen* where = screen())
        move(where->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

void MainWindow::EndBySignal() {
    if (ending) return;
    ending = true;
    unloaded = true;
    // Ends the nested loops of open dialogs too, and any dialog opened from here on returns at
    // once.
    QCoreApplication::exit(0);
}

TopScoresDialog& MainWindow::TopScoresWindow() {
    if (!frmTopScores) frmTopScores = new TopScoresDialog(*game, this);
    return *frmTopScores;
}

void MainWindow::OnNewGame() {
    game->NewGame();
    ShowPausedCard();
}

void MainWindow::OnNewGameKey() {
    if (MayEndGameInPlay()) OnNewGame();
}

bool MainWindow::MayEndGameInPlay() {
    // A key is pressed by mistake more easily than a button is clicked: a game in play is not
    // thrown away without a word. The game waits, paused, behind the question.
    // A watched game is no one's to lose.
    if (!GameInProgress() || ending || game->Watched()) return true;
    game->Pause();
    // A crash held on the last life ends the game when paused: nothing is left to lose.
    if (!GameInProgress()) return true;
    QMessageBox box(QMessageBox::Question, Title(), tr("End this game and start a new one?"),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setObjectName(QStringLiteral("msgEndGame"));
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    if (box.exec() != QMessageBox::Yes) {
        news->Announce(tr("The game goes on, paused."));
        return false;
    }
    news->Announce(tr("New game."));
    return true;
}

void MainWindow::OnPause() {
    game->PauseClicked();
}

void MainWindow::OnOptions() {
    game->Pause();
    frmOptions->exec();
}

void MainWindow::OnTopScores() {
    game->Pause();
    TopScoresWindow().exec();
}

void MainWindow::OnInstructions() {
    game->Pause();
    if (!frmInstructions) frmInstructions = new InstructionsDialog(this);
    frmInstructions->exec();
}

void MainWindow::OnAbout() {
    game->Pause();
    // Built anew at each showing.
    AboutDialog frmAbout(this);
    frmAbout.exec();
}

void MainWindow::OnExit() {
    game->Pause();
    close();
}

void MainWindow::PauseIfMoving() {
    if (phaseShown.Phase == GamePhase::Running) game->Pause();
}

bool MainWindow::GameInProgress() const {
    return phaseShown.Phase != GamePhase::Idle && phaseShown.Phase != GamePhase::Over;
}

bool MainWindow::HoldCrash(int x, int y) {
    if (Crashed) Crashed();
    news->Announce(game->Lives() > 0 ? tr("Crash! Lives left: %1.").arg(game->Lives())
                                     : tr("Crash! That was the last life."));
    picCrash->Start(x, y, [this] { game->CrashShown(); });
    return true;
}

bool MainWindow::HoldLevelEnd(int completed) {
    news->Announce(tr("Level %1 complete.").arg(completed));
    // The card comes with the phase the game tells next, which says where the head is.
    levelCompleted = completed;
    levelEndHold->start(CrashFlash::HoldMs);
    return true;
}

void MainWindow::ShowGameOver(bool over) {
    // A ranked game was told so with its name entry.
    if (over && !gameOverShown && game->NewRank() == 0)
        news->Announce(tr("Game over. Score %1, not in the top ten.").arg(game->Score()));
    gameOverShown = over;
    ShowPausedCard();
}

void MainWindow::ShowPhase(const PhaseChange& change) {
    phaseShown = change;
    if (phaseShown.Phase == GamePhase::LevelEnded) ShowLevelDoneCard();
    ShowPausedCard();
    news->PhaseShown(phaseShown.Phase);
    Q_EMIT PhaseShown(phaseShown.Phase);
}

void MainWindow::ShowLevelDoneCard() {
    picLevelDone->ShowText(tr("Level %1 complete").arg(levelCompleted),
                           tr("Level %1 comes next").arg(levelCompleted + 1), phaseShown.HeadRow);
}

void MainWindow::HoldOn(const HeldMoment& held) {
    if (held.Phase != phaseShown.Phase) return;
    if (held.Phase == GamePhase::Crashed) {
        picCrash->Start(
            held.X, held.Y, [this] { game->CrashShown(); }, held.RemainingMs, held.Lit);
    } else if (held.Phase == GamePhase::LevelEnded) {
        levelCompleted = held.Completed;
        ShowLevelDoneCard();
        levelEndHold->start(std::max(0, held.RemainingMs));
    }
}

void MainWindow::ShowPausedCard() {
    if (phaseShown.Phase != GamePhase::Crashed && picCrash->Holding()) picCrash->Cancel();
    if (phaseShown.Phase != GamePhase::LevelEnded) {
        // The game has moved on already (New Game, a dialog, closing).
        levelEndHold->stop();
        picLevelDone->hide();
    }
    if (gameOverShown && phaseShown.Phase == GamePhase::Over) {
        QString lines = tr("New Game (Ctrl+N or F2) plays again") + QLatin1Char('\n') +
                        tr("Right-click or Shift+F10 for more commands");
        // A game that entered the top ten may go on to the world's, from that menu.
        if (game->NewRank() > 0)
            lines += QLatin1Char('\n') + tr("such as Send to the World Top Ten…");
        picGameOver->ShowText(tr("Game over"), lines, phaseShown.HeadRow);
    } else {
        picGameOver->hide();
    }
    ShowHint();
    // A level paused while it waits is started again with Space; its level panel, when it
    // shows, says so already, and one card never lies over another.
    const bool waiting = phaseShown.WaitingForStart;
    if (phaseShown.Phase != GamePhase::Paused || (waiting && !picInfo->isHidden())) {
        picPaused->hide();
        return;
    }
    picPaused->ShowFor(waiting ? tr("SPACE") : QStringLiteral("P"), phaseShown.HeadRow);
}

void MainWindow::ShowHint() {
    // Only over the title picture: never over a game.
    if (game && phaseShown.Phase == GamePhase::Idle && !preferences->Values().MenuFound) {
        picHint->ShowNote(tr("Right-click, the Menu key or Shift+F10 for more: preferences, zoom, "
                             "full screen, the level editor. Ctrl+? lists every key."));
    } else {
        picHint->hide();
    }
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    if (ViewerKeys && ViewerKeys(*event)) return;
    // A held key is one press: its repeats must not take the turn a tapped key would.
    if (event->isAutoRepeat()) return;
    played->KeyPressed(event->key(), event->nativeScanCode());
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!unloaded) {
        unloaded = true;
        // Closed for a zoom, the game is carried to the window built again.
        if (zoomToApply != 0)
            game->SetAside();
        else
            game->Unload();
    }
    event->accept();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == actNewGame && event->type() == QEvent::Shortcut) {
        OnNewGameKey();
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease &&
        (watched == imgDorvane || watched == Label2)) {
        OpenWebPage();
        return true;
    }
    // The play field keeps the keyboard: the boxes hand the focus straight on.
    if (event->type() == QEvent::FocusIn &&
        (watched == txtScore || watched == txtLevel || watched == txtLives)) {
        picGame->setFocus(Qt::OtherFocusReason);
        // Swallowed, so a box reached by Tab never selects its text.
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

bool MainWindow::event(QEvent* event) {
    // Qt tells a window when a modal dialog blocks it and when the last one has closed.
    if (game && event->type() == QEvent::WindowBlocked) game->SetCoveredByDialog(true);
    // What waited for the dialog goes on once the closing is done, not inside it: it may open a
    // dialog of its own.
    if (game && event->type() == QEvent::WindowUnblocked)
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!QApplication::activeModalWidget()) game->SetCoveredByDialog(false);
            },
            Qt::QueuedConnection);
    return QMainWindow::event(event);
}

void MainWindow::PaintTile(int image, int x, int y) {
    picGame->PaintPicture(image, x * ImageWidth, y * ImageHeight);
    news->TilePainted(image, x, y);
}

void MainWindow::ClearField() {
    picGame->Clear();
    news->FieldCleared();
}
void MainWindow::ShowScore(const QString& text) {
    txtScore->setText(text);
    news->ScoreShown(txtScore->text());
}
void MainWindow::ShowLevel(const QString& text) {
    txtLevel->setText(text);
    news->LevelShown(txtLevel->text());
}
void MainWindow::ShowLivesText(const QString& text) {
    txtLives->setText(text);
    // Told on every change of lives; in play, with none taken, a heart was eaten.
    if (game && phaseShown.Phase == GamePhase::Running && game->Lives() >= livesTold &&
        game->Lives() > 0)
        news->Announce(tr("Heart! Lives: %1.").arg(game->Lives()));
    if (game) livesTold = game->Lives();
    news->LivesShown();
}

void MainWindow::ShowLifeIcon(int index, bool visible) {
    picLives.at(static_cast<std::size_t>(index))->setVisible(visible);
    news->LivesShown();
}

void MainWindow::ShowLevelCaption(const QString& caption) {
    // The language's full word, drawn smaller for a two-figure level where it would not fit.
    lblBigLevel->setFont(
        FittedFont(NamedFont(QStringLiteral("Arial"), 48, true), caption, lblBigLevel->width()));
    lblBigLevel->setText(caption);
}

void MainWindow::ShowLevelPanel(bool visible) {
    // Told every step; only its coming and going is news.
    if (visible != !picInfo->isHidden()) {
        if (game)
            news->Announce(visible ? tr("Level %1. Space starts.").arg(game->CurrentLevel())
                                   : tr("Go!"));
        picInfo->setVisible(visible);
    }
    if (visible) picPaused->hide();
}
void MainWindow::SetPauseEnabled(bool enabled) {
    actPause->setEnabled(enabled);
}
void MainWindow::SetPausePressed(bool pressed) {
    actPause->setChecked(pressed);
}

void MainWindow::ShowMessage(const QString& text) {
    // No one may be there to close a box; the terminal or the session log gets it.
    if (ending) {
        qWarning().noquote() << text;
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, Title(), text, QMessageBox::Ok, this);
    box.exec();
}

QString MainWindow::EnterName(int rank) {
    // Said once the name entry is up and a screen reader has read it out: it is told in the
    // window that has the focus, and not lost in the flood of the dialog's opening, which Orca
    // prunes.
    constexpr int AfterDialogRead = 500;
    QTimer::singleShot(AfterDialogRead, news, [this, rank] {
        news->Announce(
            tr("Game over. Score %1, place %2 in the top ten.").arg(game->Score()).arg(rank));
    });
    return TopScoresWindow().EnterName(rank);
}

} // namespace grelk
