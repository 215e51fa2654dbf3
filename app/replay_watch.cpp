#include "app/replay_watch.h"

#include "app/replay_files.h"
#include "common/log.h"
#include "common/qt_text.h"
#include "files/safe_file.h"
#include "flow/game.h"
#include "replay/replay_feed.h"
#include "replay/replay_recorder.h"
#include "replay/replay_runner.h"
#include "replay/replay_text.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>

namespace grelk {

ReplayWatch::ReplayWatch(GameAssembly& gameAssembly, ReplayRecorder* recorder)
    : QObject(&gameAssembly.Window()), assembly(gameAssembly), game(gameAssembly.TheGame()),
      runRecorder(recorder) {
    PickFolder = [](QWidget* parent, const QString& start) {
        return QFileDialog::getExistingDirectory(parent, tr("The Levels of This Replay"), start);
    };
    Tell = [](QWidget* parent, const QString& text) {
        QMessageBox::warning(parent, parent->windowTitle(), text);
    };
    pace = new QTimer(this);
    pace->setTimerType(Qt::PreciseTimer);
    connect(pace, &QTimer::timeout, this, &ReplayWatch::Beat);
    // Closing the window, for good or for a zoom, ends the watching first: the game closed or
    // carried is the one from before.
    assembly.Window().installEventFilter(this);
}

// The window and the game go first, and with them everything that pointed here.
ReplayWatch::~ReplayWatch() = default;

bool ReplayWatch::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &assembly.Window() && event->type() == QEvent::Close) Stop();
    return QObject::eventFilter(watched, event);
}

void ReplayWatch::Watch(const QString& path) {
    // A moving game stops first, as for the toolbar's dialogs; a watched one only pauses.
    game.Pause();
    const QString name = QDir::toNativeSeparators(path);
    const ReplayFileRead file = ReadReplayFile(path);
    if (!file.Bytes) {
        Tell(&assembly.Window(), tr("%1 cannot be watched: %2").arg(name, file.Error));
        return;
    }
    const ReplayRead read = ParseReplay(*file.Bytes);
    if (!read.Replay) {
        Tell(&assembly.Window(), tr("%1 cannot be watched: %2").arg(name, ToQString(read.Error)));
        return;
    }
    WatchReplay(*read.Replay, name);
}

std::optional<std::optional<std::filesystem::path>> ReplayWatch::LevelsFor(const Replay& recorded,
                                                                           const QString& name) {
    std::optional<std::filesystem::path> folder;
    if (!recorded.LevelFolder.empty()) {
        const std::filesystem::path where = recorded.LevelFolder;
        // The folder it was recorded from, when its files are the ones played; else the player
        // says where they are now.
        if (LevelFilesDifference(recorded, where).empty()) {
            folder = where;
        } else {
            QString start = QString::fromStdString(recorded.LevelFolder);
            while (!start.isEmpty() && !QFileInfo(start).isDir() && start != QDir::rootPath())
                start = QFileInfo(start).absolutePath();
            const QString chosen = PickFolder(&assembly.Window(), start);
            if (chosen.isEmpty()) return std::nullopt;
            folder = PathOf(QFileInfo(chosen).absoluteFilePath());
        }
    }
    const std::string why = LevelFilesDifference(recorded, folder ? *folder : game.ProgramFolder());
    if (!why.empty()) {
        Tell(&assembly.Window(), tr("%1 cannot be watched: %2").arg(name, ToQString(why)));
        return std::nullopt;
    }
    return folder;
}

