/*
 * Tests the Export Replay command on a game assembly built over a temporary level folder. The
 * fixture points the user data folder at a temporary one and swaps the command's file picker and
 * message hook for lambdas, so a test sets `picked` and reads back `told`. Export runs either
 * through the menu entry, found by its text, or by calling Export directly. What it writes is the
 * replay kept by KeepLastGameReplay, compared byte for byte with ReplayText.
 */
#include "app/game_assembly.h"
#include "app/replay_commands.h"
#include "app/replay_files.h"
#include "replay/replay_text.h"
#include "tests/support/fakes.h"
#include "ui/further_commands.h"

#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace grelk {
namespace {

QString Text(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

struct ReplayCommandsTest : ::testing::Test {
    ReplayCommandsTest() {
        // Set before any replay is kept, so the last game's replay is written and read under this
        // test's temporary folder rather than the user's.
        qputenv("XDG_DATA_HOME", data.Path().string().c_str());
        folder.Write("01.lev", testing::OpenLevelText());
        // An empty `picked` plays the part of a cancelled file dialog.
        commands.PickFile = [this](QWidget*, const QString&) { return picked; };
        commands.Tell = [this](QWidget*, const QString& text) { told << text; };
    }
    // Matched on the exact menu text; nullptr when no entry has it, which the first test asserts
    // against.
    QAction* Entry() {
        for (QAction* action : assembly.Window().Commands().Menu()->actions())
            if (action->text() == QStringLiteral("Export Replay…")) return action;
        return nullptr;
    }

    testing::TempFolder data;
    testing::TempFolder folder;
    testing::TempFolder out;
    testing::RecordingSounds sounds;
    testing::ScriptedRandom random;
    testing::MemoryScoreStore store;
    // Members are built in declaration order, so the assembly must follow the fakes and folder it
    // takes, and `commands` must follow the assembly.
    GameAssembly assembly{sounds, random, store, folder.Path()};
    ReplayCommands commands{assembly, nullptr};
    QString picked;
    QStringList told;
};

TEST_F(ReplayCommandsTest, TheLastGamesReplayIsExportedWhereThePlayerChooses) {
    ASSERT_NE(Entry(), nullptr);
    Replay replay;
    replay.RecordedBy = "1";
    replay.SpeedPosition = 2;
    KeepLastGameReplay(replay);
    // The suffix is added when the name lacks it.
    picked = Text(out.Path() / "mine");
    Entry()->trigger();
    EXPECT_TRUE(told.isEmpty()) << told.join('\n').toStdString();
    const ReplayFileRead copy = ReadReplayFile(Text(out.Path() / "mine.grelk-replay"));
    ASSERT_TRUE(copy.Bytes);
    EXPECT_EQ(*copy.Bytes, ReplayText(replay));
}

TEST_F(ReplayCommandsTest, WithNoReplayOrNoPlaceToWriteThePlayerIsTold) {
    picked = Text(out.Path() / "x.grelk-replay");
    commands.Export();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].startsWith("There is no replay to export yet")) << told[0].toStdString();
    EXPECT_FALSE(std::filesystem::exists(out.Path() / "x.grelk-replay"));

    // Any kept replay, even an empty one, gets past the "no replay" check; the failure now comes
    // from the parent "file", which is a regular file.
    KeepLastGameReplay(Replay{});
    out.Write("file", "kept");
    picked = Text(out.Path() / "file" / "x.grelk-replay");
    commands.Export();
    ASSERT_EQ(told.size(), 2);
    EXPECT_TRUE(told[1].startsWith("The replay was not exported.")) << told[1].toStdString();
    // Cancelled: nothing is said and nothing written.
    picked.clear();
    commands.Export();
    EXPECT_EQ(told.size(), 2);
}

} // namespace
} // namespace grelk
