#include "app/run_game.h"

#include "app/command_line.h"
#include "app/ending_signals.h"
#include "app/game_assembly.h"
#include "app/level_commands.h"
#include "app/program_folder.h"
#include "app/replay_commands.h"
#include "app/replay_files.h"
#include "app/replay_watch.h"
#include "app/single_copy.h"
#include "app/sound_device_hold.h"
#include "app/system_report.h"
#include "app/top_ten_replays.h"
#include "app/verify_replay.h"
#include "app/world_commands.h"
#include "common/log.h"
#include "common/qt_text.h"
#include "common/version.h"
#include "files/safe_file.h"
#include "flow/random_generator.h"
#include "input/gamepad.h"
#include "packaging/install_dirs.h"
#include "preferences/language.h"
#include "preferences/live_preferences.h"
#include "preferences/preferences_store.h"
#include "replay/replay_recorder.h"
#include "sound/audio_report.h"
#include "sound/deferred_sounds.h"
#include "sound/sdl_mixer_library.h"
#include "sound/wavemix.h"
#include "storage/settings_store.h"
#include "ui/after_first_paint.h"
#include "ui/message_icons.h"
#include "ui/pad_keys.h"
#include "ui/system_info_window.h"
#include "ui/window_zoom.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace grelk {

namespace {

// What a window rebuilt at another zoom takes over from the one before it.
struct Carried {
    // The Options slider's speed; 0 before the first window.
    int SpeedPosition = 0;
    // Whether a window was built before: --edit opens the editor once, in the first.
    bool Rebuilt = false;
    // Whether the screen's density was looked at already.
    bool DensityTried = false;
    // The game the last window was showing, to go on with.
    std::optional<CarriedPlay> Play;
};

// Whether the desktop leaves the scale to the game: no scale factor set for Qt, and the screen
// not scaled by the desktop itself.
bool DesktopLeavesTheScale(const QScreen& screen) {
    for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"})
        if (!qEnvironmentVariableIsEmpty(name)) return false;
    return qFuzzyCompare(screen.devicePixelRatio(), 1.0);
}

// How one window's run ended: the exit code, or a zoom to build the window again at.
struct WindowEnd {
    int Result = 0;
    int RestartAtZoom = 0;
};

// The desktop's scale factor, if Qt can draw at it: a finite number from 0.25 to 16. Qt takes
// any other as it is, and crashes at a negative one or shows no window at all.
bool UsableScaleFactor(const QByteArray& text) {
    bool valid = false;
    const double factor = text.toDouble(&valid);
    return valid && std::isfinite(factor) && factor >= 0.25 && factor <= 16;
}

// The zoom is a start-up scale factor: every control, font, frame and dialog, Qt's own among
// them, grows as one, and pictures load drawn for the zoom times the screen's ratio. A factor
// the desktop set is kept and multiplied.
void SetScaleFactor(int zoom, const QByteArray& desktopFactor) {
    if (zoom == 1) {
        if (desktopFactor.isNull())
            qunsetenv("QT_SCALE_FACTOR");
        else
            qputenv("QT_SCALE_FACTOR", desktopFactor);
        return;
    }
    const double desktop = desktopFactor.isNull() ? 1.0 : desktopFactor.toDouble();
    qputenv("QT_SCALE_FACTOR", QByteArray::number(desktop * zoom));
}

WindowEnd RunWindow(int argc, char** argv, const CommandLine& command, SingleCopy& copy,
                    PreferencesStore& preferencesStore, const PreferencesStore::Loaded& stored,
                    int zoom, Carried& carried, EndingSignals& endingSignals) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(ToQString(GameTitle));
    QApplication::setApplicationVersion(ToQString(GameVersion));
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(DesktopEntryId));
    KeepMessageIconsSharp(app);
    // A zoom chosen on a larger screen shrinks to the largest that fits this one; the
    // preference keeps what the player chose.
    // A first start on a dense screen, with no zoom chosen and no desktop scale, opens at the
    // zoom that keeps the window its size in inches, not as a thumbnail; the preference is left
    // unchosen, so a later start on another screen decides again.
    if (const QScreen* screen = QGuiApplication::primaryScreen();
        screen && zoom == 1 && !stored.Values.ZoomChosen && !carried.Rebuilt &&
        !carried.DensityTried && DesktopLeavesTheScale(*screen)) {
        carried.DensityTried = true;
        const int dense = ZoomForDensity(screen->geometry().size(), screen->physicalSize(),
                                         screen->availableGeometry().size(), Preferences::MaxZoom);
        qCDebug(lcGame).nospace() << "screen " << screen->geometry().width() << "x"
                                  << screen->geometry().height() << " pixels, "
                                  << screen->physicalSize().width() << "x"
                                  << screen->physicalSize().height() << " mm";
        if (dense > 1) return {0, dense};
    }
    if (zoom > 1) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const int largest = screen ? LargestWholeScale(screen->availableGeometry().size() * zoom,
                                                       WindowAtActualSize, Preferences::MaxZoom)
                                   : 1;
        if (largest < zoom) return {0, largest};
    }
    qCDebug(lcGame).nospace() << "window zoom " << zoom * 100 << " %";

    // The language the player chose counts for the whole run: a change in the Preferences dialog
    // applies from the next start.
    Translations translations;
    translations.Install(QString::fromStdString(stored.Values.Language));

    SdlMixerLibrary mixer;
    SystemInfoWindow::SetReport([] { return SystemReport(DescribeAudio()); });
    WaveMix mix(mixer);
    // The audio output opens once the window is on the screen, not before it.
    DeferredSounds sounds(mix);
    RandomGenerator random;
    SettingsStore store;
    // Every game is recorded; the last one's replay is kept as it ends.
    ReplayRecorder recorder;
    recorder.OnEnded([](const Replay& replay) { KeepLastGameReplay(replay); });
    // Each row of the top-ten table keeps its game's replay, saved with the table.
    TopTenReplayStore tableStore(store, TopTenReplaysFolder());
    recorder.OnEnteringTable([&tableStore](const Replay& replay) { tableStore.Offer(replay); });
    GameAssembly game(sounds, random, tableStore,
                      FindProgramFolder(QCoreApplication::applicationFilePath().toStdString(),
                                        DataFolderFromExecutable));
    MainWindow& window = game.Window();
    window.SetZoomInForce(zoom);
    window.Load();
    game.TheGame().SetRecorder(&recorder);
    auto* replays = new ReplayCommands(game, &recorder);
    new WorldCommands(window, game.TheGame());
    if (carried.SpeedPosition != 0) {
        game.TheGame().SetSpeedPosition(carried.SpeedPosition);
        game.TheGame().ApplySpeed();
    }
    // The game goes on where it was; its replay, which could not follow the rebuild, is not kept.
    if (carried.Play) {
        if (!game.TakeOver(*carried.Play)) qCWarning(lcGame) << "the game could not be carried";
        carried.Play.reset();
    }
    // The player's volume, mute and steering keys, from their own file.
    QObject::connect(&window.Preferences(), &LivePreferences::Changed, &window,
                     [&mixer](const Preferences& values) {
                         mixer.SetVolume(values.Volume);
                         mixer.SetMuted(values.Muted);
                     });
    window.Preferences().KeepIn(&preferencesStore, stored);
    // --levels holds for this run; the remembered choice stays as it is.
    if (!command.LevelsFolder.isEmpty()) game.Levels().PlayLevelsFrom(command.LevelsFolder, false);
    HoldSoundDeviceWhileMoving(mixer, window);
    window.show();
    // Gamepads, looked for once the window is up, like the sound; read only while the window
    // is active.
    Gamepad pad;
    auto* padKeys = new PadKeys(window);
    QObject::connect(&pad, &Gamepad::Pressed, padKeys, &PadKeys::Press);
    QObject::connect(&pad, &Gamepad::Lost, padKeys, &PadKeys::PadLost);
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, &pad,
                     [&pad](Qt::ApplicationState state) {
                         pad.SetActive(state == Qt::ApplicationActive);
                         if (state == Qt::ApplicationActive) pad.LookAgain();
                     });
    window.PadName = [&pad] { return pad.Name(); };
    window.Crashed = [&pad] { pad.Rumble(); };
    AfterFirstPaint(window, [&sounds, &pad, &store] {
        // Saves killed part-way leave their temporary files; they are cleared once the window
        // shows, long before the first save.
        store.RemoveLeftovers();
        sounds.Start();
        pad.Start();
        pad.SetActive(QGuiApplication::applicationState() == Qt::ApplicationActive);
    });
    copy.EditOnRequest([&game](const QString& path) { game.Levels().EditFile(path); });
    copy.WatchOnRequest([replays](const QString& path) { replays->Watcher().Watch(path); });
    copy.BringForwardOnRequest(&window);
    if (!command.EditFile.isEmpty() && !carried.Rebuilt) game.Levels().EditFile(command.EditFile);
    // Watched once the window is up and the event loop runs, so its questions have a window.
    if (!command.ReplayFile.isEmpty() && !carried.Rebuilt)
        QTimer::singleShot(
            0, replays, [replays, path = command.ReplayFile] { replays->Watcher().Watch(path); });
    // Logout, kill and Ctrl+C end the game in order: a running game is ranked and saved.
    endingSignals.Listen();
    // The editor's unsaved edits first: the window's ending leaves at once.
    QObject::connect(&endingSignals, &EndingSignals::Received, &window,
                     [&game] { game.Levels().KeepRecoveryCopy(); });
    QObject::connect(&endingSignals, &EndingSignals::Received, &window, &MainWindow::EndBySignal);
    const int result = QApplication::exec();
    endingSignals.StopListening();
    if (window.ZoomToApply() != 0) {
        // Built again at the new zoom: everything of this window's goes, in order, while this
        // copy keeps the lock and its socket, so a later copy finds it all along.
        carried.SpeedPosition = game.TheGame().SpeedPosition();
        carried.Play = game.Carry();
        carried.Rebuilt = true;
        copy.StopServing();
        return {result, window.ZoomToApply()};
    }
    // Whatever must outlive the program is settled by now: each save of the table is written
    // through, and the unload handler has closed the mixer. Taking the windows, the display
    // connection and the libraries apart piece by piece would keep the player waiting tens of
    // milliseconds for nothing, so the program leaves at once.
    copy.Release();
    // The play-test's folder among them, whatever ended the run.
    PrivateFolder::RemoveAll();
    std::fflush(nullptr);
    std::_Exit(result);
}

} // namespace

