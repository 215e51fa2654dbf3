/*
 * Checks that a save onto a full file system fails without harming the file already there.
 * TinyDisk mounts a 64 KB tmpfs inside a temporary folder, and QSettings is pointed at it. One
 * game saves a table, the disk is filled to the last byte, and a second game's larger save must
 * fail with the ENOSPC text on screen and in the log, then succeed once space is freed.
 * LogRecorder gathers Qt messages into a static list through a global handler. Mounting needs
 * privileges, so the test skips when the mount fails.
 */
#include "common/log.h"
#include "scores/settings_store.h"
#include "tests/support/fakes.h"
#include "tests/support/position.h"
#include "tests/support/procedures.h"

#include <QLoggingCategory>
#include <QSettings>
#include <QString>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace grelk {
namespace {

std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A tiny file system of its own, mounted for the test and gone after it.
class TinyDisk {
public:
    // errno is read straight after the failed mount, so Failure holds that call's reason.
    TinyDisk() {
        std::filesystem::create_directories(folder.Path() / "disk");
        if (::mount("tmpfs", Path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=0700") !=
            0)
            failure = std::strerror(errno);
    }
    // Unmounts only what was mounted; MNT_DETACH detaches even if files are still open, and the
    // folder member is removed only after this body has run.
    ~TinyDisk() {
        if (failure.empty()) ::umount2(Path().c_str(), MNT_DETACH);
    }
    // Copying is forbidden so two objects can never unmount the same mount.
    TinyDisk(const TinyDisk&) = delete;
    TinyDisk& operator=(const TinyDisk&) = delete;

    // Why no disk could be mounted; empty when it was.
    const std::string& Failure() const { return failure; }
    std::filesystem::path Path() const { return folder.Path() / "disk"; }

    // Writes a filler file until the disk takes no more.
    void Fill() const {
        // A failing ASSERT here returns only from Fill, not from the test.
        const int fd = ::open((Path() / "filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0);
        const std::string block(1024, 'f');
        // 1 KB blocks until a write returns 0 or -1, then single bytes so no space is left at all.
        while (::write(fd, block.data(), block.size()) > 0) {
        }
        // Whatever still fits, byte by byte.
        while (::write(fd, "f", 1) > 0) {
        }
        ::close(fd);
    }
    // Removing the filler frees the disk for the next save.
    void Free() const { std::filesystem::remove(Path() / "filler"); }

private:
    testing::TempFolder folder;
    std::string failure;
};

// Keeps the game's log lines while it lives.
class LogRecorder {
public:
    LogRecorder() {
        // Clears lines left by earlier recorders and enables debug output of the grelk.game
        // category.
        Lines().clear();
        QLoggingCategory::setFilterRules(QStringLiteral("grelk.game.debug=true"));
        // The lambda captures nothing, so it converts to a plain QtMessageHandler; that is why it
        // writes to the static list rather than to a member.
        previous =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
                Lines().push_back(text.toStdString());
            });
    }
    // Puts back whatever handler was installed before.
    ~LogRecorder() { qInstallMessageHandler(previous); }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    static std::vector<std::string>& Lines() {
        static std::vector<std::string> lines;
        return lines;
    }
    // True if any recorded line contains the words as a substring.
    bool Says(std::string_view words) const {
        for (const std::string& line : Lines())
            if (line.find(words) != std::string::npos) return true;
        return false;
    }

private:
    QtMessageHandler previous = nullptr;
};

TEST(SettingsStoreFullDisk, ASaveOnAFullDiskFailsInWordsAndTheOldTableStaysWhole) {
    TinyDisk disk;
    // No mount, no full disk: the test is skipped rather than failed.
    if (!disk.Failure().empty())
        GTEST_SKIP() << "no file system can be mounted here (" << disk.Failure() << ")";
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromStdString(disk.Path().string()));
    const std::filesystem::path file = disk.Path() / "Grelk!.conf";
    // The game's folder is a separate temporary folder, not the tiny disk.
    testing::TempFolder levels;

    struct Run {
        explicit Run(const std::filesystem::path& folder)
            : game(screen, timer, sounds, random, store, folder) {}
        SettingsStore store;
        testing::RecordingScreen screen;
        testing::FakeTimer timer;
        testing::RecordingSounds sounds;
        testing::ScriptedRandom random;
        Game game;
    };
    {
        Run first(levels.Path());
        testing::SetUp(first.game).TopScore(1, "Ada", 900);
        ASSERT_TRUE(testing::Procedures(first.game).SaveScores());
    }
    const std::string old = FileText(file);
    ASSERT_NE(old.find("[Names]"), std::string::npos);

    // Filled after the first save, so the old file exists; the recorder is made after it, so only
    // lines from the second game count.
    disk.Fill();
    LogRecorder log;
    Run run(levels.Path());
    run.game.Init();
    ASSERT_EQ(run.game.TopScores().at(1).Name, "Ada");
    // Rows 2 to 10 with long names make the new file larger; row 10 gets the score 800 - 10 = 790.
    for (int row = 2; row <= TopScoreRows; ++row)
        testing::SetUp(run.game).TopScore(row, "A much longer name for row " + std::to_string(row),
                                          std::to_string(800 - row));
    EXPECT_FALSE(testing::Procedures(run.game).SaveScores());

    // The old file is whole, the player is told why, the log never says the table was saved.
    EXPECT_EQ(FileText(file), old);
    ASSERT_EQ(run.screen.Messages.size(), 1u);
    EXPECT_NE(run.screen.Messages[0].find("The top-ten table could not be saved"),
              std::string::npos);
    EXPECT_NE(run.screen.Messages[0].find(std::strerror(ENOSPC)), std::string::npos)
        << run.screen.Messages[0];
    EXPECT_FALSE(log.Says("scores saved"));
    EXPECT_TRUE(log.Says("scores not saved"));

    // The table stays in memory, and once there is room the next save writes it.
    testing::Procedures(run.game).LoadScores();
    EXPECT_EQ(run.game.TopScores().at(10).ScoreText(), "790");
    disk.Free();
    // With the filler gone the same table now saves, and a fresh game reads rows 1 and 10.
    ASSERT_TRUE(testing::Procedures(run.game).SaveScores());
    EXPECT_TRUE(log.Says("scores saved"));
    Run next(levels.Path());
    next.game.Init();
    EXPECT_EQ(next.game.TopScores().at(1).Name, "Ada");
    EXPECT_EQ(next.game.TopScores().at(10).Name, "A much longer name for row 10");

    // Nothing of the failed save is left on the disk.
    for (const auto& entry : std::filesystem::directory_iterator(disk.Path()))
        EXPECT_EQ(entry.path().filename(), "Grelk!.conf");
}

} // namespace
} // namespace grelk
