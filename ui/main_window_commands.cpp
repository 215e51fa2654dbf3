// The main window's menu of further commands and the keys that reach every command from the
// keyboard.
#include "app/live_preferences.h"
#include "ui/further_commands.h"
#include "ui/main_window.h"
#include "ui/preferences_dialog.h"

#include <QAction>

namespace grelk {

void MainWindow::BuildFurtherCommands() {
    // The toolbar's commands that had no key get one; their tooltips name it like the others'.
    const auto giveKey = [](QAction* action, const QKeySequence& key) {
        action->setShortcut(key);
        action->setToolTip(
            QStringLiteral("%1 (%2)").arg(action->text(), key.toString(QKeySequence::NativeText)));
    };
    giveKey(actOptions, QKeySequence(Qt::CTRL | Qt::Key_O));
    giveKey(actTopScores, QKeySequence(Qt::CTRL | Qt::Key_H));
    giveKey(actAbout, QKeySequence(Qt::CTRL | Qt::Key_I));

    // Opening the menu pauses a moving game, as the toolbar's dialogs do.
    further = new FurtherCommands(*this,
                                  {actNewGame, actPause, actOptions, nullptr, actTopScores, nullptr,
                                   actInstructions, actAbout, nullptr, actExit},
                                  [this] { game->Pause(); });
    further->Add(tr("Preferences…"), {QKeySequence(Qt::CTRL | Qt::Key_Comma)},
                 [this] { OnPreferences(); });
    actMute =
        further->AddCheck(tr("Mute"), {QKeySequence(Qt::CTRL | Qt::Key_M)}, [this](bool muted) {
            auto values = preferences->Values();
            values.Muted = muted;
            preferences->Set(values);
        });
    connect(preferences, &LivePreferences::Changed, actMute,
            [this](const grelk::Preferences& values) { actMute->setChecked(values.Muted); });
}

void MainWindow::OnPreferences() {
    game->Pause();
    PreferencesDialog frmPreferences(*preferences, further->TakenKeys(), PadName, this);
    frmPreferences.exec();
}

} // namespace grelk