int RunGame(int argc, char** argv) {
    // The command line first: --help, --version and a mistyped option need no display and no
    // lock, and a mistake leaves before any window.
    if (const QString unreachable = UnreachableArgument(argc, argv); !unreachable.isEmpty()) {
        std::fprintf(stderr, "grelk: %s\n", unreachable.toLocal8Bit().constData());
        return 2;
    }
    const CommandLine command = ParseCommandLine(ArgumentsOf(argc, argv), QDir::currentPath());
    switch (command.What) {
    case CommandLine::Action::Help:
    case CommandLine::Action::Version:
        std::fputs(command.Text.toLocal8Bit().constData(), stdout);
        return 0;
    case CommandLine::Action::Refused:
        std::fputs(command.Text.toLocal8Bit().constData(), stderr);
        return 2;
    case CommandLine::Action::Verify: {
        // No window, no sound, no lock: only the program's own folder, for its levels.
        const QCoreApplication checker(argc, argv);
        return VerifyReplay(command.VerifyFile, command.LevelsFolder,
                            FindProgramFolder(QCoreApplication::applicationFilePath().toStdString(),
                                              DataFolderFromExecutable),
                            stdout, stderr);
    }
    case CommandLine::Action::Play:
        break;
    }
    if (!command.EditFile.isEmpty()) {
        QString why;
        if (!CreateLevelIfMissing(command.EditFile, &why)) {
            std::fprintf(stderr, "grelk: --edit: %s cannot be made: %s\n",
                         QFile::encodeName(command.EditFile).constData(),
                         why.toLocal8Bit().constData());
            return 1;
        }
    }

    // One running copy: a second one asks the first to bring its window forward (or to open
    // the level given with --edit, or to watch the replay given with --replay) and leaves,
    // without opening a window or even reaching for the display.
    // A lock that cannot be taken, or a running copy that does not answer, never keeps the
    // player from the game: it starts without the one-copy guarantee, and says so.
    SingleCopy copy{QString()};
    switch (copy.Lock()) {
    case LockOutcome::Taken:
        break;
    case LockOutcome::Running: {
        QCoreApplication messenger(argc, argv);
        if (command.OtherOptions)
            std::fputs("Grelk!: the game is already running; the options given apply only to "
                       "a game that starts\n",
                       stderr);
        const bool handed =
            !command.EditFile.isEmpty()     ? copy.AskRunningCopyToEdit(command.EditFile)
            : !command.ReplayFile.isEmpty() ? copy.AskRunningCopyToWatch(command.ReplayFile)
                                            : copy.AskRunningCopyToComeForward();
        if (handed) return 0;
        std::fputs("Grelk!: another copy holds the lock but does not answer; starting anyway, "
                   "without the one-copy guarantee\n",
                   stderr);
        break;
    }
    case LockOutcome::Failed:
        std::fprintf(stderr, "Grelk!: %s; starting without the one-copy guarantee\n",
                     copy.Failure().toLocal8Bit().constData());
        break;
    }

    // Every file dialog reads Qt's own settings file as it opens: one that would hang it is
    // left aside before any dialog can open.
    if (const QString moved = KeepQtSettingsSafe(); !moved.isEmpty())
        std::fprintf(stderr, "Grelk!: %s\n", moved.toLocal8Bit().constData());

    // The player's preferences are read before the application is built: the zoom is a scale
    // factor Qt takes then.
    PreferencesStore preferencesStore;
    PreferencesStore::Loaded stored = preferencesStore.Load();
    QByteArray desktopFactor = qgetenv("QT_SCALE_FACTOR");
    if (!desktopFactor.isNull() && !UsableScaleFactor(desktopFactor)) {
        std::fprintf(stderr,
                     "Grelk!: QT_SCALE_FACTOR=%s is ignored: a scale factor is a number from 0.25 "
                     "to 16\n",
                     desktopFactor.constData());
        desktopFactor = QByteArray();
    }
    Carried carried;
    // One for the whole run: a signal during a rebuild for a zoom waits for the next window.
    EndingSignals endingSignals;
    int zoom = stored.Values.Zoom;
    for (;;) {
        SetScaleFactor(zoom, desktopFactor);
        const WindowEnd end = RunWindow(argc, argv, command, copy, preferencesStore, stored, zoom,
                                        carried, endingSignals);
        if (end.RestartAtZoom == 0) return end.Result;
        zoom = end.RestartAtZoom;
        // What the last window saved, read afresh.
        stored = preferencesStore.Load();
    }
}

} // namespace grelk