void ReplayWatch::WatchReplay(const Replay& recorded, const QString& name) {
    const auto folder = LevelsFor(recorded, name);
    if (!folder) return;
    MainWindow& window = assembly.Window();
    // Watching another replay replaces the one watched; a game in play ends only if the player
    // agrees, as for New Game.
    if (watching) Stop();
    if (!window.MayEndGameInPlay()) return;
    if (game.Phase() != GamePhase::Idle && game.Phase() != GamePhase::Over) game.EndGameInPlay();

    before = assembly.Carry();
    // A game's end stays on view after watching; anything else gives way to the title picture.
    backToTitle = before.Game.At.Phase != GamePhase::Over;
    caption = window.windowTitle();
    replay = recorded;
    next = 0;
    steps = 0;
    lastStep = replay.CutShort ? replay.CutShortAt : replay.Steps;
    started = false;
    finished = false;
    paused = false;
    speed = 1;
    quickTurn.reset();
    holdShown = false;

    game.SetUpFrom({replay.Seed, replay.Draws, replay.Interval, replay.SpeedPosition,
                    replay.KeepQuickTurn, *folder, replay.CarriedLives, replay.CarriedGrowth,
                    replay.CarriedPlaying, replay.CarriedPanel, replay.CarriedDialog});
    game.PlayNextAs(Practice::Watched);
    game.SetRecorder(this);
    assembly.Timer().Hold(true);
    game.SetWatched(true);
    watching = true;
    window.ViewerKeys = [this](const QKeyEvent& event) { return ViewerKey(event); };
    Feed([this] { game.NewGame(); });
    if (!started || game.Phase() == GamePhase::Idle) {
        Stop();
        Tell(&window, tr("%1 cannot be watched: its first level cannot be set up.").arg(name));
        return;
    }
    qCDebug(lcGame).noquote() << "watching" << name;
    ApplyDue();
    ShowTitle();
    pace->start(std::max(1, assembly.Timer().Interval()));
}

void ReplayWatch::GiveBack() {
    pace->stop();
    watching = false;
    game.SetWatched(false);
    game.SetRecorder(runRecorder);
    assembly.Window().ViewerKeys = nullptr;
    assembly.Window().setWindowTitle(caption);
}

void ReplayWatch::Stop() {
    if (!watching) return;
    GiveBack();
    if (backToTitle) {
        game.ShowTitle();
        // The run's random numbers, speed and level choice as they were; no game to go on with.
        before.Game.At = Position{};
        before.Game.Practice = Practice::None;
        game.TakeOver(before.Game);
    } else {
        assembly.TakeOver(before);
    }
    if (quickTurn) game.SetKeepQuickTurn(*quickTurn);
    game.SetCoveredByDialog(QApplication::activeModalWidget() != nullptr);
    // The timer runs again as the game now asks: not at all, before a game.
    assembly.Timer().Hold(false);
    qCDebug(lcGame) << "watching stopped";
}

void ReplayWatch::TakeOver() {
    // Only a level in play, or one held on screen, can be steered on.
    const GamePhase phase = game.Phase();
    if (!watching || phase == GamePhase::Idle || phase == GamePhase::Over) return;
    GiveBack();
    game.SetPractice(Practice::TakenOver);
    // The replay so far, and from here what the player does, marked as taken over.
    if (runRecorder) runRecorder->GoOnFrom(replay, next, steps, game);
    if (quickTurn) game.SetKeepQuickTurn(*quickTurn);
    assembly.Timer().Hold(false);
    // The player takes the keys at leisure: the game waits, paused, for P or the Pause button.
    game.Pause();
    qCDebug(lcGame) << "watched game taken over at step" << steps;
}

void ReplayWatch::SetPaused(bool on) {
    if (!watching || paused == on) return;
    paused = on;
    assembly.Window().SetPausePressed(paused);
    if (paused)
        pace->stop();
    else if (!finished)
        pace->start(std::max(1, assembly.Timer().Interval() / speed));
    ShowTitle();
}

void ReplayWatch::StepOnce() {
    if (watching && paused) Beat();
}

void ReplayWatch::SetSpeed(int times) {
    if (!watching || (times != 1 && times != 2 && times != 4)) return;
    speed = times;
    if (pace->isActive()) pace->setInterval(std::max(1, assembly.Timer().Interval() / speed));
    ShowTitle();
}

void ReplayWatch::ShowTitle() {
    if (!watching) return;
    QString text = tr("%1 - watching a replay, ×%2").arg(caption).arg(speed);
    if (finished)
        text = tr("%1 - watching a replay, ×%2, ended").arg(caption).arg(speed);
    else if (paused)
        text = tr("%1 - watching a replay, ×%2, paused").arg(caption).arg(speed);
    assembly.Window().setWindowTitle(text);
}

