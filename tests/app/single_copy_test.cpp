#include "app/single_copy.h"
#include "tests/support/fakes.h"

#include <QAbstractEventDispatcher>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <QWidget>

#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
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

// A later copy, asking from a thread of its own as another process would: the running copy's
// event loop here must stay free to answer.
std::future<bool> AskFromAnotherCopy(const QString& folder) {
    return std::async(std::launch::async,
                      [folder] { return SingleCopy(folder).AskRunningCopyToComeForward(); });
}

bool Ready(const std::future<bool>& answer) {
    return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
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
    env.insert(QStringLiteral("QT_LOGGING_RULES"),
               QStringLiteral("grelk.game.debug=true;grelk.pad.debug=true"));

    QProcess first;
    first.setProcessEnvironment(env);
    first.start(QStringLiteral(GRELK_EXECUTABLE), {});
    ASSERT_TRUE(first.waitForStarted(30000));
    const QString lock = QDir(folder).filePath(QStringLiteral("grelk.lock"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(lock); }, 30000));
    // The first copy listens for later ones as soon as it holds the lock, and hears them once
    // its window is up.
    const QString socket = QDir(folder).filePath(QStringLiteral("grelk.socket"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(socket); }, 30000));
    // A second copy waits a few seconds for an answer and then starts a game of its own; on a
    // busy machine the first copy's window can take longer than that to come up. The gamepads
    // are looked for once the window is painted, from the event loop that answers: their line
    // in the log says the first copy can answer now.
    QByteArray log;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            log += first.readAllStandardError();
            return log.contains("game controllers started") || log.contains("no gamepads");
        },
        30000))
        << log.toStdString();

    QProcess second;
    second.setProcessEnvironment(env);
    second.start(QStringLiteral(GRELK_EXECUTABLE), {});
    // Deadlines far beyond a real start: a busy machine starts a program slowly.
    ASSERT_TRUE(second.waitForFinished(30000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);

    // The first copy heard the second one (its log says so) and goes on.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            log += first.readAllStandardError();
            return log.contains("a second copy asked for the window");
        },
        30000));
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
    ASSERT_EQ(first.Lock(), LockOutcome::Taken);
    first.BringForwardOnRequest(&window);
    SingleCopy second(folder);
    ASSERT_EQ(second.Lock(), LockOutcome::Running);
    std::future<bool> answer = AskFromAnotherCopy(folder);

    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isMinimized() && window.isActiveWindow(); }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Ready(answer); }, 10000));
    EXPECT_TRUE(answer.get());
}

// A running copy listening in a private runtime folder, its window minimised.
struct RunningCopy {
    // `leftOver`: a stale socket file lies there before the copy starts listening.
    explicit RunningCopy(bool leftOver = false) {
        if (leftOver) runtime.Write("grelk.socket", "left over");
        window.show();
        EXPECT_EQ(first.Lock(), LockOutcome::Taken);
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
    std::future<bool> answer = AskFromAnotherCopy(copy.folder);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !copy.window.isMinimized(); }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Ready(answer); }, 10000));
    EXPECT_TRUE(answer.get());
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
    // The wrong and the long one are hung up on at once, and have brought nothing forward.
    char byte;
    for (int fd : {wrong, longer})
        EXPECT_TRUE(QTest::qWaitFor([&] { return ::recv(fd, &byte, 1, MSG_DONTWAIT) == 0; }));
    EXPECT_TRUE(window.isMinimized());

    const int asking = Connect(socket, "come forward\n");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isMinimized(); }));
    for (int fd : {silent, partial, wrong, longer, asking})
        ::close(fd);
}

