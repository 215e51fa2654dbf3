/*
 * Puts the four replay commands on the window's menu and carries them out. Each command pauses the
 * game first, finds or asks for a file and hands it to ReplayWatch to be watched, or writes the
 * last game's replay to a chosen place. The pickers and Tell are std::function members with dialog
 * defaults, so they can be swapped before use.
 */
#include "app/replay_commands.h"

#include "app/game_assembly.h"
#include "app/replay_files.h"
#include "app/replay_watch.h"
#include "app/top_ten_replays.h"
#include "flow/game.h"
#include "ui/further_commands.h"
#include "ui/main_window.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace grelk {

namespace {
// Used both for the dialogs' file filters and for completing an exported file's name.
constexpr const char* ReplaySuffix = ".grelk-replay";
} // namespace

ReplayCommands::ReplayCommands(GameAssembly& assembly, ReplayRecorder* recorder)
    : QObject(&assembly.Window()), window(assembly.Window()), game(assembly.TheGame()),
      watch(new ReplayWatch(assembly, recorder)) {
    PickFile = [](QWidget* parent, const QString& start) {
        return QFileDialog::getSaveFileName(parent, tr("Export Replay"), start,
                                            tr("Replays (*%1)").arg(QLatin1String(ReplaySuffix)));
    };
    PickReplay = [](QWidget* parent, const QString& start) {
        return QFileDialog::getOpenFileName(parent, tr("Open Replay"), start,
                                            tr("Replays (*%1)").arg(QLatin1String(ReplaySuffix)));
    };
    PickTopScore = [](QWidget* parent) { return ChooseTopScoreReplay(parent); };
    Tell = [](QWidget* parent, const QString& text) {
        // Takes the title from `parent`, so `parent` must not be null; every call here passes the
        // main window.
        QMessageBox::warning(parent, parent->windowTitle(), text);
    };
    // Goes through this object's Tell at call time, so replacing Tell also changes what the
    // watcher shows.
    watch->Tell = [this](QWidget* parent, const QString& text) { Tell(parent, text); };
    FurtherCommands& menu = window.Commands();
    menu.AddLast(EndCommand::WatchLastGame, tr("Watch the Last Game"),
                 {QKeySequence(Qt::CTRL | Qt::Key_R)}, [this] { WatchLastGame(); });
    menu.AddLast(EndCommand::WatchTopScore, tr("Watch a Top Score…"), {},
                 [this] { WatchTopScore(); });
    menu.AddLast(EndCommand::OpenReplay, tr("Open Replay…"),
                 {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O)}, [this] { OpenReplay(); });
    menu.AddLast(EndCommand::ExportReplay, tr("Export Replay…"), {}, [this] { Export(); });
}

void ReplayCommands::WatchLastGame() {
    game.Pause();
    // Only whether the file exists is checked here; a file that cannot be read or parsed is
    // reported by the watcher.
    const QString last = LastGameReplayPath();
    if (!QFileInfo::exists(last)) {
        Tell(&window, tr("There is no game to watch yet: a game's replay is kept once the game "
                         "has ended."));
        return;
    }
    watch->Watch(last);
}

void ReplayCommands::WatchTopScore() {
    game.Pause();
    // An empty result means the player closed the list without choosing.
    const QString file = PickTopScore(&window);
    if (!file.isEmpty()) watch->Watch(file);
}

void ReplayCommands::OpenReplay() {
    game.Pause();
    const QString file = PickReplay(&window, QDir::homePath());
    if (!file.isEmpty()) watch->Watch(file);
}

void ReplayCommands::Export() {
    // A moving game stops first, as for the toolbar's dialogs.
    game.Pause();
    // A missing file and an unreadable one give the same message below; the read's own Error is
    // not shown.
    const ReplayFileRead last = ReadReplayFile(LastGameReplayPath());
    if (!last.Bytes) {
        Tell(&window, tr("There is no replay to export yet: a game's replay is kept once the "
                         "game has ended."));
        return;
    }
    // Offers grelk.grelk-replay in the home folder as the starting name.
    QString file = PickFile(
        &window, QDir::home().filePath(QStringLiteral("grelk%1").arg(QLatin1String(ReplaySuffix))));
    if (file.isEmpty()) return;
    // A name typed without the suffix gains it: "mine.txt" becomes "mine.txt.grelk-replay".
    if (!file.endsWith(QLatin1String(ReplaySuffix))) file += QLatin1String(ReplaySuffix);
    const QString why = WriteReplayFile(file, *last.Bytes);
    if (!why.isEmpty()) Tell(&window, tr("The replay was not exported.\n\n%1").arg(why));
}

} // namespace grelk
