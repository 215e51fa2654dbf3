#include "app/single_copy.h"
#include "tests/support/fakes.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace grelk {
namespace {

// A runtime folder that no one else may enter, as the desktop gives each user.
QString PrivateFolder(const testing::TempFolder& folder) {
    std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace);
    return QString::fromStdString(folder.Path().string());
}

TEST(SingleCopy, ASecondCopyLeavesAtOnceAndTheFirstGoesOn) {
    testing::TempFolder home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString folder = PrivateFolder(home);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder);
    env.insert(QStringLiteral("HOME"), folder);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), folder);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("grelk.game.debug=true"));

    QProcess first;
    first.setProcessEnvironment(env);
    first.start(QStringLiteral(GRELK_EXECUTABLE), {});
    ASSERT_TRUE(first.waitForStarted(5000));
    const QString lock = QDir(folder).filePath(QStringLiteral("grelk.lock"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(lock); }, 5000));
    // The window is up once the first copy listens for later ones.
    const QString socket = QDir(folder).filePath(QStringLiteral("grelk.socket"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(socket); }, 5000));

    QProcess second;
    second.setProcessEnvironment(env);
    second.start(QStringLiteral(GRELK_EXECUTABLE), {});
    ASSERT_TRUE(second.waitForFinished(2000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);

    QTest::qWait(200);
    EXPECT_EQ(first.state(), QProcess::Running);
    // The first copy heard the second one (its log says so) and goes on.
    QByteArray log;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            log += first.readAllStandardError();
            return log.contains("a second copy asked for the window");
        },
        5000));
    EXPECT_EQ(first.state(), QProcess::Running);
    first.terminate();
    if (!first.waitForFinished(5000)) first.kill();
}

TEST(SingleCopy, ASecondCopyBringsTheFirstCopysMinimisedWindowForward) {
    testing::TempFolder runtime;
    const QString folder = PrivateFolder(runtime);
    QWidget window;
    window.show();
    QWidget other;
    other.show();
    other.activateWindow();
    window.showMinimized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return other.isActiveWindow() && window.isMinimized(); }));

    SingleCopy first(folder);
    ASSERT_TRUE(first.Lock());
    first.BringForwardOnRequest(&window);
    SingleCopy second(folder);
    ASSERT_FALSE(second.Lock());
    second.AskRunningCopyToComeForward();

    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isMinimized() && window.isActiveWindow(); }));
}

// A running copy listening in a private runtime folder, its window minimised.
struct RunningCopy {
    // `leftOver`: a stale socket file lies there before the copy starts listening.
    explicit RunningCopy(bool leftOver = false) {
        if (leftOver) runtime.Write("grelk.socket", "left over");
        window.show();
        EXPECT_TRUE(first.Lock());
        first.BringForwardOnRequest(&window);
        window.showMinimized();
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.isMinimized(); }));
    }
    testing::TempFolder runtime;
    const QString folder = PrivateFolder(runtime);
    QWidget window;
    SingleCopy first{folder};
};

// A socket left behind by a copy that crashed must not stop the next one from listening.
TEST(SingleCopy, AStaleSocketFileIsReplaced) {
    RunningCopy copy(true);
    ASSERT_TRUE(copy.window.isMinimized());
    SingleCopy(copy.folder).AskRunningCopyToComeForward();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !copy.window.isMinimized(); }));
}

// A raw connection to the running copy's socket, which says `words` (and may say nothing).
int Connect(const std::filesystem::path& socket, const std::string& words) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    socket.string().copy(address.sun_path, sizeof(address.sun_path) - 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    EXPECT_EQ(::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    EXPECT_EQ(::send(fd, words.data(), words.size(), MSG_NOSIGNAL),
              static_cast<ssize_t>(words.size()));
    return fd;
}

// Only the one request brings the window forward; a peer that says something else, or too
// little, or nothing at all, is dropped and stops no one after it.
TEST(SingleCopy, OnlyTheOneRequestIsHeard) {
    RunningCopy copy;
    ASSERT_TRUE(copy.window.isMinimized());
    QWidget& window = copy.window;

    const auto socket = copy.runtime.Path() / "grelk.socket";
    const int silent = Connect(socket, "");
    const int partial = Connect(socket, "come for");
    const int wrong = Connect(socket, "go away now!\n");
    const int longer = Connect(socket, std::string(4096, 'x'));
    QTest::qWait(300);
    EXPECT_TRUE(window.isMinimized());
    // The wrong and the long one are hung up on at once.
    char byte;
    for (int fd : {wrong, longer})
        EXPECT_TRUE(QTest::qWaitFor([&] { return ::recv(fd, &byte, 1, MSG_DONTWAIT) == 0; }));

    const int asking = Connect(socket, "come forward\n");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isMinimized(); }));
    for (int fd : {silent, partial, wrong, longer, asking})
        ::close(fd);
}

// The socket is the user's own: no other account may connect to it.
TEST(SingleCopy, TheSocketIsPrivateToTheUser) {
    testing::TempFolder runtime;
    const QString folder = PrivateFolder(runtime);
    QWidget window;
    SingleCopy first(folder);
    ASSERT_TRUE(first.Lock());
    first.BringForwardOnRequest(&window);
    const auto perms = std::filesystem::status(runtime.Path() / "grelk.socket").permissions();
    using std::filesystem::perms;
    EXPECT_EQ(perms & (perms::group_all | perms::others_all), perms::none);
}

} // namespace
} // namespace grelk