// A later copy's --edit (or --replay) hands the running copy an absolute path, whatever bytes it
// holds; the running copy takes nothing else for one: a relative path, a NUL, a line that never
// ends.
TEST(SingleCopy, AnEditRequestHandsOverAnAbsolutePathAndNothingElse) {
    RunningCopy copy;
    std::vector<QString> asked;
    copy.first.EditOnRequest([&](const QString& path) { asked.push_back(path); });
    const auto socket = copy.runtime.Path() / "grelk.socket";

    const int relative = Connect(socket, "edit levels/01.lev\n");
    const int nul = Connect(socket, "edit /tmp/a%00b.lev\n");
    const int endless = Connect(socket, "edit /" + std::string(5 + 3 * 4096, 'x'));
    // Not in the system's encoding: decoded as text it names another file.
    const int notText = Connect(socket, "edit /tmp/%FF.lev\n");
    char byte;
    for (int fd : {relative, nul, endless, notText})
        EXPECT_TRUE(QTest::qWaitFor([&] { return ::recv(fd, &byte, 1, MSG_DONTWAIT) == 0; }));
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(copy.window.isMinimized()) << "an edit request is no request for the window";

    const QString path = QStringLiteral("/tmp/my levels/100% new\nlevel é.lev");
    std::future<bool> answer = std::async(
        std::launch::async, [&] { return SingleCopy(copy.folder).AskRunningCopyToEdit(path); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return !asked.empty(); }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Ready(answer); }, 10000));
    EXPECT_TRUE(answer.get());
    EXPECT_EQ(asked, std::vector<QString>{path});
    // A later copy never sends a relative path.
    EXPECT_FALSE(SingleCopy(copy.folder).AskRunningCopyToEdit(QStringLiteral("new.lev")));

    // A replay to watch is handed over the same way, and reaches the watching alone.
    std::vector<QString> watched;
    copy.first.WatchOnRequest([&](const QString& replay) { watched.push_back(replay); });
    const QString replay = QStringLiteral("/tmp/my replays/100% last\n é.grelk-replay");
    std::future<bool> handed = std::async(
        std::launch::async, [&] { return SingleCopy(copy.folder).AskRunningCopyToWatch(replay); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return !watched.empty(); }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Ready(handed); }, 10000));
    EXPECT_TRUE(handed.get());
    EXPECT_EQ(watched, std::vector<QString>{replay});
    EXPECT_EQ(asked, std::vector<QString>{path});
    EXPECT_FALSE(
        SingleCopy(copy.folder).AskRunningCopyToWatch(QStringLiteral("last.grelk-replay")));
    for (int fd : {relative, nul, endless, notText})
        ::close(fd);
}

// An edit that waits on a dialog held the later copy's answer until the dialog closed: it then
// gave up and started a second game. Every request is answered at once, and the levels asked
// for are opened one at a time, never a dialog inside another.
TEST(SingleCopy, EditRequestsAreAnsweredAtOnceAndTakenOneAtATime) {
    RunningCopy copy;
    std::vector<QString> asked;
    int depth = 0;
    int deepest = 0;
    copy.first.EditOnRequest([&](const QString& path) {
        asked.push_back(path);
        deepest = std::max(deepest, ++depth);
        // A dialog: a loop of its own, open a while.
        QEventLoop dialog;
        QTimer::singleShot(1500, &dialog, &QEventLoop::quit);
        dialog.exec();
        --depth;
    });
    std::vector<std::future<bool>> answers;
    for (const char* name : {"/tmp/a.lev", "/tmp/b.lev", "/tmp/a.lev", "/tmp/c.lev"})
        answers.push_back(std::async(std::launch::async, [&copy, name] {
            return SingleCopy(copy.folder).AskRunningCopyToEdit(QString::fromLatin1(name));
        }));
    // Well within the first dialog's time, each later copy has its answer.
    for (std::future<bool>& answer : answers) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return Ready(answer); }, 1000));
        EXPECT_TRUE(answer.get());
    }
    // Each level asked for is opened, one at a time (a repeat that came while the first was still
    // open may be opened again).
    const auto opened = [&](const char* name) {
        return std::count(asked.begin(), asked.end(), QString::fromLatin1(name));
    };
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return opened("/tmp/b.lev") == 1 && opened("/tmp/c.lev") == 1 && depth == 0; },
        15000));
    EXPECT_GE(opened("/tmp/a.lev"), 1);
    EXPECT_EQ(deepest, 1);
}

// The socket is the user's own: no other account may connect to it.
TEST(SingleCopy, TheSocketIsPrivateToTheUser) {
    testing::TempFolder runtime;
    const QString folder = PrivateFolder(runtime);
    QWidget window;
    SingleCopy first(folder);
    ASSERT_EQ(first.Lock(), LockOutcome::Taken);
    first.BringForwardOnRequest(&window);
    const auto perms = std::filesystem::status(runtime.Path() / "grelk.socket").permissions();
    using std::filesystem::perms;
    EXPECT_EQ(perms & (perms::group_all | perms::others_all), perms::none);
}

int OpenDescriptors() {
    int count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        ++count;
    return count;
}

