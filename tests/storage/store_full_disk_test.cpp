/*
 * Checks that saving the top-score table onto a full, tiny file system fails without touching the
 * existing file, shows the player the system's reason and logs the failure. A first Run writes a
 * table holding Ada. The disk is then filled, and a second Run loads that table, adds longer rows
 * and tries to save. After the disk is freed, the same Run saves again and a third Run reads the
 * result back. LogRecorder captures the game's Qt log lines throughout the second half.
 */
#include "common/log.h"
#include "storage/settings_store.h"
#include "tests/support/fakes.h"
#include "tests/support/position.h"
#include "tests/support/procedures.h"
#include "tests/support/tiny_disk.h"

#include <QLoggingCategory>
#include <QSettings>
#include <QString>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace grelk {
namespace {

// Reads the file as raw bytes, so a comparison catches any change at all; a file that cannot be
// opened gives an empty text.
std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Keeps the game's log lines while it lives.
class LogRecorder {
public:
    // The handler must be a lambda without captures to convert to a plain QtMessageHandler, so
    // lines go to the shared static list. The list is emptied here so an earlier recorder's lines
    // cannot match, and the filter rule lets the grelk.game debug lines through.
    LogRecorder() {
        Lines().clear();
        QLoggingCategory::setFilterRules(QStringLiteral("grelk.game.debug=true"));
        previous =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
                Lines().push_back(text.toStdString());
            });
    }
    ~LogRecorder() { qInstallMessageHandler(previous); }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    // One list shared by every recorder, reached from the capture-free handler.
    static std::vector<std::string>& Lines() {
        static std::vector<std::string> lines;
        return lines;
    }
    bool Says(std::string_view words) const {
        for (const std::string& line : Lines())
            if (line.find(words) != std::string::npos) return true;
        return false;
    }

private:
    QtMessageHandler previous = nullptr;
};

TEST(SettingsStoreFullDisk, ASaveOnAFullDiskFailsInWordsAndTheOldTableStaysWhole) {
    testing::TinyDisk disk;
    // Skipping is allowed only when TinyDisk does not require a disk; otherwise the failure to
    // mount fails the test.
    if (!disk.Failure().empty()) {
        ASSERT_FALSE(testing::TinyDisk::Required()) << "no disk mounted: " << disk.Failure();
        GTEST_SKIP() << "no file system can be mounted here (" << disk.Failure() << ")";
    }
    ::setenv("XDG_CONFIG_HOME", disk.Path().c_str(), 1);
    const std::filesystem::path file = disk.Path() / "Grelk!.conf";
    testing::TempFolder levels;

    // Members are built in declaration order, so the store and fakes exist before Game takes
    // references to them.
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
        // The scope ends this Run before the file is read, so the first save is complete on disk.
        Run first(levels.Path());
        testing::SetUp(first.game).TopScore(1, "Ada", 900);
        ASSERT_TRUE(testing::Procedures(first.game).SaveScores());
    }
    const std::string old = FileText(file);
    ASSERT_NE(old.find("[Names]"), std::string::npos);

    disk.Fill();
    LogRecorder log;
    Run run(levels.Path());
    run.game.Init();
    ASSERT_EQ(run.game.TopScores().at(1).Name, "Ada");
    // Rows 2 and up get long names, so the new table needs more room than the old file; row 10
    // gets score 800 − 10 = 790, which is checked below.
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
    ASSERT_TRUE(testing::Procedures(run.game).SaveScores());
    EXPECT_TRUE(log.Says("scores saved"));
    // A fresh Run reads only from the file, so it proves that both the old row 1 and the new row
    // 10 reached the disk.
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
