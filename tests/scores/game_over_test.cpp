/*
 * Tests what happens to the top-ten table when a game ends. The fixture builds a Game over fakes
 * and puts it in play on its last life. StoreTable saves rows through the game's own save and then
 * zeroes the write count, so each test counts only what the game over writes. EndWithScore sets
 * the score and calls Died, which stops the game, ranks the score and asks for a name through the
 * screen. Table reads the rows in memory, while StoredTable first reloads them from the store.
 */
#include "scores/score_codec.h"
#include "tests/support/fakes.h"
#include "tests/support/position.h"
#include "tests/support/procedures.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace grelk {
namespace {

using testing::FakeTimer;
using testing::MemoryScoreStore;
using testing::RecordingScreen;
using testing::RecordingSounds;
using testing::ScriptedRandom;
using testing::TempFolder;

// A screen that can look at the game while the name is being typed.
struct WatchingScreen : RecordingScreen {
    // The hook runs before the recorded name is returned, so a test sees the game exactly as it is
    // when the name is asked for, still inside Died.
    QString EnterName(int rank) override {
        if (WhileTyping) WhileTyping();
        return RecordingScreen::EnterName(rank);
    }
    // Empty unless a test sets it; an empty function is skipped, not called.
    std::function<void()> WhileTyping;
};

// A game in play on its last life, with a stored table; Died ends it.
struct GameOverTest : ::testing::Test {
    // One life means a single Died ends the game. The timer and pause button are switched on so
    // the tests can see the game over switch them off.
    GameOverTest() {
        game.Init();
        testing::SetUp(game).Playing().Lives(1);
        timer.On = true;
        screen.PauseEnabled = true;
    }
    // Rows from the top, "name score" each, saved to the store as a finished game would.
    void StoreTable(const std::vector<std::pair<std::string, std::string>>& rows) {
        // Table rows count from 1, so vector entry i goes to row i + 1.
        for (std::size_t i = 0; i < rows.size(); ++i)
            testing::SetUp(game).TopScore(i + 1, rows[i].first, rows[i].second);
        testing::Procedures(game).SaveScores();
        // Without this reset the fixture's own save would count, and a test expecting no write at
        // game over would fail.
        store.Writes = 0;
    }
    std::vector<std::pair<std::string, std::string>> Table() const {
        std::vector<std::pair<std::string, std::string>> rows;
        // Rows are read by their numbers 1 to TopScoreRows, so entry 0 of TopScores is never
        // looked at here.
        for (int row = 1; row <= TopScoreRows; ++row) {
            const ScoreRow& entry = game.TopScores().at(static_cast<std::size_t>(row));
            rows.emplace_back(entry.Name.toStdString(), entry.ScoreText().toStdString());
        }
        return rows;
    }
    // The table as the store holds it now.
    std::vector<std::pair<std::string, std::string>> StoredTable() {
        // Loading overwrites the rows in memory with the store's, so the result shows what was
        // actually saved.
        testing::Procedures(game).LoadScores();
        return Table();
    }
    void EndWithScore(std::int64_t score) {
        testing::SetUp(game).Score(score);
        // On the last life, this death ends the game.
        testing::Procedures(game).Died();
    }

