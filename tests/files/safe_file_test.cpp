/*
 * Checks the game's file handling against full disks, links, special nodes, oversized files and
 * shared folders. Each of the three saves (the score table, the preferences, a level) is wrapped
 * in a Save record, and each reader in a Reader record. Every test loops over those lists, so one
 * body covers all of them. The read tests derive from NoHang because a pipe can block an open
 * forever. Tests that point XDG variables or QSettings at temporary folders restore or unset them
 * at the end.
 */
#include "editor/level_document.h"
#include "files/safe_file.h"
#include "playfield/level_file.h"
#include "preferences/preferences_store.h"
#include "storage/settings_store.h"
#include "tests/support/fakes.h"
#include "tests/support/tiny_disk.h"

#include <QSettings>
#include <QString>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace grelk {
namespace {

namespace fs = std::filesystem;

// Reads in binary so the comparisons with the old contents are byte for byte.
std::string FileText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

QString Q(const fs::path& path) {
    return ShownName(path);
}

// The name changes with the round, so two saves in a row write different bytes and a replaced file
// can be told from a kept one.
std::vector<StoreValue> Table(const QString& name) {
    return {{"Names", " 1", name}, {"Scores", " 1", "]]]]"}};
}

// A hang is a failure, not a test that never ends.
struct NoHang : ::testing::Test {
    // alarm arms SIGALRM, whose default action ends the whole process after 60 seconds, so a
    // reader stuck opening a pipe fails the run. The destructor's alarm(0) cancels it, so each
    // test gets its own 60 seconds.
    NoHang() { ::alarm(60); }
    ~NoHang() override { ::alarm(0); }
    NoHang(const NoHang&) = delete;
    NoHang& operator=(const NoHang&) = delete;
    NoHang(NoHang&&) = delete;
    NoHang& operator=(NoHang&&) = delete;
};

// Each of the game's saves of a player's file, by what it saves into `path`; why it failed, in
// words, or empty.
struct Save {
    const char* What;
    // The round goes into the saved contents, so rounds 1, 2 and 3 of the same save give different
    // files.
    std::function<QString(const fs::path& path, int round)> Write;
};

// Built once on the first call and shared by every test that loops over the saves.
const std::vector<Save>& Saves() {
    static const std::vector<Save> saves = {
        {"the table",
         [](const fs::path& path, int round) {
             return SettingsStore(Q(path)).WriteAll(Table(QStringLiteral("Ada %1").arg(round)));
         }},
        {"the preferences",
         [](const fs::path& path, int round) {
             Preferences values;
             values.Volume = round;
             return PreferencesStore(Q(path)).Save(values);
         }},
        {"a level",
         [](const fs::path& path, int round) {
             LevelDocument level;
             // round % 30 + 1 keeps the painted value in 1..30; rounds 1, 2 and 3 paint 2, 3 and
             // 4, so each round's file differs.
             level.Paint(3, 3, round % 30 + 1);
             QString error;
             return level.SaveAs(Q(path), &error) ? QString() : error;
         }},
    };
    return saves;
}

TEST(SafeFileFullDisk, EverySaveOnAFullDiskFailsInWordsAndKeepsTheOldFileWhole) {
    testing::TinyDisk disk;
    // With no mountable file system the test is skipped, unless TinyDisk::Required() says a mount
    // must work, in which case it fails.
    if (!disk.Failure().empty()) {
        ASSERT_FALSE(testing::TinyDisk::Required()) << "no disk mounted: " << disk.Failure();
        GTEST_SKIP() << "no file system can be mounted here (" << disk.Failure() << ")";
    }
    for (const Save& save : Saves()) {
        SCOPED_TRACE(save.What);
        // The file is named after the save's description, which the leftover check at the end of
        // the loop relies on.
        const fs::path file = disk.Path() / save.What;
        ASSERT_EQ(save.Write(file, 1), QString());
        const std::string old = FileText(file);
        // An empty old file would make the check that the file was kept prove nothing.
        ASSERT_FALSE(old.empty());

        disk.Fill();
        const QString failure = save.Write(file, 2);
        // The failure text must carry the system's own wording for ENOSPC, taken from strerror in
        // the local encoding, so the player is told why the save failed.
        EXPECT_TRUE(failure.contains(QString::fromLocal8Bit(std::strerror(ENOSPC))))
            << failure.toStdString();
        // The round-2 save failed midway, yet the round-1 contents must still be there unchanged.
        EXPECT_EQ(FileText(file), old);
        disk.Free();

        // After Free the same save must work again and actually replace the file.
        EXPECT_EQ(save.Write(file, 3), QString());
        EXPECT_NE(FileText(file), old);
        // No file named "<description>." may be left beside the target, such as a staging copy
        // from the failed round.
        for (const auto& entry : fs::directory_iterator(disk.Path()))
            EXPECT_FALSE(entry.path().filename().string().starts_with(std::string(save.What) + "."))
                << "a save's leftover " << entry.path();
    }
}

// The nodes a name may lead to that are no file: a named pipe, and a device where one may be
// made (root may; the device is /dev/null's own).
std::vector<std::pair<const char*, fs::path>> Nodes(const fs::path& folder) {
    std::vector<std::pair<const char*, fs::path>> nodes;
    const fs::path pipe = folder / "pipe";
    // A failing mkfifo leaves the pipe out of the list rather than failing the test.
    if (::mkfifo(pipe.c_str(), 0600) == 0) nodes.emplace_back("a named pipe", pipe);
    const fs::path device = folder / "device";
    // mknod of a character device usually needs privilege; without it only the pipe is tested.
    if (::mknod(device.c_str(), S_IFCHR | 0600, ::makedev(1, 3)) == 0)
        nodes.emplace_back("a device", device);
    else
        std::cout << "[ NOTE ] no device node can be made here; pipes alone are tried\n";
    return nodes;
}

// One link name is reused for every save and node pair.
TEST(SafeFileLinks, ASaveThroughALinkToANodeIsRefusedAndTheNodeStays) {
    testing::TempFolder folder;
    const auto nodes = Nodes(folder.Path());
    for (const Save& save : Saves())
        for (const auto& [kind, node] : nodes) {
            SCOPED_TRACE(std::string(save.What) + " through a link to " + kind);
            const fs::path name = folder.Path() / "link";
            // create_symlink throws if the name exists, so the previous case's link is removed
            // first.
            fs::remove(name);
            fs::create_symlink(node, name);
            const QString failure = save.Write(name, 1);
            // The refusal must name the kind of node, using the same words as the case label.
            EXPECT_TRUE(failure.contains(QString::fromUtf8(kind))) << failure.toStdString();
            struct stat info {};
            ASSERT_EQ(::lstat(node.c_str(), &info), 0);
            // lstat looks at the node itself; it must still be a pipe or device, not replaced by a
            // regular file.
            EXPECT_FALSE(S_ISREG(info.st_mode));
            EXPECT_TRUE(fs::is_symlink(name));
        }
}

// The target sits in a subfolder and the link beside it, so writing the link's own name instead of
// the target would show up.
TEST(SafeFileLinks, ASaveThroughALinkToAFileReplacesTheFileAndKeepsTheLink) {
    testing::TempFolder folder;
    for (const Save& save : Saves()) {
        SCOPED_TRACE(save.What);
        const fs::path target = folder.Path() / "dotfiles" / save.What;
        fs::create_directories(target.parent_path());
        ASSERT_EQ(save.Write(target, 1), QString());
        const std::string old = FileText(target);
        const fs::path name = folder.Path() / (std::string(save.What) + ".link");
        fs::create_symlink(target, name);
        EXPECT_EQ(save.Write(name, 2), QString());
        // The link must survive as a link, so the save wrote through it rather than renaming a new
        // file over it.
        EXPECT_TRUE(fs::is_symlink(name));
        EXPECT_NE(FileText(target), old);
    }
}

// Each file the game reads, read by the game's own reader; true when it read something.
struct Reader {
    const char* What;
    std::function<bool(const fs::path& path)> Read;
};

const std::vector<Reader>& Readers() {
    static const std::vector<Reader> readers = {
        {"a level", [](const fs::path& path) { return ReadLevelText(path).Text.has_value(); }},
        {"the preferences",
         [](const fs::path& path) {
             const PreferencesStore::Loaded loaded = PreferencesStore(Q(path)).Load();
             return loaded.Fault.isEmpty();
         }},
        {"the table",
         [](const fs::path& path) {
             const StoreContents read = SettingsStore(Q(path)).ReadAll({{"Names", " 1"}});
             return read.Fault.isEmpty();
         }},
        {"a lock", [](const fs::path& path) { return LockFileFault(path).isEmpty(); }},
    };
    return readers;
}

using SafeFileReads = NoHang;

TEST_F(SafeFileReads, NoReaderWaitsOnAPipeOrADeviceOrReadsPastItsBound) {
    testing::TempFolder folder;
    std::vector<std::pair<std::string, fs::path>> cases;
    // Every node is tried both directly and through a symlink, so the check must follow links.
    for (const auto& [kind, node] : Nodes(folder.Path())) {
        cases.emplace_back(kind, node);
        const fs::path link = folder.Path() / (std::string(kind) + " link");
        fs::create_symlink(node, link);
        cases.emplace_back(std::string("a link to ") + kind, link);
    }
    // A device without end.
    fs::create_symlink("/dev/zero", folder.Path() / "zero");
    cases.emplace_back("a link to /dev/zero", folder.Path() / "zero");
    // 4 GB, sparse: a reader that took it whole would need the memory.
    const fs::path huge = folder.Path() / "huge";
    cases.emplace_back("a 4 GB file", huge);

    // ru_maxrss is the process's peak resident size; sampled before and after every read, it shows
    // whether any reader pulled a whole file into memory.
    rusage before{};
    ::getrusage(RUSAGE_SELF, &before);
    for (const Reader& reader : Readers())
        for (const auto& [kind, path] : cases) {
            if (std::string(reader.What) == "a lock" && kind == "a 4 GB file") continue;
            SCOPED_TRACE(std::string(reader.What) + " as " + kind);
            // Made afresh each time: the preferences move a damaged file aside.
            std::ofstream(huge).close();
            // 4 << 30 is 4,294,967,296 bytes. resize_file only sets the length, so no data is
            // written to disk.
            fs::resize_file(huge, std::uintmax_t{4} << 30);
            // Every reader must report that nothing was read, without blocking and without taking
            // the whole file.
            EXPECT_FALSE(reader.Read(path));
            if (path != huge) {
                // A pipe or device, or a link to one, must not be moved or deleted by the failed
                // read.
                EXPECT_TRUE(fs::exists(path));
            }
        }
    rusage after{};
    ::getrusage(RUSAGE_SELF, &after);
    // ru_maxrss is counted in kilobytes here; 64 * 1024 allows 65,536 KB, far below the 4 GB a
    // whole-file read of the huge file would need.
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 64 * 1024) << "kilobytes more at the peak";
}