bool ReplayWatch::ViewerKey(const QKeyEvent& event) {
    if (!watching) return false;
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (event.key() == Qt::Key_T && modifiers == Qt::ControlModifier) {
        if (!event.isAutoRepeat()) TakeOver();
        return true;
    }
    // Held down, only Right repeats: step after step.
    if (event.isAutoRepeat() && event.key() != Qt::Key_Right) return true;
    if (modifiers != Qt::NoModifier) return true;
    switch (event.key()) {
    case Qt::Key_Space:
    case Qt::Key_P:
        SetPaused(!paused);
        break;
    case Qt::Key_Right:
        StepOnce();
        break;
    case Qt::Key_1:
        SetSpeed(1);
        break;
    case Qt::Key_2:
        SetSpeed(2);
        break;
    case Qt::Key_4:
        SetSpeed(4);
        break;
    case Qt::Key_Escape:
        Stop();
        break;
    default:
        break;
    }
    return true;
}

void ReplayWatch::Feed(const std::function<void()>& command) {
    feeding = true;
    game.Fed(command);
    feeding = false;
}

void ReplayWatch::Beat() {
    if (!watching || finished) return;
    if (!ApplyDue()) return;
    if (finished) return;
    if (steps >= lastStep) {
        Finish();
        return;
    }
    game.Tick();
    ApplyDue();
    if (!finished && steps >= lastStep && next >= replay.Events.size()) Finish();
    // An interval the recorded game changed applies from the next beat.
    if (pace->isActive()) pace->setInterval(std::max(1, assembly.Timer().Interval() / speed));
}

bool ReplayWatch::ApplyDue() {
    while (watching && !finished && next < replay.Events.size() &&
           replay.Events[next].Step == steps) {
        const ReplayEvent& event = replay.Events[next];
        const GamePhase phase = game.Phase();
        // A crash or a level end the window holds on screen and has not shown long enough yet:
        // what the recording gave after it waits for the window's own pace.
        const bool waiting =
            (phase == GamePhase::Crashed || phase == GamePhase::LevelEnded) && !holdShown;
        switch (event.Command) {
        case GameCommand::Held:
            // The window holds every crash and level end; this one too.
            holdShown = false;
            ++next;
            continue;
        case GameCommand::CrashShown:
        case GameCommand::LevelEndShown:
            // The window ends its own hold: the recorded end of it is that.
            if (waiting) return false;
            ++next;
            continue;
        case GameCommand::NewGame:
        case GameCommand::Exit:
        case GameCommand::Signal:
            // The recorded game ended here; the watched one stays on view.
            Finish();
            return true;
        default:
            break;
        }
        if (waiting) return false;
        ++next;
        Feed([this, &event] { ApplyReplayCommand(game, assembly.Timer(), event); });
    }
    return true;
}

void ReplayWatch::Finish() {
    finished = true;
    pace->stop();
    ShowTitle();
    qCDebug(lcGame) << "the watched replay ends at step" << steps;
}

void ReplayWatch::Started(const GameStart&) {
    started = true;
}

void ReplayWatch::Stepping(const Game&) {
    ++steps;
}

void ReplayWatch::Command(GameCommand command, std::int32_t value) {
    // The recording's own commands come back here as the game takes them; only what the window
    // asked of the game, and the game kept from it, is the viewer's.
    if (!watching || feeding) return;
    switch (command) {
    case GameCommand::CrashShown:
    case GameCommand::LevelEndShown:
        // The window has shown its hold as long as it shows one.
        holdShown = true;
        return;
    case GameCommand::Pause:
        SetPaused(true);
        return;
    case GameCommand::PauseClicked:
        SetPaused(!paused);
        return;
    case GameCommand::NewGame:
        // New Game ends the watching and starts a game as ever, once this call has returned.
        QTimer::singleShot(0, this, [this] {
            Stop();
            game.NewGame();
        });
        return;
    case GameCommand::KeepQuickTurn:
        quickTurn = value != 0;
        return;
    case GameCommand::SpeedPosition:
        before.Game.SpeedPosition = value;
        return;
    case GameCommand::Interval:
        before.Game.Interval =
            Game::SpeedTable()[static_cast<std::size_t>(std::clamp(before.Game.SpeedPosition,
                                                                   SlowestSpeed, FastestSpeed))]
                .SpeedInterval;
        return;
    default:
        return;
    }
}

void ReplayWatch::LevelRead(std::int32_t, const std::filesystem::path&, std::string_view) {}

void ReplayWatch::NameEntered(const QString&) {}

void ReplayWatch::Ended(const GameResult&) {
    // What may follow in the recording is the name entry's dialog, which a watched game has not.
    if (watching) Finish();
}

} // namespace grelk