// A local process that opens connection after connection and says nothing must not use up the
// game's descriptors, and a real request is still heard among them.
TEST(SingleCopy, ACrowdOfSilentPeersHoldsFewDescriptorsAndTheRequestIsStillHeard) {
    RunningCopy copy;
    const auto socket = copy.runtime.Path() / "grelk.socket";
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    socket.string().copy(address.sun_path, sizeof(address.sun_path) - 1);

    const int before = OpenDescriptors();
    std::vector<int> crowd;
    int mostHeld = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (crowd.size() < 300 && std::chrono::steady_clock::now() < deadline) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        ASSERT_GE(fd, 0);
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0)
            crowd.push_back(fd);
        else
            ::close(fd); // the queue is full until the running copy takes them
        QCoreApplication::processEvents();
        mostHeld = std::max(mostHeld, OpenDescriptors() - before - static_cast<int>(crowd.size()));
    }
    ASSERT_EQ(crowd.size(), 300u);
    // The running copy's side of the crowd: a handful at most, never one per connection.
    EXPECT_LE(mostHeld, 12);

    std::future<bool> answer = AskFromAnotherCopy(copy.folder);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !copy.window.isMinimized(); }, 10000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Ready(answer); }, 10000));
    EXPECT_TRUE(answer.get());
    for (int fd : crowd)
        ::close(fd);
}

// How often the event loop wakes in half a second with no file descriptor to be had; -1 when the
// limit could not be set or restored. Every free slot up to the highest open descriptor is
// filled and the limit set just above it: accepting then fails, while the event loop's own poll
// (which refuses more descriptors than the limit) still works. The sanitizer's own type check
// opens files, which the limit forbids, so it is left out of this one function.
#if defined(__clang__)
__attribute__((no_sanitize("vptr")))
#endif
int WakesInHalfASecondWithNoDescriptors(const rlimit& saved) {
    int highest = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        highest = std::max(highest, std::stoi(entry.path().filename().string()));
    std::vector<int> fillers;
    for (int fd = ::open("/dev/null", O_RDONLY); fd >= 0; fd = ::open("/dev/null", O_RDONLY)) {
        if (fd > highest) {
            ::close(fd);
            break;
        }
        fillers.push_back(fd);
    }
    const rlimit none{static_cast<rlim_t>(highest) + 1, saved.rlim_max};
    int wakes = -1;
    if (::setrlimit(RLIMIT_NOFILE, &none) == 0) {
        wakes = 0;
        const QMetaObject::Connection counting =
            QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake,
                             [&] { ++wakes; });
        QEventLoop loop;
        // By name, not by member pointer: the pointer's call is checked in code this function
        // does not cover.
        QTimer::singleShot(500, &loop, SLOT(quit()));
        loop.exec();
        QObject::disconnect(counting);
        if (::setrlimit(RLIMIT_NOFILE, &saved) != 0) wakes = -1;
    }
    for (int fd : fillers)
        ::close(fd);
    return wakes;
}

// With no descriptor left, accepting fails and the connection stays queued: the running copy
// must pause listening, not spin its event loop, and hear the request once it can.
TEST(SingleCopy, AnAcceptThatFailsPausesListeningInsteadOfSpinning) {
    RunningCopy copy;
    const int asking = Connect(copy.runtime.Path() / "grelk.socket", "come forward\n");
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    const int wakes = WakesInHalfASecondWithNoDescriptors(saved);
    ASSERT_GE(wakes, 0) << "the descriptor limit could not be set and restored";

    // A spinning loop wakes thousands of times in half a second.
    EXPECT_LT(wakes, 100);
    EXPECT_TRUE(copy.window.isMinimized());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !copy.window.isMinimized(); }, 10000));
    ::close(asking);
}

// A read-only file system of its own, mounted for the test and gone after it.
struct ReadOnlyMount {
    ReadOnlyMount() {
        std::filesystem::create_directories(Path());
        mounted = ::mount("tmpfs", Path().c_str(), "tmpfs", MS_RDONLY | MS_NOSUID | MS_NODEV,
                          "mode=0700") == 0;
    }
    ~ReadOnlyMount() {
        if (mounted) ::umount2(Path().c_str(), MNT_DETACH);
    }
    ReadOnlyMount(const ReadOnlyMount&) = delete;
    ReadOnlyMount& operator=(const ReadOnlyMount&) = delete;
    std::filesystem::path Path() const { return folder.Path() / "run"; }

    testing::TempFolder folder;
    bool mounted = false;
};

