#include "storage/settings_store.h"
#include "tests/support/fakes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <random>
#include <thread>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace grelk {
namespace {

// Two whole tables that differ in every value and in length, so any mix of them shows.
std::vector<StoreValue> Table(const std::string& tag, int base) {
    std::vector<StoreValue> values;
    for (int row = 1; row <= TopScoreRows; ++row) {
        const QString key = QStringLiteral(" %1").arg(row);
        values.push_back({QStringLiteral("Names"), key,
                          QString::fromStdString(tag) + QStringLiteral(" player %1").arg(row)});
        values.push_back({QStringLiteral("Scores"), key, QString::number(base - row)});
    }
    return values;
}

std::vector<QString> Texts(const std::vector<StoreValue>& values) {
    std::vector<QString> texts;
    texts.reserve(values.size());
    for (const StoreValue& value : values)
        texts.push_back(value.Value);
    return texts;
}

TEST(SettingsStoreKill, AKillAtAnyMomentOfASaveLeavesTheOldTableOrTheNew) {
    // A kill is about the process, not the disk: a folder in memory, where there is one, keeps
    // each save short, so hundreds of kills take a second or two.
    if (std::filesystem::is_directory("/dev/shm")) setenv("TMPDIR", "/dev/shm", 1);
    const testing::TempFolder folder;
    unsetenv("TMPDIR");
    // The temporary files of killed writers stay in the test's own folder.
    const std::filesystem::path runtime = folder.Path() / "runtime";
    std::filesystem::create_directories(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    ASSERT_EQ(setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1), 0);
    const QString file = QString::fromStdString((folder.Path() / "Grelk!.conf").string());

    const std::vector<StoreValue> oldTable = Table("Old", 900);
    const std::vector<StoreValue> newTable = Table("Newer", 5000);
    std::vector<StoreKey> keys;
    keys.reserve(oldTable.size());
    for (const StoreValue& value : oldTable)
        keys.push_back({value.Section, value.Key});
    ASSERT_EQ(SettingsStore(file).WriteAll(oldTable), "");

    // How long one save takes here, so the kills fall before, during and after saves.
    const auto start = std::chrono::steady_clock::now();
    constexpr int Samples = 5;
    for (int i = 0; i < Samples; ++i)
        ASSERT_EQ(SettingsStore(file).WriteAll(i % 2 == 0 ? newTable : oldTable), "");
    const auto oneSave = (std::chrono::steady_clock::now() - start) / Samples;

    // Starting a child costs time of its own (much more under a sanitizer), so the kills
    // spread over that as well as over two saves.
    const auto forkStart = std::chrono::steady_clock::now();
    const pid_t idle = fork();
    ASSERT_NE(idle, -1);
    if (idle == 0) _exit(0);
    waitpid(idle, nullptr, 0);
    const auto forkCost = std::chrono::steady_clock::now() - forkStart;

    std::mt19937 random(20261213);
    // A child's start can cost far more than the idle fork did (a sanitizer's memory, a busy
    // machine): while no kill has yet landed after a save, the window of kills widens.
    auto window = std::chrono::duration_cast<std::chrono::microseconds>(forkCost + 2 * oneSave);
    int sawOld = 0;
    int sawNew = 0;
    for (int trial = 0; trial < 300; ++trial) {
        if (trial % 25 == 24 && sawNew == 0 && window < std::chrono::seconds(2)) window *= 2;
        // Each trial starts from the old table: a kill before the first save leaves it, a kill
        // after it leaves the new one (or the old again after the second).
        ASSERT_EQ(SettingsStore(file).WriteAll(oldTable), "");
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            // Saves the new table, then the old, and so on, until killed.
            SettingsStore store(file);
            for (int save = 0; save < 100000; ++save)
                store.WriteAll(save % 2 == 0 ? newTable : oldTable);
            _exit(0);
        }
        std::uniform_int_distribution<long long> delay(0, window.count());
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);

        const StoreContents read = SettingsStore(file).ReadAll(keys);
        ASSERT_EQ(read.Fault, "") << "trial " << trial;
        if (read.Values == Texts(oldTable))
            ++sawOld;
        else if (read.Values == Texts(newTable))
            ++sawNew;
        else
            FAIL() << "trial " << trial << " left a mix of the two tables";
    }
    unsetenv("XDG_RUNTIME_DIR");
    // Kills fell on both sides of a save.
    EXPECT_GT(sawOld, 0);
    EXPECT_GT(sawNew, 0);
}

} // namespace
} // namespace grelk
