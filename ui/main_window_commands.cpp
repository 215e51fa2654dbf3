// The main window's menu of further commands and the keys that reach every command from the
// keyboard.
#include "preferences/live_preferences.h"
#include "ui/full_screen_dialogs.h"
#include "ui/full_screen_view.h"
#include "ui/further_commands.h"
#include "ui/main_window.h"

#include "playfield/where_am_i.h"
#include "ui/accessibility.h"
#include "ui/crash_flash.h"
#include "ui/play_field.h"
#include "ui/preferences_dialog.h"
#include "ui/shortcuts_window.h"
#include "ui/window_zoom.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QToolBar>

#include <algorithm>

namespace grelk {

void MainWindow::BuildFurtherCommands() {
    // Opening the menu pauses a moving game, as the toolbar's dialogs do.
    further = new FurtherCommands(*this,
                                  {actNewGame, actPause, actOptions, nullptr, actTopScores, nullptr,
                                   actInstructions, actAbout, nullptr, actExit},
                                  [this] { game->Pause(); });
    // Once found, the menu needs no card to point at it, at this start or any later one.
    connect(further->Menu(), &QMenu::aboutToShow, this, [this] {
        auto values = preferences->Values();
        if (values.MenuFound) return;
        values.MenuFound = true;
        preferences->Set(values);
    });
    // Said in any phase, and the game left as it is: a paused game stays paused. Kept at the
    // end, after the commands the level editor adds.
    further->AddLast(EndCommand::WhereAmI, tr("Where Am I?"), {QKeySequence(Qt::CTRL | Qt::Key_L)},
                     [this] {
                         news->Announce(game->LevelInPlay() ? WhereAmI(game->Field())
                                                            : tr("No level is in play."));
                     });
    further->AddLast(EndCommand::KeyboardShortcuts, tr("Keyboard Shortcuts"),
                     {QKeySequence(Qt::CTRL | Qt::Key_Question)}, [this] { OnShortcuts(); });
    further->Add(tr("Preferences…"), {QKeySequence(Qt::CTRL | Qt::Key_Comma)},
                 [this] { OnPreferences(); });
    actMute =
        further->AddCheck(tr("Mute"), {QKeySequence(Qt::CTRL | Qt::Key_M)}, [this](bool muted) {
            auto values = preferences->Values();
            values.Muted = muted;
            KeepPreferences(values);
        });
    connect(preferences, &LivePreferences::Changed, actMute,
            [this](const grelk::Preferences& values) { actMute->setChecked(values.Muted); });

    further->AddSeparator();
    further->Add(tr("Zoom In"),
                 {QKeySequence(Qt::CTRL | Qt::Key_Equal), QKeySequence(Qt::CTRL | Qt::Key_Plus)},
                 [this] { ChooseZoom(ZoomedIn(ZoomChoice(), LargestZoomHere())); });
    further->Add(tr("Zoom Out"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)},
                 [this] { ChooseZoom(ZoomedOut(std::min(ZoomChoice(), LargestZoomHere()))); });
    further->Add(tr("Actual Size"), {QKeySequence(Qt::CTRL | Qt::Key_0)},
                 [this] { ChooseZoom(1); });
    // Said in the menu while a chosen zoom waits for the next start.
    actZoomNote = further->Menu()->addAction(QString());
    actZoomNote->setObjectName(QStringLiteral("actZoomNote"));
    actZoomNote->setEnabled(false);
    actZoomNote->setVisible(false);
    actFullScreen = further->AddCheck(tr("Full Screen"), {QKeySequence(Qt::Key_F11)},
                                      [this](bool on) { SetFullScreen(on); });
}

void MainWindow::KeepPreferences(const grelk::Preferences& values) {
    const QString failure = preferences->Set(values);
    // Told once, not at every key press, until a save works again.
    if (failure == preferencesUnkept) return;
    preferencesUnkept = failure;
    if (failure.isEmpty()) return;
    game->Pause();
    QMessageBox::warning(this, windowTitle(),
                         QCoreApplication::translate("grelk::PreferencesDialog",
                                                     "The preferences are in force but could not "
                                                     "be kept for the next start: %1.")
                             .arg(failure));
}

void MainWindow::SetZoomInForce(int zoom) {
    zoomInForce = std::max(zoom, 1);
    SetApplicationZoom(zoomInForce);
}

