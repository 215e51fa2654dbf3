/*
 * Starts the built program twice with the same private folder, an offscreen display and dummy
 * audio, and checks that the second copy finishes normally with code 0 within two seconds while
 * the first is still running afterwards. The second copy is launched only once grelk.lock exists
 * in the runtime folder, so the first has got that far before the second starts.
 */
#include "tests/support/fakes.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include <gtest/gtest.h>

namespace grelk {
namespace {

TEST(SingleCopy, ASecondCopyLeavesAtOnceAndTheFirstGoesOn) {
    testing::TempFolder home;
    // The runtime folder is only used when no one else may enter it.
    std::filesystem::permissions(home.Path(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString folder = QString::fromStdString(home.Path().string());
    // Both copies get the same runtime, home and config folders, so they look for the lock in the
    // same place.
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder);
    env.insert(QStringLiteral("HOME"), folder);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), folder);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));

    QProcess first;
    first.setProcessEnvironment(env);
    first.start(QStringLiteral(GRELK_EXECUTABLE), {});
    ASSERT_TRUE(first.waitForStarted(5000));
    const QString lock = QDir(folder).filePath(QStringLiteral("grelk.lock"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(lock); }, 5000));

    QProcess second;
    second.setProcessEnvironment(env);
    second.start(QStringLiteral(GRELK_EXECUTABLE), {});
    ASSERT_TRUE(second.waitForFinished(2000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);

    // A short wait gives the first copy time to react to the second before its state is checked; a
    // first copy that had quit would not show as running.
    QTest::qWait(200);
    EXPECT_EQ(first.state(), QProcess::Running);
    first.terminate();
    // kill is the fallback when terminate is not heeded within five seconds, so no copy outlives
    // the test.
    if (!first.waitForFinished(5000)) first.kill();
}

} // namespace
} // namespace grelk
