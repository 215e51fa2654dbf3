#include "flow/random_generator.h"
#include "flow/version.h"
#include "packaging/install_dirs.h"
#include "scores/settings_store.h"
#include "sound/audio_report.h"
#include "sound/deferred_sounds.h"
#include "sound/sdl_mixer_library.h"
#include "sound/wavemix.h"
#include "ui/after_first_paint.h"
#include "ui/ending_signals.h"
#include "ui/main_window.h"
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
    // A lock that cannot be taken, or a running copy that does not answer, never keeps the
    // player from the game: it starts without the one-copy guarantee, and says so.
    grelk::SingleCopy copy(grelk::UserRuntimeFolder());
    switch (copy.Lock()) {
    case grelk::LockOutcome::Taken:
        break;
    case grelk::LockOutcome::Running: {
        QCoreApplication messenger(argc, argv);
        if (copy.AskRunningCopyToComeForward()) return 0;
        std::fputs("Grelk!: another copy holds the lock but does not answer; starting anyway, "
                   "without the one-copy guarantee\n",
                   stderr);
        break;
    }
    case grelk::LockOutcome::Failed:
        std::fprintf(stderr, "Grelk!: %s; starting without the one-copy guarantee\n",
                     copy.Failure().toLocal8Bit().constData());
        break;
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
    // Saves killed part-way leave their temporary files; they are cleared on the way in.
    store.RemoveLeftovers();
    grelk::MainWindow window(
        sounds, random, store,
        grelk::FindProgramFolder(QCoreApplication::applicationFilePath().toStdString(),
                                 grelk::DataFolderFromExecutable));
    window.Load();
    // The sound device is held only while the worm moves: each time the event loop goes to
    // sleep, whatever happened before has settled the game's phase.
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     &window, [&mixer, &window] {
                         mixer.HoldOutput(window.TheGame().Phase() == grelk::GamePhase::Running);
                     });
    window.show();
    grelk::AfterFirstPaint(window, [&sounds] { sounds.Start(); });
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
