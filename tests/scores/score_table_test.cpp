#include "scores/score_codec.h"
#include "tests/support/fakes.h"
#include "tests/support/position.h"
#include "tests/support/procedures.h"

#include <gtest/gtest.h>

#include <string>

namespace grelk {
namespace {

using testing::GameRig;

std::string Key(int row) {
    return " " + std::to_string(row);
}

const ScoreRow& Row(const Game& game, int row) {
    return game.TopScores().at(static_cast<std::size_t>(row));
}

TEST(LoadScores, AnEmptyStoreEmptiesEveryField) {
    GameRig rig;
    for (int row = 1; row <= TopScoreRows; ++row)
        testing::SetUp(rig.TheGame).TopScore(row, "stale", 99);
    testing::Procedures(rig.TheGame).LoadScores();
    for (int row = 1; row <= TopScoreRows; ++row) {
        EXPECT_EQ(Row(rig.TheGame, row).Name, "") << row;
        EXPECT_EQ(Row(rig.TheGame, row).ScoreText(), "") << row;
    }
    EXPECT_EQ(rig.Store.Writes, 0);
}

TEST(LoadScores, ReadsEachRowUnderItsSpacedKey) {
    GameRig rig;
    auto& values = rig.Store.Values;
    values[{"Names", " 1"}] = "Ada";
    values[{"Scores", " 1"}] = "bMnEg"; // 1234 with its check digit, scrambled
    values[{"Names", " 2"}] = "Second";
    values[{"Scores", " 2"}] = StoredScoreText(5);
    // A damaged score loads empty, its name still loads.
    values[{"Names", " 3"}] = "Damaged";
    values[{"Scores", " 3"}] = "12346";
    values[{"Names", " 10"}] = "Tenth";
    // The bare digits are another key and never read.
    values[{"Names", "4"}] = "Bare";
    values[{"Scores", "4"}] = StoredScoreText(50);

    testing::Procedures(rig.TheGame).LoadScores();
    EXPECT_EQ(Row(rig.TheGame, 1).Name, "Ada");
    EXPECT_EQ(Row(rig.TheGame, 1).ScoreText(), "1234");
    EXPECT_EQ(Row(rig.TheGame, 2).Name, "Second");
    EXPECT_EQ(Row(rig.TheGame, 2).ScoreText(), "5");
    EXPECT_EQ(Row(rig.TheGame, 3).Name, "Damaged");
    EXPECT_EQ(Row(rig.TheGame, 3).ScoreText(), "");
    EXPECT_EQ(Row(rig.TheGame, 4).Name, "");
    EXPECT_EQ(Row(rig.TheGame, 4).ScoreText(), "");
    EXPECT_EQ(Row(rig.TheGame, 10).Name, "Tenth");
    EXPECT_EQ(Row(rig.TheGame, 10).ScoreText(), "");
}

TEST(SaveScores, WritesAllTwentyValuesEmptyRowsIncluded) {
    GameRig rig;
    testing::SetUp(rig.TheGame).TopScore(2, "Bo", 7);
    testing::Procedures(rig.TheGame).SaveScores();

    // One write, never one per value: a kill part-way must not leave a mix of two tables.
    EXPECT_EQ(rig.Store.Writes, 1);
    for (int row = 1; row <= TopScoreRows; ++row) {
        SCOPED_TRACE(row);
        ASSERT_TRUE(rig.Store.Values.count({"Names", Key(row)}));
        ASSERT_TRUE(rig.Store.Values.count({"Scores", Key(row)}));
        if (row == 2) continue;
        EXPECT_EQ(rig.Store.Values.at({"Names", Key(row)}), "");
        // An empty score is saved as the score 0: one character.
        EXPECT_EQ(rig.Store.Values.at({"Scores", Key(row)}), StoredScoreText(0));
    }
    EXPECT_EQ(rig.Store.Values.at({"Names", " 2"}), "Bo");
    EXPECT_EQ(rig.Store.Values.at({"Scores", " 2"}), "hT");
}

TEST(SaveScores, ThenLoadScoresGivesBackNamesAndWholeScores) {
    const struct {
        const char* name;
        std::optional<std::int64_t> score;
        const char* loaded;
    } rows[] = {
        // In ranking order, as loading puts them.
        {"Huge", 99999999999, ""}, // filled in below: the largest storable score
        {"Ada Lovelace", 123456, "123456"},
        {"Three hundred", 300, "300"},
        {"Forty-two", 42, "42"},
        {"Twenty characters!!!", 10, "10"},
        {"", 7, "7"},
        {"  spaced  name  ", 7, "7"},
        {"Grüße, \"quoted\"; semi", 1, "1"},
        // A game's 0 is stored, and loads as an empty field.
        {"Zero", 0, ""},
        {"Empty", std::nullopt, ""},
    };
    GameRig rig;
    for (int row = 1; row <= TopScoreRows; ++row)
        testing::SetUp(rig.TheGame).TopScore(row, rows[row - 1].name, rows[row - 1].score);
    // Several saves must not change anything, in particular not empty rows.
    testing::Procedures(rig.TheGame).SaveScores();
    testing::Procedures(rig.TheGame).LoadScores();
    testing::Procedures(rig.TheGame).SaveScores();
    testing::Procedures(rig.TheGame).LoadScores();

    for (int row = 1; row <= TopScoreRows; ++row) {
        SCOPED_TRACE(row);
        const std::string expected =
            row == 1 ? std::to_string(MaxStoredScore) : rows[row - 1].loaded;
        EXPECT_EQ(Row(rig.TheGame, row).Name.toStdString(), rows[row - 1].name);
        EXPECT_EQ(Row(rig.TheGame, row).ScoreText().toStdString(), expected);
    }
}

TEST(LoadScores, RowsOutOfOrderArePutInOrderKeepingEveryEntryAsStored) {
    GameRig rig;
    auto& values = rig.Store.Values;
    const auto put = [&](int row, const std::string& name, const std::string& stored) {
        values[{"Names", Key(row)}] = name;
        values[{"Scores", Key(row)}] = stored;
    };
    put(1, "Kim", "12346"); // damaged: reads as no score
    put(2, "Bob", StoredScoreText(300));
    put(3, "Zed", StoredScoreText(0));
    put(4, "Ann", StoredScoreText(900));
    put(5, "Cat", StoredScoreText(300));
    // A hand-made form with leading zeros: the score it holds, shown as the game writes it.
    put(6, "Lead", ScrambleScore("00427"));
    testing::Procedures(rig.TheGame).LoadScores();

    const std::vector<std::pair<QString, QString>> expected = {
        {"Ann", "900"}, {"Bob", "300"}, {"Cat", "300"}, {"Lead", "42"}, {"Kim", ""},
        {"Zed", ""},    {"", ""},       {"", ""},       {"", ""},       {"", ""},
    };
    for (int row = 1; row <= TopScoreRows; ++row) {
        EXPECT_EQ(Row(rig.TheGame, row).Name, expected[row - 1].first) << row;
        EXPECT_EQ(Row(rig.TheGame, row).ScoreText(), expected[row - 1].second) << row;
    }
}

TEST(SaveScores, AFailedSaveIsToldAndItsTableKeptUntilASaveWorks) {
    GameRig rig;
    testing::SetUp(rig.TheGame).TopScore(1, "Ada", 500);
    rig.Store.WriteFailure = "/home/ada/.config/Grelk!.conf could not be written (Disk full)";
    EXPECT_FALSE(testing::Procedures(rig.TheGame).SaveScores());
    ASSERT_EQ(rig.Screen.Messages.size(), 1u);
    EXPECT_NE(rig.Screen.Messages[0].find("The top-ten table could not be saved"),
              std::string::npos);
    EXPECT_NE(rig.Screen.Messages[0].find("could not be written (Disk full)"), std::string::npos);
    EXPECT_TRUE(rig.Store.Values.empty());

    // Every death reloads the table; the unsaved one must survive that.
    testing::Procedures(rig.TheGame).LoadScores();
    EXPECT_EQ(Row(rig.TheGame, 1).Name, "Ada");

    // Each save is judged on its own: once the store takes writes again, the table is saved.
    rig.Store.WriteFailure.clear();
    EXPECT_TRUE(testing::Procedures(rig.TheGame).SaveScores());
    EXPECT_EQ(rig.Store.Values.at({"Names", " 1"}), "Ada");
    EXPECT_EQ(rig.Screen.Messages.size(), 1u);
    // Saved, the store is the table again.
    rig.Store.Values[{"Names", " 1"}] = "Changed";
    testing::Procedures(rig.TheGame).LoadScores();
    EXPECT_EQ(Row(rig.TheGame, 1).Name, "Changed");
}

TEST(SaveScores, ADamagedStoreIsCopiedAsideOnceBeforeItIsOverwritten) {
    const struct {
        const char* what;
        std::string fault;     // what the store reports
        std::string badScore;  // a stored score text in row 2
        const char* toldFault; // what the player is told is wrong
    } cases[] = {
        {"unparsable file", "line 3 is not a setting (no '=')", "", "line 3 is not a setting"},
        {"unreadable row", "", "12346", "the score of row 2 cannot be read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameRig rig;
        rig.Store.Values[{"Names", " 1"}] = "Ada";
        rig.Store.Values[{"Scores", " 1"}] = StoredScoreText(500);
        if (!c.badScore.empty()) rig.Store.Values[{"Scores", " 2"}] = c.badScore;
        const auto original = rig.Store.Values;
        rig.Store.Fault = c.fault;
        testing::Procedures(rig.TheGame).LoadScores();
        rig.Store.Calls.clear();

        // The first save after a failed write still must not copy twice.
        rig.Store.WriteFailure = "no room";
        EXPECT_FALSE(testing::Procedures(rig.TheGame).SaveScores());
        rig.Store.WriteFailure.clear();
        EXPECT_TRUE(testing::Procedures(rig.TheGame).SaveScores());
        EXPECT_EQ(rig.Store.Calls, (std::vector<std::string>{"copy", "write", "write"}));
        ASSERT_EQ(rig.Store.Copies.size(), 1u);
        EXPECT_EQ(rig.Store.Copies[0], original);
        ASSERT_EQ(rig.Screen.Messages.size(), 2u);
        EXPECT_NE(rig.Screen.Messages[0].find(c.toldFault), std::string::npos);
        EXPECT_NE(rig.Screen.Messages[0].find("memory copy 1"), std::string::npos);

        // The store is whole now: later saves keep no copies and tell nothing.
        rig.Store.Fault.clear();
        testing::Procedures(rig.TheGame).LoadScores();
        EXPECT_TRUE(testing::Procedures(rig.TheGame).SaveScores());
        EXPECT_EQ(rig.Store.Copies.size(), 1u);
        EXPECT_EQ(rig.Screen.Messages.size(), 2u);
    }
}

TEST(SaveScores, WithoutACopyOfADamagedStoreNothingIsOverwritten) {
    GameRig rig;
    rig.Store.Values[{"Names", " 1"}] = "Ada";
    rig.Store.Fault = "line 1 opens a section without closing it";
    testing::Procedures(rig.TheGame).LoadScores();
    rig.Store.CopyFailure = "Permission denied";
    const auto before = rig.Store.Values;
    EXPECT_FALSE(testing::Procedures(rig.TheGame).SaveScores());
    EXPECT_EQ(rig.Store.Writes, 0);
    EXPECT_EQ(rig.Store.Values, before);
    ASSERT_EQ(rig.Screen.Messages.size(), 1u);
    EXPECT_NE(rig.Screen.Messages[0].find("could not be saved"), std::string::npos);
    EXPECT_NE(rig.Screen.Messages[0].find("Permission denied"), std::string::npos);
}

// A store that is there but cannot be read for a moment (as opposed to one that reads but is
// damaged) says nothing of the rows: the table read before stays, the player is told once, and
// no copy is kept of a file that may be whole.
TEST(LoadScores, AReadThatFailsKeepsTheTableReadBefore) {
    GameRig rig;
    Game& game = rig.TheGame;
    rig.Store.Values[{"Names", " 1"}] = "Ada";
    rig.Store.Values[{"Scores", " 1"}] = StoredScoreText(500);
    rig.Store.Values[{"Names", " 2"}] = "Bob";
    rig.Store.Values[{"Scores", " 2"}] = StoredScoreText(300);
    rig.Store.Values[{"Player", "LastName"}] = "Ada";
    testing::Procedures(game).LoadScores();
    rig.Store.ReadFailure = "it could not be read (Input/output error)";

    // Two games end while the store cannot be read; each crash reloads the table.
    const struct {
        std::int64_t score;
        const char* name;
    } games[] = {{400, "Cy"}, {350, "Di"}};
    for (const auto& g : games) {
        rig.Screen.NamesToType = {g.name};
        testing::SetUp(game).Playing().Lives(1).Score(g.score);
        testing::Procedures(game).Died();
    }

    EXPECT_EQ(Row(game, 1).Name, "Ada");
    EXPECT_EQ(Row(game, 2).Name, "Cy");
    EXPECT_EQ(Row(game, 3).Name, "Di");
    EXPECT_EQ(Row(game, 4).Name, "Bob");
    EXPECT_EQ(rig.Store.Values.at({"Names", " 1"}), "Ada");
    EXPECT_EQ(rig.Store.Values.at({"Names", " 4"}), "Bob");
    EXPECT_EQ(rig.Store.Values.at({"Scores", " 4"}), StoredScoreText(300));
    EXPECT_TRUE(rig.Store.Copies.empty());
    ASSERT_EQ(rig.Screen.Messages.size(), 1u) << "told once";
    EXPECT_NE(rig.Screen.Messages[0].find("Input/output error"), std::string::npos);
}

// A table that never read the store (every read failed since the start) lacks the stored rows:
// it is never saved over them. Once the store reads again, its entries join the stored rows.
TEST(SaveScores, ATableBuiltFromAFailedReadIsNeverWrittenOverTheStore) {
    GameRig rig;
    rig.Store.Values[{"Names", " 1"}] = "Ada";
    rig.Store.Values[{"Scores", " 1"}] = StoredScoreText(500);
    rig.Store.Values[{"Names", " 2"}] = "Bob";
    rig.Store.Values[{"Scores", " 2"}] = StoredScoreText(300);
    rig.Store.ReadFailure = "it could not be read (Permission denied)";
    Game game{rig.Screen, rig.Timer, rig.Sound, rig.Rand, rig.Store, rig.Folder.Path()};
    game.Init();
    const auto stored = rig.Store.Values;

    for (const char* name : {"Cy", "Di"}) {
        rig.Screen.NamesToType = {name};
        testing::SetUp(game).Playing().Lives(1).Score(400);
        testing::Procedures(game).Died();
    }
    EXPECT_EQ(rig.Store.Values, stored);
    EXPECT_EQ(rig.Store.Writes, 0);
    EXPECT_TRUE(rig.Store.Copies.empty());
    ASSERT_EQ(rig.Screen.Messages.size(), 1u) << "told once";
    EXPECT_NE(rig.Screen.Messages[0].find("could not be saved"), std::string::npos);
    EXPECT_NE(rig.Screen.Messages[0].find("Permission denied"), std::string::npos);

    // Readable again: the next crash's reload takes the stored rows in, the new entries kept.
    rig.Store.ReadFailure.clear();
    rig.Screen.NamesToType = {"Ed"};
    testing::SetUp(game).Playing().Lives(1).Score(100);
    testing::Procedures(game).Died();
    const std::vector<std::pair<std::string, int>> expected = {
        {"Ada", 500}, {"Di", 400}, {"Cy", 400}, {"Bob", 300}, {"Ed", 100}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        EXPECT_EQ(rig.Store.Values.at({"Names", Key(row)}), expected[i].first) << row;
        EXPECT_EQ(rig.Store.Values.at({"Scores", Key(row)}), StoredScoreText(expected[i].second))
            << row;
    }
    EXPECT_EQ(rig.Store.Values.at({"Player", "LastName"}), "Ed");
}

// Two copies of the game share one store: each read the table before the other saved. A save
// rereads what is stored under the store's hold and enters its own rows there, so neither
// copy's entry is lost; the name typed last is the saver's.
TEST(SaveScores, TwoCopiesSharingAStoreKeepEachOthersEntries) {
    GameRig rig;
    rig.Store.Values[{"Names", " 1"}] = "Ada";
    rig.Store.Values[{"Scores", " 1"}] = StoredScoreText(500);
    Game& first = rig.TheGame;
    testing::RecordingScreen otherScreen;
    Game second{otherScreen, rig.Timer, rig.Sound, rig.Rand, rig.Store, rig.Folder.Path()};
    second.Init();
    testing::Procedures(first).LoadScores();

    rig.Screen.NamesToType = {"Ann"};
    testing::SetUp(first).Playing().Lives(0).Score(200);
    testing::Procedures(first).GameOver();
    otherScreen.NamesToType = {"Ben"};
    testing::SetUp(second).Playing().Lives(0).Score(300);
    testing::Procedures(second).GameOver();

    const std::vector<std::pair<std::string, int>> expected = {
        {"Ada", 500}, {"Ben", 300}, {"Ann", 200}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        EXPECT_EQ(rig.Store.Values.at({"Names", Key(row)}), expected[i].first) << row;
        EXPECT_EQ(rig.Store.Values.at({"Scores", Key(row)}), StoredScoreText(expected[i].second))
            << row;
    }
    EXPECT_EQ(rig.Store.Values.at({"Names", Key(4)}), "");
    EXPECT_EQ(rig.Store.Values.at({"Player", "LastName"}), "Ben");
    // The second copy shows what it saved.
    EXPECT_EQ(Row(second, 3).Name, "Ann");
    // Each save read the store and wrote it under one hold.
    EXPECT_EQ(rig.Store.Holds, 2);
    EXPECT_EQ(rig.Store.HeldCalls, 4);
    EXPECT_TRUE(rig.Screen.Messages.empty());
    EXPECT_TRUE(otherScreen.Messages.empty());
}

// The table on its own, over a store in memory: what it must tell comes back through the
// callback, which notes it among the store's calls so their order shows.
struct TableAlone {
    TableAlone() {
        put(1, "Ann", StoredScoreText(900));
        put(2, "Bob", StoredScoreText(300));
        put(3, "Cat", StoredScoreText(300));
        put(4, "Zed", StoredScoreText(0));
    }
    void put(int row, const std::string& name, const std::string& stored) {
        store.Values[{"Names", Key(row)}] = name;
        store.Values[{"Scores", Key(row)}] = stored;
    }
    bool Save() {
        return table.SaveScores([this](const QString& text) {
            store.Calls.emplace_back("tell");
            told.push_back(text.toStdString());
        });
    }
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (int row = 1; row <= TopScoreRows; ++row)
            shown.push_back((table.Rows()[static_cast<std::size_t>(row)].Name + ' ' +
                             table.Rows()[static_cast<std::size_t>(row)].ScoreText())
                                .toStdString());
        return shown;
    }
    testing::MemoryScoreStore store;
    ScoreTable table{store};
    std::vector<std::string> told;
};

TEST(ScoreTableAlone, RanksAScoreAboveTheEntriesItEqualsAnEmptyRowCountingAsZero) {
    TableAlone rig;
    rig.table.LoadScores();
    const struct {
        std::int64_t score;
        int rank;
    } cases[] = {{901, 1}, {900, 1}, {301, 2}, {300, 2}, {299, 4}, {0, 4}};
    for (const auto& c : cases)
        EXPECT_EQ(rig.table.Rank(c.score), c.rank) << c.score;
    for (int row = 4; row <= TopScoreRows; ++row)
        rig.put(row, "Full", StoredScoreText(10));
    rig.table.LoadScores();
    EXPECT_EQ(rig.table.Rank(10), 4);
    EXPECT_EQ(rig.table.Rank(0), 0) << "a full table takes no 0";
}

TEST(ScoreTableAlone, AnEnteredZeroShowsAsZeroAndLoadsBackAsAnEmptyField) {
    TableAlone rig;
    rig.table.LoadScores();
    ASSERT_EQ(rig.table.Rank(0), 4);
    rig.table.Enter(4, 0);
    rig.table.SetName(4, "Dee");
    EXPECT_EQ(rig.Shown(), (std::vector<std::string>{"Ann 900", "Bob 300", "Cat 300", "Dee 0",
                                                     "Zed ", " ", " ", " ", " ", " "}));
    ASSERT_TRUE(rig.Save());
    EXPECT_TRUE(rig.told.empty());
    EXPECT_EQ(rig.store.Values.at({"Scores", Key(4)}), StoredScoreText(0));
    EXPECT_EQ(rig.store.Values.at({"Scores", Key(6)}), StoredScoreText(0)) << "empty rows too";

    ScoreTable again(rig.store);
    again.LoadScores();
    EXPECT_EQ(again.Rows()[4].Name, "Dee");
    EXPECT_EQ(again.Rows()[4].ScoreText(), "");
    EXPECT_EQ(again.Rows()[3].ScoreText(), "300");
}

TEST(ScoreTableAlone, ADamagedStoreIsCopiedAsideAndToldBeforeTheWrite) {
    TableAlone rig;
    rig.store.Fault = "line 9 is not UTF-8 text";
    rig.table.LoadScores();
    rig.table.Enter(1, 1000);
    ASSERT_TRUE(rig.Save());
    EXPECT_EQ(rig.store.Calls, (std::vector<std::string>{"read", "read", "copy", "tell", "write"}));
    EXPECT_EQ(rig.told,
              (std::vector<std::string>{
                  "The file of the top-ten table could not be read whole: line 9 is "
                  "not UTF-8 text.\n\nA copy of it as it was is kept at\nmemory copy 1"}));
    EXPECT_EQ(rig.store.Values.at({"Scores", Key(1)}), StoredScoreText(1000));
}

TEST(ScoreTableAlone, AFailedSaveIsToldInWordsAndItsTableOutlivesLoadsUntilASaveWorks) {
    TableAlone rig;
    rig.table.LoadScores();
    rig.table.Enter(1, 1000);
    rig.table.SetName(1, "Eve");
    rig.store.WriteFailure = "disk full";
    EXPECT_FALSE(rig.Save());
    EXPECT_EQ(rig.told, (std::vector<std::string>{
                            "The top-ten table could not be saved.\n\nDisk full.\n\nThe game "
                            "keeps the table and tries again at the next save."}));
    // Another copy of the game saves meanwhile; a load keeps the table that waits for a save.
    const std::vector<std::string> unsaved = rig.Shown();
    rig.put(4, "Other", StoredScoreText(50));
    rig.table.LoadScores();
    EXPECT_EQ(rig.Shown(), unsaved);

    rig.store.WriteFailure.clear();
    EXPECT_TRUE(rig.Save());
    EXPECT_EQ(rig.told.size(), 1u);
    EXPECT_EQ(rig.Shown(), (std::vector<std::string>{"Eve 1000", "Ann 900", "Bob 300", "Cat 300",
                                                     "Other 50", " ", " ", " ", " ", " "}));
    EXPECT_EQ(rig.store.Values.at({"Names", Key(1)}), "Eve");
    EXPECT_EQ(rig.store.Values.at({"Scores", Key(1)}), StoredScoreText(1000));
    EXPECT_EQ(rig.store.Values.at({"Names", Key(5)}), "Other");
}

} // namespace
} // namespace grelk