// A lock that cannot be made is told in words, never taken for a running copy.
TEST(SingleCopy, ALockThatCannotBeMadeIsAFailureNotARunningCopy) {
    testing::TempFolder home;
    home.Write("blocker", "a file where the runtime folder would be");
    SingleCopy underAFile(QString::fromStdString((home.Path() / "blocker" / "run").string()));
    EXPECT_EQ(underAFile.Lock(), LockOutcome::Failed);
    EXPECT_TRUE(underAFile.Failure().contains(QStringLiteral("grelk.lock could not be made")))
        << underAFile.Failure().toStdString();

    ReadOnlyMount readOnly;
    if (!readOnly.mounted) GTEST_SKIP() << "no read-only file system can be mounted here";
    SingleCopy onReadOnly(QString::fromStdString(readOnly.Path().string()));
    EXPECT_EQ(onReadOnly.Lock(), LockOutcome::Failed);
    EXPECT_TRUE(onReadOnly.Failure().contains(QStringLiteral("grelk.lock could not be made")))
        << onReadOnly.Failure().toStdString();
    // Said as it is, not as "no permission".
    EXPECT_TRUE(onReadOnly.Failure().contains(QString::fromLocal8Bit(std::strerror(EROFS))))
        << onReadOnly.Failure().toStdString();
}

// What lies at grelk.lock when no copy runs: a named pipe hung the start, and a folder or
// garbage was taken for a running copy that did not answer.
TEST(SingleCopy, WhatNoCopyWroteAtTheLockIsNoRunningCopy) {
    const struct {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
        const char* words;
    } cases[] = {
        {"a named pipe", [](const auto& lock) { ::mkfifo(lock.c_str(), 0600); }, "named pipe"},
        {"a folder", [](const auto& lock) { std::filesystem::create_directory(lock); }, "a folder"},
        {"garbage",
         [](const auto& lock) { std::ofstream(lock) << "not a process number\n\x01\x02"; },
         "is not a lock a copy of the game made"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing::TempFolder runtime;
        c.make(runtime.Path() / "grelk.lock");
        ::alarm(30);
        SingleCopy copy(QString::fromStdString(runtime.Path().string()));
        EXPECT_EQ(copy.Lock(), LockOutcome::Failed);
        ::alarm(0);
        EXPECT_TRUE(copy.Failure().contains(QLatin1String(c.words)))
            << copy.Failure().toStdString();
    }
}

// Without a runtime folder the lock goes to a folder of the game's under the user's cache, and
// only while that folder is the user's alone; never to the shared temporary folder.
TEST(SingleCopy, WithoutARuntimeFolderTheLockIsTakenOnlyInAFolderOfTheUsersOwn) {
    namespace fs = std::filesystem;
    const struct {
        const char* what;
        std::function<bool(const fs::path&)> prepare; // false: cannot be made here
        LockOutcome outcome;
        const char* words;
    } cases[] = {
        {"no folder yet: it is made, private", [](const fs::path&) { return true; },
         LockOutcome::Taken, ""},
        {"the user's own private folder",
         [](const fs::path& path) { return ::mkdir(path.c_str(), 0700) == 0; }, LockOutcome::Taken,
         ""},
        {"a folder others may enter",
         [](const fs::path& path) {
             return ::mkdir(path.c_str(), 0700) == 0 && ::chmod(path.c_str(), 0777) == 0;
         },
         LockOutcome::Failed, "is open to other users"},
        {"a folder of another account",
         [](const fs::path& path) {
             return ::mkdir(path.c_str(), 0700) == 0 && ::chown(path.c_str(), 65534, 65534) == 0;
         },
         LockOutcome::Failed, "belongs to another user"},
        {"a link to a folder elsewhere",
         [](const fs::path& path) {
             fs::create_directory(path.parent_path() / "elsewhere");
             fs::permissions(path.parent_path() / "elsewhere", fs::perms::owner_all,
                             fs::perm_options::replace);
             fs::create_directory_symlink(path.parent_path() / "elsewhere", path);
             return true;
         },
         LockOutcome::Failed, "is not a folder"},
    };
    const auto restore = [](const char* name, const std::optional<QByteArray>& value) {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    };
    const auto saved = [](const char* name) {
        return qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
    };
    const std::optional<QByteArray> savedCache = saved("XDG_CACHE_HOME");
    const std::optional<QByteArray> savedTemp = saved("TMPDIR");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing::TempFolder cache;
        testing::TempFolder temp;
        const fs::path folder = cache.Path() / "grelk";
        if (!c.prepare(folder)) continue;
        qputenv("XDG_CACHE_HOME", QByteArray::fromStdString(cache.Path().string()));
        qputenv("TMPDIR", QByteArray::fromStdString(temp.Path().string()));
        SingleCopy copy{QString()};
        const LockOutcome outcome = copy.Lock();
        const LockOutcome later = SingleCopy{QString()}.Lock();
        restore("XDG_CACHE_HOME", savedCache);
        restore("TMPDIR", savedTemp);

        EXPECT_EQ(outcome, c.outcome);
        EXPECT_TRUE(copy.Failure().contains(QString::fromUtf8(c.words)))
            << copy.Failure().toStdString();
        if (c.outcome == LockOutcome::Taken) {
            EXPECT_TRUE(fs::exists(folder / "grelk.lock"));
            struct stat info {};
            ASSERT_EQ(::lstat(folder.c_str(), &info), 0);
            EXPECT_EQ(info.st_mode & 0777, 0700u);
            // A later copy finds it there.
            EXPECT_EQ(later, LockOutcome::Running);
        }
        EXPECT_TRUE(fs::is_empty(temp.Path()));
    }
}

