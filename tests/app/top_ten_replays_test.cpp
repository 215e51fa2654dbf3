#include "app/replay_files.h"
#include "app/top_ten_replays.h"
#include "replay/replay_recorder.h"
#include "replay/replay_text.h"
#include "storage/settings_store.h"
#include "tests/support/fakes.h"
#include "tests/support/tiny_disk.h"

#include <QFile>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace grelk {
namespace {

namespace fs = std::filesystem;
using testing::BoxWith;
using testing::Play;
using testing::TempFolder;

QString Text(const fs::path& path) {
    return QString::fromStdString(path.string());
}

// One copy of the game's table: its own store objects over the shared table file and replays
// folder. A game ends as Game ends one: ranked on the table as this copy last read it, its
// replay offered, its row entered and saved (the save joins what the other copy saved).
struct Session {
    Session(const fs::path& tableFile, const fs::path& replays)
        : Settings(Text(tableFile)), Store(Settings, Text(replays)), Table(Store) {
        Table.LoadScores();
    }
    void EndGame(const std::string& name, std::int64_t score) {
        const int rank = Table.Rank(score);
        if (rank == 0) return;
        Replay replay;
        replay.RecordedBy = "test";
        replay.Interval = 100;
        replay.SpeedPosition = 2;
        // Each game its own: the generator stood elsewhere at its start.
        replay.Seed = ++games * 1000U + static_cast<std::uint32_t>(score);
        replay.Name = name;
        replay.Result = {score, 1, 0, GameEnding::GameOver};
        Store.Offer(replay);
        Table.Enter(rank, score);
        Table.SetName(rank, QString::fromStdString(name));
        EXPECT_TRUE(
            Table.SaveScores([this](const QString& text) { Told.push_back(text.toStdString()); }));
    }
    SettingsStore Settings;
    TopTenReplayStore Store;
    ScoreTable Table;
    std::vector<std::string> Told;
    static inline std::uint32_t games = 0;
};

struct TopTenReplays : ::testing::Test {
    std::unique_ptr<Session> NewSession() {
        return std::make_unique<Session>(config.Path() / "Grelk!.conf", Replays());
    }
    fs::path Replays() const { return data.Path() / "replays"; }
    // The replays folder's entries.
    std::set<std::string> Entries() const {
        std::set<std::string> names;
        if (!fs::exists(Replays())) return names;
        for (const auto& entry : fs::directory_iterator(Replays()))
            names.insert(entry.path().filename().string());
        return names;
    }
    // Each row with a score has its own game's replay: its name, its score, a file of its own.
    static void ExpectEachRowHasItsGame(TopTenReplayStore& store, int rows) {
        const RankedReplays ranked = store.Rows();
        std::set<std::string> files;
        for (int rank = 1; rank <= rows; ++rank) {
            const RankedReplay& row = ranked.at(static_cast<std::size_t>(rank));
            ASSERT_FALSE(row.File.empty()) << "rank " << rank << " has no replay";
            EXPECT_TRUE(files.insert(row.File).second) << "two rows share " << row.File;
            const ReplayFileRead read = ReadReplayFile(QString::fromStdString(row.File));
            ASSERT_TRUE(read.Bytes);
            const ReplayRead parsed = ParseReplay(*read.Bytes);
            ASSERT_TRUE(parsed.Replay) << parsed.Error;
            EXPECT_EQ(parsed.Replay->Name, row.Row.Name.toStdString()) << "rank " << rank;
            EXPECT_EQ(parsed.Replay->Result.Score, row.Row.Score) << "rank " << rank;
            EXPECT_EQ(store.ReplayOfRank(rank), QString::fromStdString(row.File));
        }
    }
    TempFolder config;
    TempFolder data;
};

// Two copies of the game save in turn over one table: each row keeps its own game's replay,
// however the other copy moved it, and the game pushed out of the table loses its file.
TEST_F(TopTenReplays, TwoSessionsEachRowKeepsItsOwnReplay) {
    const auto first = NewSession();
    const auto second = NewSession();
    // Ten games from both copies; scores rise, so each enters at the top, until an eleventh
    // pushes the first out. Two equal games of one name (C) keep their own.
    const struct {
        Session* By;
        std::string Name;
        std::int64_t Score;
    } games[] = {
        {first.get(), "Ann", 100},  {second.get(), "Bob", 200},     {first.get(), "C", 300},
        {first.get(), "C", 300},    {second.get(), "Dee Dee", 500}, {first.get(), "Eve", 600},
        {second.get(), "Fay", 700}, {first.get(), "", 800},         {second.get(), "Hal", 900},
        {first.get(), "Ida", 1000},
    };
    for (const auto& game : games)
        game.By->EndGame(game.Name, game.Score);
    ExpectEachRowHasItsGame(first->Store, 10);
    const std::string annFile = first->Store.Rows()[10].File;
    ASSERT_EQ(first->Store.Rows()[10].Row.Name, "Ann");

    first->EndGame("Jo", 50); // ranks nowhere: nothing changes
    second->EndGame("Kit", 1100);
    ExpectEachRowHasItsGame(first->Store, 10);
    ExpectEachRowHasItsGame(second->Store, 10);
    EXPECT_EQ(second->Store.Rows()[1].Row.Name, "Kit");
    EXPECT_FALSE(fs::exists(annFile)) << "the replay of the row pushed out is kept";
    // The two equal games are two replays.
    EXPECT_NE(first->Store.Rows()[8].File, first->Store.Rows()[9].File);
    // Ten replays and the index, nothing else.
    EXPECT_EQ(Entries().size(), 11U);
    EXPECT_TRUE(Entries().contains("top-ten.index"));
    for (const auto* session : {first.get(), second.get()})
        EXPECT_TRUE(session->Told.empty()) << session->Told.front();
    EXPECT_EQ(first->Store.ReplayOfRank(0), std::nullopt);
    EXPECT_EQ(first->Store.ReplayOfRank(11), std::nullopt);
}

void Age(const fs::path& path) {
    const timespec times[2] = {{1000000000, 0}, {1000000000, 0}};
    ::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW);
}

