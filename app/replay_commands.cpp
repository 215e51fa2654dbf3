#include "app/replay_commands.h"

#include "app/replay_files.h"
#include "flow/game.h"
#include "ui/further_commands.h"
#include "ui/main_window.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

namespace grelk {

namespace {
constexpr const char* ReplaySuffix = ".grelk-replay";
} // namespace

ReplayCommands::ReplayCommands(MainWindow& mainWindow, Game& theGame)
    : QObject(&mainWindow), window(mainWindow), game(theGame) {
    PickFile = [](QWidget* parent, const QString& start) {
        return QFileDialog::getSaveFileName(parent, tr("Export Replay"), start,
                                            tr("Replays (*%1)").arg(QLatin1String(ReplaySuffix)));
    };
    Tell = [](QWidget* parent, const QString& text) {
        QMessageBox::warning(parent, parent->windowTitle(), text);
    };
    FurtherCommands& menu = window.Commands();
    menu.AddSeparator();
    menu.Add(tr("Export Replay…"), {}, [this] { Export(); });
}

void ReplayCommands::Export() {
    // A moving game stops first, as for the toolbar's dialogs.
    game.Pause();
    const ReplayFileRead last = ReadReplayFile(LastGameReplayPath());
    if (!last.Bytes) {
        Tell(&window, tr("There is no replay to export yet: a game's replay is kept once the "
                         "game has ended."));
        return;
    }
    QString file = PickFile(
        &window, QDir::home().filePath(QStringLiteral("grelk%1").arg(QLatin1String(ReplaySuffix))));
    if (file.isEmpty()) return;
    if (!file.endsWith(QLatin1String(ReplaySuffix))) file += QLatin1String(ReplaySuffix);
    const QString why = WriteReplayFile(file, *last.Bytes);
    if (!why.isEmpty()) Tell(&window, tr("The replay was not exported.\n\n%1").arg(why));
}

} // namespace grelk