TEST_F(SafeFileReads, TheSettingsFilesReadAtStartAreCheckedBeforeQtReadsThem) {
    const struct {
        const char* what;
        std::function<void(const fs::path&)> make;
        const char* words;
    } kinds[] = {
        {"a named pipe", [](const fs::path& name) { ::mkfifo(name.c_str(), 0600); }, "named pipe"},
        {"a link to /dev/zero", [](const fs::path& name) { fs::create_symlink("/dev/zero", name); },
         "device"},
        {"a 4 GB file",
         [](const fs::path& name) {
             std::ofstream(name).close();
             fs::resize_file(name, std::uintmax_t{4} << 30);
         },
         "too large"},
    };
    // Saved so the variable can be put back after the loop.
    const auto restore = qgetenv("XDG_CONFIG_HOME");
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.what);
        testing::TempFolder config;
        // Both the environment and QSettings' user path point into the fresh folder, so a
        // default-built PreferencesStore and Qt's own settings both resolve there.
        qputenv("XDG_CONFIG_HOME", config.Path().c_str());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Q(config.Path()));
        fs::create_directories(config.Path() / "grelk");
        // All three settings files read at start are made bad in the same way: the game's own
        // file, the preferences and Qt's file.
        for (const char* name : {"grelk.conf", "grelk/preferences.conf", "QtProject.conf"})
            kind.make(config.Path() / name);

        const PreferencesStore store;
        EXPECT_EQ(store.FileName(), Q(config.Path() / "grelk/preferences.conf"));
        const PreferencesStore::Loaded loaded = store.Load();
        // A bad preferences file gives the default values plus a fault, not a blocked or partial
        // load.
        EXPECT_EQ(loaded.Values, Preferences{});
        EXPECT_FALSE(loaded.Fault.isEmpty());

        // A file dialog reads Qt's own settings as it opens.
        const QString kept = KeepQtSettingsSafe();
        // The returned text must name Qt's file and the reason, using the case's words.
        EXPECT_TRUE(kept.contains(QStringLiteral("QtProject.conf")) &&
                    kept.contains(QLatin1String(kind.words)))
            << kept.toStdString();
        QSettings qtOwn(QSettings::UserScope, QStringLiteral("QtProject"));
        // After the check, Qt's own settings must resolve outside the bad folder, and no value may
        // come back from it.
        EXPECT_FALSE(qtOwn.fileName().startsWith(Q(config.Path())));
        EXPECT_FALSE(qtOwn.value(QStringLiteral("FileDialog/lastVisited")).isValid());
    }
    qputenv("XDG_CONFIG_HOME", restore);
}

