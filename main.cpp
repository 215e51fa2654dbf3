#include "flow/random_generator.h"
#include "flow/version.h"
#include "scores/settings_store.h"
#include "sound/audio_report.h"
#include "sound/sdl_mixer_library.h"
#include "sound/wavemix.h"
#include "ui/main_window.h"
#include "ui/system_report.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    // One running copy: a second one leaves at once, before it opens any window.
    QString lockFolder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (lockFolder.isEmpty()) lockFolder = QDir::tempPath();
    QLockFile lock(QDir(lockFolder).filePath(QStringLiteral("grelk.lock")));
    if (!lock.tryLock(0)) return 0;

    QApplication app(argc, argv);
    QApplication::setApplicationName(
        QString::fromUtf8(grelk::GameTitle.data(), grelk::GameTitle.size()));
    QApplication::setApplicationVersion(
        QString::fromUtf8(grelk::GameVersion.data(), grelk::GameVersion.size()));

    grelk::SdlMixerLibrary mixer;
    grelk::SetAudioFacts(grelk::DescribeAudio);
    grelk::WaveMix sounds(mixer);
    grelk::RandomGenerator random;
    grelk::SettingsStore store;
    grelk::MainWindow window(sounds, random, store,
                             QCoreApplication::applicationDirPath().toStdString());
    window.Load();
    // The sound device is held only while the worm moves: each time the event loop goes to
    // sleep, whatever happened before has settled the game's phase.
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     &window, [&mixer, &window] {
                         mixer.HoldOutput(window.TheGame().Phase() == grelk::GamePhase::Running);
                     });
    window.show();
    const int result = QApplication::exec();
    // Whatever must outlive the program is settled by now: each save of the table is written
    // through, and the unload handler has closed the mixer. Taking the windows, the display
    // connection and the libraries apart piece by piece would keep the player waiting tens of
    // milliseconds for nothing, so the program leaves at once.
    lock.unlock();
    std::fflush(nullptr);
    std::_Exit(result);
}
