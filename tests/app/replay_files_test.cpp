/*
 * Tests the replay files on disk. KeepLastGameReplay writes under XDG_DATA_HOME at
 * grelk/replays/last.grelk-replay, and that file reads back and parses to an equal Replay.
 * ReadReplayFile refuses a missing file, a folder, a named pipe and an oversized file, each with
 * its own sentence and no bytes. WriteReplayFile returns words on failure and leaves what was
 * there.
 */
#include "app/replay_files.h"
#include "replay/replay_text.h"
#include "tests/support/fakes.h"

#include <QDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace grelk {
namespace {

QString Text(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

// The last game's replay lands where the README says, whole, and reads back the same.
TEST(ReplayFiles, TheLastGameIsKeptAndReadsBack) {
    testing::TempFolder data;
    // LastGameReplayPath is checked against this folder, so it must be set before the replay is
    // kept.
    qputenv("XDG_DATA_HOME", data.Path().string().c_str());
    Replay replay;
    replay.RecordedBy = "1";
    replay.SpeedPosition = 2;
    replay.Result = {40, 1, 0, GameEnding::GameOver};
    replay.Name = "Ann";
    KeepLastGameReplay(replay);
    EXPECT_EQ(LastGameReplayPath(), Text(data.Path() / "grelk/replays/last.grelk-replay"));
    const ReplayFileRead read = ReadReplayFile(LastGameReplayPath());
    ASSERT_TRUE(read.Bytes) << read.Error.toStdString();
    const ReplayRead parsed = ParseReplay(*read.Bytes);
    ASSERT_TRUE(parsed.Replay) << parsed.Error;
    EXPECT_EQ(*parsed.Replay, replay);
}

TEST(ReplayFiles, WhatIsNotAReplayFileIsRefusedInWords) {
    testing::TempFolder folder;
    // One byte over MaxReplayBytes is the smallest size that must be refused as too large.
    folder.Write("big.grelk-replay", std::string(MaxReplayBytes + 1, 'x'));
    ASSERT_EQ(::mkfifo((folder.Path() / "pipe").c_str(), 0600), 0);
    const struct {
        std::string Name;
        QString Error;
    } cases[] = {
        {"missing", "there is no such file."},
        {".", "it is a folder, not a replay."},
        {"pipe", "it is a named pipe, not a file."},
        {"big.grelk-replay", "it is larger than a replay can be."},
    };
    for (const auto& c : cases) {
        const ReplayFileRead read = ReadReplayFile(Text(folder.Path() / c.Name));
        EXPECT_FALSE(read.Bytes) << c.Name;
        EXPECT_EQ(read.Error, c.Error) << c.Name;
    }
    // A write that cannot be made leaves what was there and says so.
    folder.Write("file", "kept");
    // The parent "file" is a regular file, so the write fails with the system's "Not a directory",
    // and the returned message carries that text.
    const QString why = WriteReplayFile(Text(folder.Path() / "file" / "x.grelk-replay"), "new");
    EXPECT_TRUE(why.contains("cannot be written") && why.contains("Not a directory"))
        << why.toStdString();
    EXPECT_EQ(ReadReplayFile(Text(folder.Path() / "file")).Bytes,
              std::optional<std::string>("kept"));
}

} // namespace
} // namespace grelk