// A named pipe at the table's lock froze the game at the save, where SIGTERM was ignored.
TEST_F(SafeFileReads, TheTablesLockIsNoPipe) {
    testing::TempFolder folder;
    const fs::path file = folder.Path() / "Grelk!.conf";
    // The pipe stands where the table's lock file goes, beside the table.
    ASSERT_EQ(::mkfifo((folder.Path() / "Grelk!.conf.lock").c_str(), 0600), 0);
    SettingsStore store(Q(file));
    // No lock may be taken on a pipe, yet the write and the read-back below must still succeed
    // without it.
    EXPECT_EQ(store.Hold(), nullptr);
    EXPECT_EQ(store.WriteAll(Table("Ada")), "");
    EXPECT_EQ(store.ReadAll({{"Names", " 1"}}).Values.at(0), "Ada");
}

TEST(SafeFileStaging, AnotherAccountsRuntimeFolderIsNeverUsed) {
    testing::TempFolder folder;
    const fs::path theirs = folder.Path() / "theirs";
    fs::create_directories(theirs);
    ::chmod(theirs.c_str(), 0777);
    if (::geteuid() != 0 || ::chown(theirs.c_str(), 65534, 65534) != 0)
        GTEST_SKIP() << "only root can give a folder to another account";
    const auto restore = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", theirs.c_str());
    qputenv("XDG_CACHE_HOME", (folder.Path() / "cache").c_str());

    // Neither the private folder nor the staging for the table save may land in a runtime folder
    // owned by someone else.
    EXPECT_NE(UserPrivateFolder(), Q(theirs));
    const fs::path file = folder.Path() / "Grelk!.conf";
    SettingsStore store(Q(file));
    EXPECT_EQ(store.WriteAll(Table("Ada")), "");
    EXPECT_EQ(store.ReadAll({{"Names", " 1"}}).Values.at(0), "Ada");
    PrivateFolder playTest(QStringLiteral("grelk-play-test-"));
    ASSERT_TRUE(playTest.Valid()) << playTest.Failure().toStdString();
    EXPECT_FALSE(playTest.Path().startsWith(Q(theirs)));
    // Nothing, not even a failed attempt, may be left in the other account's folder.
    EXPECT_TRUE(fs::is_empty(theirs));
    qputenv("XDG_RUNTIME_DIR", restore);
    qunsetenv("XDG_CACHE_HOME");
}