int MainWindow::LargestZoomHere() const {
    const QScreen* where = screen();
    if (where == nullptr) return zoomInForce;
    // The screen's free area in pixels at 100 %: this window's pixels are the zoom's.
    return LargestWholeScale(where->availableGeometry().size() * zoomInForce, WindowAtActualSize,
                             Preferences::MaxZoom);
}

int MainWindow::ZoomChoice() const {
    // Until the player chooses, the zoom in force is the one the start picked for the screen.
    const auto& values = preferences->Values();
    return values.ZoomChosen ? values.Zoom : zoomInForce;
}

void MainWindow::ChooseZoom(int wanted) {
    auto values = preferences->Values();
    if (values.Zoom != wanted || !values.ZoomChosen) {
        values.Zoom = wanted;
        values.ZoomChosen = true;
        KeepPreferences(values);
    }
    // What this screen shows of the choice; the preference keeps the choice itself.
    const int shown = ZoomInForce(wanted, LargestZoomHere());
    if (shown == zoomInForce) {
        actZoomNote->setVisible(false);
        return;
    }
    // Another window of the game's open (the level editor with its work) is never taken down:
    // the zoom waits for the next start, and the player is told so, not only in the menu.
    bool otherWindow = false;
    for (const QWidget* top : QApplication::topLevelWidgets())
        if (top != this && top->isVisible() && qobject_cast<const QMenu*>(top) == nullptr)
            otherWindow = true;
    if (otherWindow || ending) {
        actZoomNote->setText(tr("Zoom %1 % applies at the next start").arg(shown * 100));
        actZoomNote->setVisible(true);
        if (!ending)
            ShowMessage(tr("Zoom %1 % applies at the next start, or at once when chosen "
                           "again with the game's other windows closed.")
                            .arg(shown * 100));
        return;
    }
    // The game goes on in the window built again: a moving worm is paused first, and a crash or
    // a level end held on screen is held on there from where it is now, stopped here so that
    // nothing it leads to happens in a window being taken down.
    const GamePhase phase = phaseShown.Phase;
    if (phase == GamePhase::Running) game->Pause();
    // A signal meanwhile may have ended the run.
    if (ending) return;
    actZoomNote->setVisible(false);
    heldAtZoom = HeldMoment{};
    if (phase == GamePhase::Crashed && picCrash->Holding()) {
        heldAtZoom = {phase, picCrash->HeldCell().x(), picCrash->HeldCell().y(), picCrash->Lit(),
                      0,     picCrash->RemainingMs()};
        picCrash->Cancel();
    } else if (phase == GamePhase::LevelEnded && levelEndHold->isActive()) {
        heldAtZoom = {
            phase, 0, 0, false, levelCompleted, std::max(0, levelEndHold->remainingTime())};
        levelEndHold->stop();
    }
    // The window is built again at the new zoom once this event loop ends; the game is set
    // aside, not ended, and taken over there.
    zoomToApply = shown;
    close();
    QCoreApplication::exit(0);
}

void MainWindow::SetFullScreen(bool on) {
    actFullScreen->setChecked(on);
    if (on == InFullScreen()) return;
    if (on) {
        windowedGeometry = geometry();
        QList<QWidget*> panel;
        for (const char* name : {"lblScore", "lblLevel", "lblLives"})
            panel << findChild<QLabel*>(QLatin1String(name));
        panel << txtScore << txtLevel << txtLives;
        for (QLabel* icon : picLives)
            panel << icon;
        panel.removeAll(nullptr);
        tbrMenu->hide();
        // The fixed size of the window would keep it from covering the screen.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        fullView = new FullScreenView(*this, *picGame, panel);
        // Its dialogs show at the field's scale, not small beside it.
        new FullScreenDialogs(fullView, [view = fullView] {
            return std::max(1.0, view->Scale() / view->devicePixelRatioF());
        });
        showFullScreen();
    } else {
        delete fullView;
        fullView = nullptr;
        picGame->ForgetEnlarged();
        tbrMenu->show();
        showNormal();
        setFixedSize(windowedGeometry.size());
        setGeometry(windowedGeometry);
    }
    picGame->setFocus(Qt::OtherFocusReason);
}

void MainWindow::OnShortcuts() {
    game->Pause();
    ShortcutsWindow frmShortcuts(further->Commands(), preferences->Values(), this);
    frmShortcuts.exec();
}

void MainWindow::OnPreferences() {
    game->Pause();
    PreferencesDialog frmPreferences(*preferences, further->TakenKeys(), PadName, this);
    frmPreferences.exec();
}

} // namespace grelk
