#include "flow/random_generator.h"
#include "flow/version.h"
#include "scores/settings_store.h"
#include "sound/audio_report.h"
#include "sound/sdl_mixer_library.h"
#include "sound/wavemix.h"
#include "ui/ending_signals.h"
#include "ui/main_window.h"
#include "ui/system_report.h"

#include <QApplication>
#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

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
    window.show();
    // Logout, kill and Ctrl+C end the game in order: a running game is ranked and saved.
    grelk::EndingSignals endingSignals;
    QObject::connect(&endingSignals, &grelk::EndingSignals::Received, &window,
                     &grelk::MainWindow::EndBySignal);
    return QApplication::exec();
}
