#include "app/live_preferences.h"
#include "app/preferences_store.h"
#include "flow/random_generator.h"
#include "flow/version.h"
#include "input/gamepad.h"
#include "packaging/install_dirs.h"
#include "scores/settings_store.h"
#include "sound/audio_report.h"
#include "sound/deferred_sounds.h"
#include "sound/sdl_mixer_library.h"
#include "sound/wavemix.h"
#include "ui/after_first_paint.h"
#include "ui/ending_signals.h"
#include "ui/main_window.h"
#include "ui/pad_keys.h"
#include "ui/program_folder.h"
#include "ui/single_copy.h"
#include "ui/system_report.h"

#include <QAbstractEventDispatcher>
#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    // One running copy: a second one asks the first to bring its window forward and leaves,
    // without opening a window or even reaching for the display.
    grelk::SingleCopy copy(grelk::UserRuntimeFolder());
    if (!copy.Lock()) {
        QCoreApplication messenger(argc, argv);
        copy.AskRunningCopyToComeForward();
        return 0;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(
        QString::fromUtf8(grelk::GameTitle.data(), grelk::GameTitle.size()));
    QApplication::setApplicationVersion(
        QString::fromUtf8(grelk::GameVersion.data(), grelk::GameVersion.size()));
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(grelk::DesktopEntryId));

    grelk::SdlMixerLibrary mixer;
    grelk::SetAudioFacts(grelk::DescribeAudio);
    grelk::WaveMix mix(mixer);
    // The audio output opens once the window is on the screen, not before it.
    grelk::DeferredSounds sounds(mix);
    grelk::RandomGenerator random;
    grelk::SettingsStore store;
    grelk::MainWindow window(
        sounds, random, store,
        grelk::FindProgramFolder(QCoreApplication::applicationFilePath().toStdString(),
                                 grelk::DataFolderFromExecutable));
    window.Load();
    // The player's volume, mute and steering keys, from their own file.
    grelk::PreferencesStore preferencesStore;
    QObject::connect(&window.Preferences(), &grelk::LivePreferences::Changed, &window,
                     [&mixer](const grelk::Preferences& values) {
                         mixer.SetVolume(values.Volume);
                         mixer.SetMuted(values.Muted);
                     });
    window.Preferences().KeepIn(&preferencesStore);
    // The sound device is held only while the worm moves: each time the event loop goes to
    // sleep, whatever happened before has settled the game's phase.
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     &window, [&mixer, &window] {
                         mixer.HoldOutput(window.TheGame().Phase() == grelk::GamePhase::Running);
                     });
    window.show();
    // Gamepads, looked for once the window is up, like the sound; read only while the window
    // is active.
    grelk::Gamepad pad;
    auto* padKeys = new grelk::PadKeys(window);
    QObject::connect(&pad, &grelk::Gamepad::Pressed, padKeys, &grelk::PadKeys::Press);
    QObject::connect(&pad, &grelk::Gamepad::Lost, padKeys, &grelk::PadKeys::PadLost);
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, &pad,
                     [&pad](Qt::ApplicationState state) {
                         pad.SetActive(state == Qt::ApplicationActive);
                         if (state == Qt::ApplicationActive) pad.LookAgain();
                     });
    window.PadName = [&pad] { return pad.Name(); };
    window.Crashed = [&pad] { pad.Rumble(); };
    grelk::AfterFirstPaint(window, [&sounds, &pad] {
        sounds.Start();
        pad.Start();
        pad.SetActive(QGuiApplication::applicationState() == Qt::ApplicationActive);
    });
    copy.BringForwardOnRequest(&window);
    // Logout, kill and Ctrl+C end the game in order: a running game is ranked and saved.
    grelk::EndingSignals endingSignals;
    QObject::connect(&endingSignals, &grelk::EndingSignals::Received, &window,
                     &grelk::MainWindow::EndBySignal);
    const int result = QApplication::exec();
    // Whatever must outlive the program is settled by now: each save of the table is written
    // through, and the unload handler has closed the mixer. Taking the windows, the display
    // connection and the libraries apart piece by piece would keep the player waiting tens of
    // milliseconds for nothing, so the program leaves at once.
    copy.Release();
    std::fflush(nullptr);
    std::_Exit(result);
}