    WatchingScreen screen;
    FakeTimer timer;
    RecordingSounds sounds;
    ScriptedRandom random;
    MemoryScoreStore store;
    TempFolder folder;
    // Declared after every object it is given, so those are already constructed when the game is.
    Game game{screen, timer, sounds, random, store, folder.Path()};
};

using Rows = std::vector<std::pair<std::string, std::string>>;
// An empty row reads back as an empty name and an empty score text.
const std::pair<std::string, std::string> Empty{"", ""};

TEST_F(GameOverTest, AnEmptyTableTakesEvenAScoreOfZeroIntoRowOne) {
    screen.NamesToType = {""};
    EndWithScore(0);
    // With no scores stored, even a 0 ranks first.
    EXPECT_EQ(game.NewRank(), 1);
    EXPECT_EQ(screen.NameEntryRanks, std::vector<int>{1});
    // The empty name is saved as the empty text, the score 0 comes back empty; beside the twenty
    // values of the rows the store keeps the last typed name.
    EXPECT_EQ(store.Values.size(), 21u);
    EXPECT_EQ(store.Values.at({"Names", " 1"}), "");
    EXPECT_EQ(StoredTable(), Rows(10, Empty));
}

TEST_F(GameOverTest, AScoreGoesAboveTheEntriesItEqualsAndTheRowsBelowMoveDown) {
    StoreTable({{"Ann", "500"}, {"Bob", "400"}, {"Cy", "300"}});
    screen.NamesToType = {"Dee"};
    // 400 ties Bob's 400. The new score goes above him at rank 2, and Bob and Cy move down one row
    // each.
    EndWithScore(400);
    EXPECT_EQ(game.NewRank(), 2);
    EXPECT_EQ(screen.NameEntryRanks, std::vector<int>{2});
    Rows expected(10, Empty);
    expected[0] = {"Ann", "500"};
    expected[1] = {"Dee", "400"};
    expected[2] = {"Bob", "400"};
    expected[3] = {"Cy", "300"};
    EXPECT_EQ(Table(), expected);
    EXPECT_EQ(StoredTable(), expected);
}

TEST_F(GameOverTest, RankTenReplacesTheLastRowAndMovesNothing) {
    Rows full;
    for (int row = 1; row <= TopScoreRows; ++row)
        full.emplace_back("P" + std::to_string(row), std::to_string(1100 - 100 * row));
    StoreTable(full);
    screen.NamesToType = {"Last"};
    EndWithScore(100);
    EXPECT_EQ(game.NewRank(), 10);
    Rows expected = full;
    expected[9] = {"Last", "100"};
    EXPECT_EQ(StoredTable(), expected);
}

TEST_F(GameOverTest, AScoreBelowAFullTableRanksNowhereAndSavesNothing) {
    // Every row holds 1000, so 999 ranks below all of them and gets rank 0.
    Rows full(10, {"Pro", "1000"});
    StoreTable(full);
    EndWithScore(999);
    EXPECT_EQ(game.NewRank(), 0);
    EXPECT_TRUE(screen.NameEntryRanks.empty());
    EXPECT_EQ(store.Writes, 0);
    EXPECT_EQ(Table(), full);
    // The game is over all the same.
    EXPECT_FALSE(game.Playing());
    EXPECT_FALSE(timer.On);
    EXPECT_FALSE(screen.PausePressed);
    EXPECT_FALSE(screen.PauseEnabled);
}

TEST_F(GameOverTest, RanksAgainstTheStoredTableNotWhatMemoryHeld) {
    StoreTable({{"Ann", "500"}});
    // Died reloads the table first, so these never count.
    testing::SetUp(game).TopScore(1, "Ghost", 9000);
    testing::SetUp(game).TopScore(2, "Ghost", 8000);
    screen.NamesToType = {"Eve"};
    EndWithScore(600);
    EXPECT_EQ(game.NewRank(), 1);
    Rows expected(10, Empty);
    expected[0] = {"Eve", "600"};
    expected[1] = {"Ann", "500"};
    EXPECT_EQ(StoredTable(), expected);
}

TEST_F(GameOverTest, TheNameIsAskedForWithTheGameStoppedAndTheRowReady) {
    StoreTable({{"Ann", "500"}, {"Bob", "400"}});
    // Surrounding spaces and a non-ASCII letter show that the name is stored with no trimming or
    // other change.
    screen.NamesToType = {"  Zoë the 2nd  "};
    // By the time the name is asked for, row 2 already holds 450 with an empty name, and the store
    // is still unwritten. The row is placed first and saved only after the name is typed.
    screen.WhileTyping = [&] {
        EXPECT_FALSE(timer.On);
        EXPECT_FALSE(game.Playing());
        EXPECT_FALSE(screen.PauseEnabled);
        EXPECT_EQ(store.Writes, 0);
        Rows expected(10, Empty);
        expected[0] = {"Ann", "500"};
        expected[1] = {"", "450"};
        expected[2] = {"Bob", "400"};
        EXPECT_EQ(Table(), expected);
    };
    EndWithScore(450);
    // The typed name is kept exactly as typed.
    EXPECT_EQ(store.Values.at({"Names", " 2"}), "  Zoë the 2nd  ");
}

TEST_F(GameOverTest, ClosingTheWindowDuringAGameRanksItAndAsksForTheName) {
    // With three lives left this is not a death on the last life, yet closing the window still
    // ranks the score.
    testing::SetUp(game).Lives(3);
    testing::SetUp(game).Score(250);
    screen.NamesToType = {"Quitter"};
    game.Unload();
    EXPECT_EQ(screen.NameEntryRanks, std::vector<int>{1});
    EXPECT_EQ(store.Values.at({"Names", " 1"}), "Quitter");
    EXPECT_EQ(StoredTable().front(), std::make_pair(std::string("Quitter"), std::string("250")));
}

TEST_F(GameOverTest, ALaterGameOverThatRanksNowhereResetsTheRank) {
    StoreTable({{"Ann", "500"}});
    EndWithScore(600);
    ASSERT_EQ(game.NewRank(), 1);
    // The second table is full of 1000s, so the score 10 ranks nowhere. NewRank must fall back to
    // 0 rather than keep the earlier 1.
    StoreTable(Rows(10, {"Pro", "1000"}));
    testing::SetUp(game).Playing().Lives(1);
    EndWithScore(10);
    EXPECT_EQ(game.NewRank(), 0);
}

TEST_F(GameOverTest, ADamagedTopRowDoesNotLetALowScorePushAGoodEntryOut) {
    store.Values[{"Names", " 1"}] = "Kim";
    store.Values[{"Scores", " 1"}] = "12346"; // damaged: reads as no score
    Rows expected;
    for (int row = 2; row <= TopScoreRows; ++row) {
        const std::string name = "P" + std::to_string(row);
        // Rows 2 to 10 hold 900 down to 100. Loading sorts Kim, who has no readable score, to row
        // 10. A 0 ranks above an empty score, so Low takes that row and Kim drops out.
        const int score = 1100 - 100 * row;
        store.Values[{"Names", " " + std::to_string(row)}] = name;
        store.Values[{"Scores", " " + std::to_string(row)}] = StoredScoreText(score);
        expected.emplace_back(name, std::to_string(score));
    }
    screen.NamesToType = {"Low"};
    EndWithScore(0);
    // The row without a score is the one a 0 takes; every entry with points stays.
    EXPECT_EQ(game.NewRank(), 10);
    expected.emplace_back("Low", "0");
    EXPECT_EQ(Table(), expected);
}

TEST_F(GameOverTest, ASignalEntersARankingGameUnderTheLastTypedNameWithoutAsking) {
    // The name typed at the last game over, in this run or an earlier one; none before the first.
    const struct {
        const char* what;
        bool earlierGameHere;
        std::string storedName;
        std::string expectedName;
    } cases[] = {
        {"typed in this run", true, "", "Dee"},
        {"typed in an earlier run", false, "Old Dee", "Old Dee"},
        {"never typed", false, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WatchingScreen runScreen;
        RecordingSounds runSounds;
        MemoryScoreStore runStore;
        if (!c.storedName.empty()) runStore.Values[{"Player", "LastName"}] = c.storedName;
        // Each case gets its own screen, sounds and store, so names and writes from one case do
        // not carry into the next.
        Game run{runScreen, timer, runSounds, random, runStore, folder.Path()};
        run.Init();
        if (c.earlierGameHere) {
            runScreen.NamesToType = {"Dee"};
            testing::SetUp(run).Playing().Lives(1).Score(100);
            testing::Procedures(run).Died();
        }
        const std::size_t entriesBefore = runScreen.NameEntryRanks.size();
        // A paused game with lives left still ranks. 250 beats an empty table and goes to row 1,
        // and the unchanged count of name entries shows nobody was asked.
        testing::SetUp(run).Playing(GamePhase::Paused).Lives(3).Score(250);
        run.EndBySignal();

        EXPECT_EQ(runScreen.NameEntryRanks.size(), entriesBefore);
        EXPECT_EQ(run.Phase(), GamePhase::Over);
        EXPECT_EQ(run.LastTypedName().toStdString(), c.expectedName);
        EXPECT_EQ(runStore.Values.at({"Names", " 1"}), c.expectedName);
        EXPECT_EQ(runStore.Values.at({"Scores", " 1"}), StoredScoreText(250));
        // Closing the mixer is the last sound call, after the save.
        EXPECT_EQ(runSounds.Calls.back(), "close");
    }
}

// A freshly built rig has no game in play, so there is nothing to rank or save.
TEST(EndBySignal, WithNoGameInPlayOnlyClosesTheMixer) {
    testing::GameRig rig;
    rig.TheGame.EndBySignal();
    EXPECT_EQ(rig.Store.Writes, 0);
    EXPECT_TRUE(rig.Screen.NameEntryRanks.empty());
    EXPECT_EQ(rig.Sound.Calls.back(), "close");
}

} // namespace
} // namespace grelk