// The game run as the player runs it, with its own runtime, home and settings folders.
struct GameProcess {
    explicit GameProcess(const QString& runtime) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        const QString home = QString::fromStdString(homeFolder.Path().string());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home);
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("grelk.*.debug=true"));
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(GRELK_EXECUTABLE), {});
    }
    ~GameProcess() {
        process.terminate();
        if (!process.waitForFinished(5000)) process.kill();
        process.waitForFinished(5000);
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // Waits until the game's standard error says `words`.
    bool Says(const QByteArray& words) {
        return QTest::qWaitFor(
            [&] {
                errors += process.readAllStandardError();
                return errors.contains(words);
            },
            15000);
    }

    testing::TempFolder homeFolder;
    QProcess process;
    QByteArray errors;
};

// A runtime folder that takes no lock file: the game starts all the same and says so.
TEST(SingleCopy, TheGameStartsWithoutTheLockWhenItCannotBeMade) {
    ReadOnlyMount readOnly;
    if (!readOnly.mounted) GTEST_SKIP() << "no read-only file system can be mounted here";
    GameProcess game(QString::fromStdString(readOnly.Path().string()));
    EXPECT_TRUE(game.Says("starting without the one-copy guarantee")) << game.errors.toStdString();
    // The sound starts once the window is painted.
    EXPECT_TRUE(game.Says("audio output through")) << game.errors.toStdString();
    EXPECT_EQ(game.process.state(), QProcess::Running);
}

// With no runtime folder the lock went to Qt's stand-in under /tmp, not where the README says.
TEST(SingleCopy, WithNoRuntimeFolderTheGameLocksInTheUsersCache) {
    GameProcess game{QString()};
    EXPECT_TRUE(game.Says("audio output through")) << game.errors.toStdString();
    EXPECT_TRUE(std::filesystem::exists(game.homeFolder.Path() / "grelk" / "grelk.lock"));
    EXPECT_FALSE(game.errors.contains("starting without the one-copy guarantee"));
}

// A lock held by a copy that never answers (stuck before its event loop, say) no longer keeps
// every later start from showing a window.
TEST(SingleCopy, ALaterCopyStartsWhenTheLockHolderDoesNotAnswer) {
    testing::TempFolder runtime;
    const QString folder = PrivateFolder(runtime);
    QLockFile held(QDir(folder).filePath(QStringLiteral("grelk.lock")));
    ASSERT_TRUE(held.tryLock(0));
    const struct {
        const char* what;
        bool listening;
    } cases[] = {{"no socket at all", false}, {"a socket that never takes a request", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int stuck = -1;
        const auto socket = runtime.Path() / "grelk.socket";
        std::filesystem::remove(socket);
        if (c.listening) {
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            socket.string().copy(address.sun_path, sizeof(address.sun_path) - 1);
            stuck = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            ASSERT_EQ(::bind(stuck, reinterpret_cast<const sockaddr*>(&address), sizeof(address)),
                      0);
            ASSERT_EQ(::listen(stuck, 4), 0);
        }
        GameProcess game(folder);
        EXPECT_TRUE(game.Says("does not answer; starting anyway")) << game.errors.toStdString();
        EXPECT_TRUE(game.Says("audio output through")) << game.errors.toStdString();
        EXPECT_EQ(game.process.state(), QProcess::Running);
        if (stuck >= 0) ::close(stuck);
    }
}

} // namespace
} // namespace grelk
