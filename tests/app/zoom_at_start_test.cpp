// The game itself started with a zoom kept in its preferences: restored on a screen that fits
// it, shrunk to the largest step that fits a smaller one (the application built again at that
// step, the one-copy lock held throughout), and the preference left as the player chose it.

#include "tests/support/fakes.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace grelk {
namespace {

struct ZoomedStart {
    const char* screen; // a file of tests/fixtures/screens, or none for the 800 × 800 default
    int kept; // 0: the file holds no zoom, as after a save by a player who never chose one
    int shown;
    // Whether a second copy is started too: on a start built again at a small zoom (a large
    // zoom keeps a busy machine's first window longer than a second copy waits for it).
    bool second = false;
};

class ZoomAtStart : public ::testing::TestWithParam<ZoomedStart> {};

TEST_P(ZoomAtStart, IsTheKeptZoomShrunkToWhatFitsTheScreen) {
    const ZoomedStart& c = GetParam();
    testing::TempFolder home;
    const QString folder = QString::fromStdString(home.Path().string());
    ASSERT_EQ(::chmod(home.Path().c_str(), 0700), 0);
    ASSERT_TRUE(QDir(folder).mkpath(QStringLiteral("grelk")));
    const QString preferences = QDir(folder).filePath(QStringLiteral("grelk/preferences.conf"));
    {
        QFile file(preferences);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.kept == 0 ? QByteArray("[sound]\nmuted=false\n")
                               : QStringLiteral("[view]\nzoom=%1\n").arg(c.kept).toUtf8());
    }
    QString platform = QStringLiteral("offscreen");
    if (c.screen != nullptr)
        platform += QStringLiteral(":configfile=%1/screens/%2.json")
                        .arg(qEnvironmentVariable("GRELK_FIXTURES"), QLatin1String(c.screen));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder);
    env.insert(QStringLiteral("HOME"), folder);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), folder);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("grelk.game.debug=true"));
    env.remove(QStringLiteral("QT_SCALE_FACTOR"));

    QProcess game;
    game.setProcessEnvironment(env);
    game.start(QStringLiteral(GRELK_EXECUTABLE), {});
    ASSERT_TRUE(game.waitForStarted(30000));
    QByteArray log;
    const QByteArray shown = QByteArray("window zoom ") + QByteArray::number(c.shown * 100) + " %";
    // Deadlines far beyond a real start: a busy machine starts a program slowly.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            log += game.readAllStandardError();
            return log.contains(shown);
        },
        30000))
        << log.toStdString();
    EXPECT_EQ(log.count("window zoom "), 1) << log.toStdString();

    // A second copy still finds this one, built again, and brings it forward.
    if (c.second) {
        QProcess second;
        second.setProcessEnvironment(env);
        second.start(QStringLiteral(GRELK_EXECUTABLE), {});
        ASSERT_TRUE(second.waitForFinished(30000));
        EXPECT_EQ(second.exitCode(), 0);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                log += game.readAllStandardError();
                return log.contains("a second copy asked for the window");
            },
            30000));
        EXPECT_EQ(game.state(), QProcess::Running);
    }
    game.terminate();
    if (!game.waitForFinished(5000)) game.kill();

    QFile file(preferences);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    if (c.kept == 0)
        EXPECT_FALSE(text.contains("zoom=")) << text.toStdString();
    else
        EXPECT_TRUE(text.contains(QStringLiteral("zoom=%1\n").arg(c.kept).toUtf8()));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ZoomAtStart,
    ::testing::Values(ZoomedStart{nullptr, 1, 1}, ZoomedStart{nullptr, 4, 1, true},
                      ZoomedStart{"1920x1200", 2, 2}, ZoomedStart{"1920x1200", 4, 2},
                      ZoomedStart{"3840x2160", 4, 4}, ZoomedStart{"3840x2160", 16, 4},
                      // A screen whose density the platform does not know (offscreen guesses
                      // 100 dpi) opens at 100 %, and the start writes no zoom of its own.
                      ZoomedStart{"3840x2160", 0, 1}));

// A desktop scale factor Qt cannot draw at crashed the game (a negative one) or left it without a
// window (0, NaN, infinity, a huge or tiny one), with or without a zoom to multiply it by.
TEST(DesktopScaleFactor, OneQtCannotDrawAtIsIgnoredAndSaid) {
    struct Case {
        const char* factor;
        int zoom;
        bool ignored;
    };
    for (const Case& c : {Case{"-1", 1, true}, Case{"nan", 1, true}, Case{"inf", 2, true},
                          Case{"1e9", 2, true}, Case{"0.0001", 1, true}, Case{"1.5", 2, false}}) {
        SCOPED_TRACE(c.factor);
        testing::TempFolder home;
        const QString folder = QString::fromStdString(home.Path().string());
        ASSERT_TRUE(QDir(folder).mkpath(QStringLiteral("grelk")));
        {
            QFile file(QDir(folder).filePath(QStringLiteral("grelk/preferences.conf")));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(QStringLiteral("[view]\nzoom=%1\n").arg(c.zoom).toUtf8());
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder);
        env.insert(QStringLiteral("HOME"), folder);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), folder);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"),
                   QStringLiteral("offscreen:configfile=%1/screens/3840x2160.json")
                       .arg(qEnvironmentVariable("GRELK_FIXTURES")));
        env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("grelk.game.debug=true"));
        env.insert(QStringLiteral("QT_SCALE_FACTOR"), QLatin1String(c.factor));

        QProcess game;
        game.setProcessEnvironment(env);
        game.start(QStringLiteral(GRELK_EXECUTABLE), {});
        ASSERT_TRUE(game.waitForStarted(30000));
        QByteArray log;
        const QByteArray shown = "window zoom " + QByteArray::number(c.zoom * 100) + " %";
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                log += game.readAllStandardError();
                return log.contains(shown);
            },
            30000))
            << log.toStdString();
        // Painted and still running: a negative factor crashed at the first paint.
        QTest::qWait(1000);
        log += game.readAllStandardError();
        EXPECT_EQ(game.state(), QProcess::Running) << log.toStdString();
        EXPECT_EQ(log.contains(QByteArray("QT_SCALE_FACTOR=") + c.factor + " is ignored"),
                  c.ignored)
            << log.toStdString();
        game.terminate();
        if (!game.waitForFinished(5000)) game.kill();
    }
}

} // namespace
} // namespace grelk