// A damaged or hostile replays folder never stops the save, never links a row to another game,
// and never removes anything but our own files in the folder.
TEST_F(TopTenReplays, AHostileFolderNeverCostsTheTableOrAFileOutside) {
    TempFolder outside;
    const fs::path victim = outside.Path() / "victim";
    const std::string oldId(64, 'e');
    const std::string ours = "top-ten-" + oldId + ".grelk-replay";
    const struct {
        std::string What;
        std::function<void(const fs::path& folder)> Damage;
        // Whether the new index can be written over the damage.
        bool IndexWritten = true;
    } cases[] = {
        {"an index that is a link to a file outside",
         [&](const fs::path& f) { fs::create_symlink(victim, f / "top-ten.index"); }},
        {"an index that is a named pipe",
         [](const fs::path& f) { ASSERT_EQ(::mkfifo((f / "top-ten.index").c_str(), 0600), 0); }},
        {"an index that is a folder",
         [](const fs::path& f) { fs::create_directory(f / "top-ten.index"); }, false},
        {"a huge index",
         [](const fs::path& f) {
             std::ofstream(f / "top-ten.index") << std::string(1 << 20, '\n');
         }},
        {"garbage lines, and an entry whose file is missing",
         [&](const fs::path& f) {
             std::ofstream(f / "top-ten.index")
                 << "grelk-top-ten-replays 1\nrow 1 999 " << oldId << " Zed\n\x01\xff junk\n"
                 << "row 2 1 ../../victim\n";
         }},
        {"a replay file that is a link out, named as ours and linked to a row",
         [&](const fs::path& f) {
             std::ofstream(f / "top-ten.index")
                 << "grelk-top-ten-replays 1\nrow 1 500 " << oldId << " Ann\n";
             fs::create_symlink(victim, f / ours);
             Age(f / ours);
         }},
        {"an old stray link named as ours, and a folder named as ours",
         [&](const fs::path& f) {
             fs::create_symlink(victim, f / ours);
             Age(f / ours);
             fs::create_directory(f / ("top-ten-" + std::string(64, 'd') + ".grelk-replay"));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        fs::remove_all(Replays());
        fs::remove(config.Path() / "Grelk!.conf");
        fs::create_directories(Replays());
        std::ofstream(victim) << "outside";
        // A file of the player's beside the replays, old enough to look like a leftover.
        std::ofstream(Replays() / "notes.txt") << "mine";
        Age(Replays() / "notes.txt");
        c.Damage(Replays());
        const auto session = NewSession();
        // Before the save, nothing links to a game that is not the row's.
        ScoreTable earlier(session->Settings);
        earlier.LoadScores();
        earlier.Enter(1, 500);
        earlier.SetName(1, "Ann");
        ASSERT_TRUE(earlier.SaveScores([](const QString&) {}));
        EXPECT_EQ(session->Store.ReplayOfRank(1), std::nullopt);

        session->EndGame("Ann", 500);
        EXPECT_TRUE(session->Told.empty()) << session->Told.front();
        EXPECT_EQ(session->Table.Rows()[1].Name, "Ann");
        EXPECT_EQ(session->Table.Rows()[2].Name, "Ann");
        std::ifstream kept(victim);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "outside");
        // The new game's row has its replay; the old row of the same name and score only
        // when its file holds its game, which no damage here gives it.
        const RankedReplays rows = session->Store.Rows();
        EXPECT_EQ(rows[1].File.empty(), !c.IndexWritten);
        EXPECT_TRUE(rows[2].File.empty());
        if (c.IndexWritten) {
            EXPECT_FALSE(fs::is_symlink(Replays() / ours)) << "a stray link stays";
        }
        EXPECT_TRUE(fs::exists(Replays() / "notes.txt")) << "a file not ours was removed";
    }
}

// A data folder that cannot be written loses the replays only: the table's save still works
// and is reported as before.
TEST_F(TopTenReplays, AReadOnlyDataFolderLosesOnlyTheReplays) {
    testing::TinyDisk disk;
    if (!disk.Failure().empty()) {
        if (testing::TinyDisk::Required()) FAIL() << disk.Failure();
        GTEST_SKIP() << "no file system can be mounted here (" << disk.Failure() << ")";
    }
    const fs::path replays = disk.Path() / "replays";
    fs::create_directories(replays);
    ASSERT_EQ(::mount(nullptr, disk.Path().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0)
        << std::strerror(errno);
    Session session(config.Path() / "Grelk!.conf", replays);
    session.EndGame("Ann", 500);
    EXPECT_TRUE(session.Told.empty()) << session.Told.front();
    SettingsStore fresh(Text(config.Path() / "Grelk!.conf"));
    ScoreTable stored(fresh);
    stored.LoadScores();
    EXPECT_EQ(stored.Rows()[1], (ScoreRow{"Ann", 500}));
    EXPECT_EQ(session.Store.ReplayOfRank(1), std::nullopt);
    EXPECT_TRUE(fs::is_empty(replays));
}

// Other code finds a row's replay in the player's own table and folder.
TEST(TopTenReplayOffer, ThePlayersOwnRowsFindTheirReplays) {
    TempFolder config;
    TempFolder data;
    qputenv("XDG_CONFIG_HOME", config.Path().string().c_str());
    qputenv("XDG_DATA_HOME", data.Path().string().c_str());
    EXPECT_EQ(TopTenReplaysFolder(), Text(data.Path() / "grelk/replays"));
    Session session(SettingsStore().FileName().toStdString(), TopTenReplaysFolder().toStdString());
    session.EndGame("Ann", 500);
    const std::optional<QString> file = TopScoreReplayFile(1);
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->startsWith(TopTenReplaysFolder() + "/top-ten-"));
    EXPECT_EQ(TopScoreReplayFile(2), std::nullopt);
}

// The game hands its replay over before its row is saved: whole, with the name typed and how
// the game ends, while the recording is still open (Ended comes after the save).
TEST(TopTenReplayOffer, TheGameOffersItsReplayBeforeTheSave) {
    testing::GameRig rig;
    rig.Folder.Write("01.lev", BoxWith('#', 10));
    ReplayRecorder recorder;
    std::vector<Replay> offered;
    int storeWritesAtOffer = -1;
    recorder.OnEnteringTable([&](const Replay& replay) {
        offered.push_back(replay);
        storeWritesAtOffer = rig.Store.Writes;
        EXPECT_TRUE(recorder.InProgress());
    });
    rig.TheGame.SetRecorder(&recorder);
    rig.Screen.NamesToType.push_back("Ann");
    rig.TheGame.NewGame();
    Play(rig.TheGame, "S . . S . . S . . S . . S . .");
    ASSERT_EQ(rig.TheGame.Phase(), GamePhase::Over);
    ASSERT_EQ(offered.size(), 1U);
    EXPECT_EQ(storeWritesAtOffer, 0);
    EXPECT_GT(rig.Store.Writes, 0);
    EXPECT_EQ(offered[0].Name, "Ann");
    EXPECT_EQ(offered[0].Result, (GameResult{0, 1, 0, GameEnding::GameOver}));
    // The replay kept at the end is the one offered.
    EXPECT_EQ(recorder.Replay(), offered[0]);
}

} // namespace
} // namespace grelk
