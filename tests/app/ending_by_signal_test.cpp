#include "app/ending_signals.h"
#include "app/game_assembly.h"
#include "scores/score_codec.h"
#include "tests/support/fakes.h"
#include "tests/support/game_window.h"
#include "ui/main_window.h"
#include "ui/play_field.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

#include <csignal>

namespace grelk {
namespace {

// The game's window wired to the ending signals as the program wires it, over a store that
// remembers the name typed at an earlier game over.
struct EndingBySignal : ::testing::Test, testing::GameWindow {
    EndingBySignal()
        : GameWindow(testing::OpenLevelText(), [this](MainWindow&) {
              store.Values[{"Player", "LastName"}] = "Ada";
          }) {
        QObject::connect(&ending, &EndingSignals::Received, &window, &MainWindow::EndBySignal);
    }
    void NewGame() {
        QTest::mouseClick(window.findChild<QToolButton*>(QStringLiteral("New Game")),
                          Qt::LeftButton);
        QTest::keyClick(window.findChild<PlayField*>(QStringLiteral("picGame")), Qt::Key_Space);
    }
    // Runs the program's event loop as main does; a loop that the signal does not end fails
    // the test instead of hanging it.
    int RunUntilEnded() {
        QTimer::singleShot(10000, [] { QCoreApplication::exit(1); });
        return QApplication::exec();
    }

    EndingSignals ending;
};

TEST_F(EndingBySignal, ARunningGameThatRanksIsEnteredUnderTheLastTypedNameWithoutAsking) {
    // The first zimble lies right above the head: one step scores it.
    random.PushPlainZimble(10, 11);
    random.PushPlainZimble(2, 2);
    NewGame();
    testing::Play(window.TheGame(), ".");
    ASSERT_EQ(window.TheGame().ScoreText(), "10");

    std::raise(SIGTERM);
    EXPECT_EQ(RunUntilEnded(), 0);
    EXPECT_EQ(store.Writes, 1);
    EXPECT_EQ(store.Values.at({"Names", " 1"}), "Ada");
    EXPECT_EQ(store.Values.at({"Scores", " 1"}), StoredScoreText(10));
    EXPECT_EQ(sounds.Calls.back(), "close");
}

TEST_F(EndingBySignal, DuringTheNameEntryWhatWasTypedIsSaved) {
    for (int life = 0; life < 5; ++life)
        random.PushPlainZimble(2, 2);
    NewGame();
    // Four lives lost running into the top border (each crash's hold cut short), the fifth
    // crash waits for the loop below.
    for (int life = 0; life < 4; ++life) {
        testing::Play(window.TheGame(), "............");
        window.TheGame().CrashShown();
        testing::Play(window.TheGame(), "S");
    }
    testing::Play(window.TheGame(), "...........");

    // Once the crash has been shown the name entry opens; while it is open, the player types
    // and the signal comes.
    std::function<void()> typeWhenAsked = [&] {
        QWidget* entry = QApplication::activeModalWidget();
        if (entry == nullptr) {
            QTimer::singleShot(20, typeWhenAsked);
            return;
        }
        QTest::keyClicks(entry->focusWidget(), QStringLiteral("Bo"));
        std::raise(SIGHUP);
    };
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, typeWhenAsked);
        testing::Play(window.TheGame(), ".");
    });
    EXPECT_EQ(RunUntilEnded(), 0);
    EXPECT_EQ(store.Values.at({"Names", " 1"}), "Bo");
    EXPECT_EQ(store.Values.at({"Player", "LastName"}), "Bo");
    EXPECT_EQ(sounds.Calls.back(), "close");
}

// Whether the process has a handler for SIGHUP, from the caught-signal mask Linux shows.
bool CatchesHangUp(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return false;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (SIGHUP - 1) & 1u) != 0;
    return false;
}

TEST(EndingBySignalProgram, EachEndingSignalEndsTheGameNormally) {
    for (const int number : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(number);
        testing::TempFolder home;
        std::filesystem::permissions(home.Path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        const QString folder = QString::fromStdString(home.Path().string());
        for (const char* name : {"XDG_RUNTIME_DIR", "HOME", "XDG_CONFIG_HOME"})
            env.insert(QLatin1String(name), folder);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
        // Tells when the gamepad's SDL subsystem, started after the first picture, is up.
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("grelk.pad.debug=true"));

        QProcess game;
        game.setProcessEnvironment(env);
        game.start(QStringLiteral(GRELK_EXECUTABLE), {});
        ASSERT_TRUE(game.waitForStarted(30000));
        // The handlers are in place once the process catches SIGHUP, the last one set.
        ASSERT_TRUE(QTest::qWaitFor([&] { return CatchesHangUp(game.processId()); }, 30000));
        // And SDL, started for the gamepad, has left the ending signals to the game.
        QByteArray log;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                game.waitForReadyRead(50);
                log += game.readAllStandardError();
                return log.contains("game controllers started");
            },
            30000))
            << log.toStdString();
        ::kill(static_cast<pid_t>(game.processId()), number);
        const bool ended = game.waitForFinished(30000);
        if (!ended) game.kill();
        ASSERT_TRUE(ended);
        EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(game.exitCode(), 0);
        EXPECT_FALSE(QFile::exists(QDir(folder).filePath(QStringLiteral("grelk.lock"))));
    }
}

// A zoom kept from a larger screen builds the application again at once, at the step that fits
// this one. A signal sent as soon as the game catches it lands before or during that rebuild,
// while no window listens: it must still end the game, in order, in the window built again.
TEST(EndingBySignalProgram, ASignalDuringTheRebuildForAZoomEndsTheGame) {
    testing::TempFolder home;
    std::filesystem::permissions(home.Path(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace);
    const QString folder = QString::fromStdString(home.Path().string());
    ASSERT_TRUE(QDir(folder).mkpath(QStringLiteral("grelk")));
    {
        // 400 % fits no offscreen screen of 800 × 800: the game is built again at 100 %.
        QFile file(QDir(folder).filePath(QStringLiteral("grelk/preferences.conf")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[view]\nzoom=4\n");
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"XDG_RUNTIME_DIR", "HOME", "XDG_CONFIG_HOME"})
        env.insert(QLatin1String(name), folder);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("grelk.game.debug=true"));
    env.remove(QStringLiteral("QT_SCALE_FACTOR"));

    QProcess game;
    game.setProcessEnvironment(env);
    game.start(QStringLiteral(GRELK_EXECUTABLE), {});
    ASSERT_TRUE(game.waitForStarted(30000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return CatchesHangUp(game.processId()); }, 30000));
    ::kill(static_cast<pid_t>(game.processId()), SIGTERM);
    const bool ended = game.waitForFinished(30000);
    if (!ended) game.kill();
    ASSERT_TRUE(ended);
    const QByteArray log = game.readAllStandardError();
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit) << log.toStdString();
    EXPECT_EQ(game.exitCode(), 0) << log.toStdString();
    // It was the window built again at 100 % that heard the signal.
    EXPECT_TRUE(log.contains("window zoom 100 %")) << log.toStdString();
    EXPECT_EQ(log.count("window zoom "), 1) << log.toStdString();
    EXPECT_FALSE(QFile::exists(QDir(folder).filePath(QStringLiteral("grelk.lock"))));
}

} // namespace
} // namespace grelk
