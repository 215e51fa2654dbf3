#include "scores/score_codec.h"
#include "tests/support/fakes.h"
#include "tests/support/position.h"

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
        testing::SetUp(rig.TheGame).TopScore(row, "stale", "99");
    rig.TheGame.LoadScores();
    for (int row = 1; row <= TopScoreRows; ++row) {
        EXPECT_EQ(Row(rig.TheGame, row).Name, "") << row;
        EXPECT_EQ(Row(rig.TheGame, row).Score, "") << row;
    }
    EXPECT_EQ(rig.Store.Writes, 0);
}

TEST(LoadScores, ReadsEachRowUnderItsSpacedKey) {
    GameRig rig;
    auto& values = rig.Store.Values;
    values[{"Names", " 3"}] = "Ada";
    values[{"Scores", " 3"}] = "bMnEg"; // 1234 with its check digit, scrambled
    values[{"Names", " 10"}] = "Tenth";
    values[{"Scores", " 10"}] = StoredScoreText(5);
    // The bare digits are another key and never read.
    values[{"Names", "1"}] = "Bare";
    values[{"Scores", "1"}] = StoredScoreText(50);
    // A damaged score loads empty, its name still loads.
    values[{"Names", " 4"}] = "Damaged";
    values[{"Scores", " 4"}] = "12346";

    rig.TheGame.LoadScores();
    EXPECT_EQ(Row(rig.TheGame, 1).Name, "");
    EXPECT_EQ(Row(rig.TheGame, 1).Score, "");
    EXPECT_EQ(Row(rig.TheGame, 3).Name, "Ada");
    EXPECT_EQ(Row(rig.TheGame, 3).Score, "1234");
    EXPECT_EQ(Row(rig.TheGame, 4).Name, "Damaged");
    EXPECT_EQ(Row(rig.TheGame, 4).Score, "");
    EXPECT_EQ(Row(rig.TheGame, 10).Name, "Tenth");
    EXPECT_EQ(Row(rig.TheGame, 10).Score, "5");
}

TEST(SaveScores, WritesAllTwentyValuesEmptyRowsIncluded) {
    GameRig rig;
    testing::SetUp(rig.TheGame).TopScore(2, "Bo", "7");
    rig.TheGame.SaveScores();

    EXPECT_EQ(rig.Store.Values.size(), 20u);
    EXPECT_EQ(rig.Store.Writes, 20);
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
        const char* score;
        const char* loaded;
    } rows[] = {
        {"Ada Lovelace", "123456", "123456"},
        {"", "7", "7"},
        {"Zero", "0", ""},
        {"Empty", "", ""},
        {"  spaced  name  ", "007", "7"},
        {"Rounded", "41.6", "42"},
        {"Trailing", "300 points", "300"},
        {"Huge", "99999999999", ""}, // filled in below: the largest storable score
        {"Grüße, \"quoted\"; semi", "1", "1"},
        {"Twenty characters!!!", "10", "10"},
    };
    GameRig rig;
    for (int row = 1; row <= TopScoreRows; ++row)
        testing::SetUp(rig.TheGame).TopScore(row, rows[row - 1].name, rows[row - 1].score);
    // Several saves must not change anything, in particular not empty rows.
    rig.TheGame.SaveScores();
    rig.TheGame.LoadScores();
    rig.TheGame.SaveScores();
    rig.TheGame.LoadScores();

    for (int row = 1; row <= TopScoreRows; ++row) {
        SCOPED_TRACE(row);
        const std::string expected =
            row == 8 ? std::to_string(MaxStoredScore) : rows[row - 1].loaded;
        EXPECT_EQ(Row(rig.TheGame, row).Name, rows[row - 1].name);
        EXPECT_EQ(Row(rig.TheGame, row).Score, expected);
    }
}

} // namespace
} // namespace grelk