// A program that leaves without unwinding (on a signal) left the play-test's folder for good.
TEST(SafeFilePrivateFolders, AreTheUsersOwnAndAllGoAtTheWayOut) {
    testing::TempFolder runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.Path().c_str());
    // Held by a pointer so it can be destroyed after RemoveAll has already deleted its folder; the
    // destructor must cope with that.
    auto first = std::make_unique<PrivateFolder>(QStringLiteral("grelk-play-test-"));
    PrivateFolder second(QStringLiteral("grelk-play-test-"));
    ASSERT_TRUE(first->Valid()) << first->Failure().toStdString();
    EXPECT_TRUE(first->Path().startsWith(Q(runtime.Path())));
    struct stat info {};
    ASSERT_EQ(::stat(PathOf(first->Path()).c_str(), &info), 0);
    // Only the owner may read, write or enter the folder.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    // Gives the second folder a file, so RemoveAll must remove folders that are not empty.
    EXPECT_EQ(WriteWholeFile(PathOf(second.PathTo(QStringLiteral("01.lev"))), "1"), QString());
    PrivateFolder::RemoveAll();
    // RemoveAll must remove every private folder, not only the most recent.
    EXPECT_TRUE(fs::is_empty(runtime.Path()));
    first.reset();
    qunsetenv("XDG_RUNTIME_DIR");
}

TEST(SafeFileNames, ANameThatIsNotUtf8IsReadAndNeverWrittenUnderAnotherName) {
    testing::TempFolder folder;
    // The 0xFF byte makes this name invalid UTF-8.
    const fs::path name = folder.Path() / "\xff.lev";
    std::ofstream(name) << "1, 2, 3";
    const TextRead read = ReadRegularFile(name, 100);
    ASSERT_TRUE(read.Text.has_value());
    EXPECT_EQ(*read.Text, "1, 2, 3");
    // Either the file itself is written or the name is refused in words; never a look-alike.
    const QString failure = WriteWholeFile(name, QByteArrayView("4, 5, 6"));
    if (failure.isEmpty())
        EXPECT_EQ(FileText(name), "4, 5, 6");
    else
        EXPECT_EQ(FileText(name), "1, 2, 3");
    // The folder must hold only the original name, whether the write succeeded or was refused.
    for (const auto& entry : fs::directory_iterator(folder.Path()))
        EXPECT_EQ(entry.path(), name);
}

} // namespace
} // namespace grelk
