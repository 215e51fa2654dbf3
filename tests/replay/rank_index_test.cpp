#include "replay/rank_index.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace grelk {
namespace {

const std::string A(64, 'a');
const std::string B(64, 'b');
const std::string C(64, 'c');

TopScoreTable Table(const std::vector<std::pair<std::string, std::int64_t>>& rows) {
    TopScoreTable table;
    for (std::size_t i = 0; i < rows.size(); ++i)
        table.at(i + 1) = {QString::fromStdString(rows[i].first), rows[i].second};
    return table;
}

TEST(RankIndex, WrittenEntriesReadBackTheSame) {
    const std::vector<RankIndexEntry> entries = {
        {1, 900, A, "Ann Lee"}, {2, 800, B, ""}, {4, 0, C, " two  spaces "}};
    EXPECT_EQ(ParseRankIndex(RankIndexText(entries)), entries);
}

// A damaged or hostile index never links a row it does not describe: bad lines are left out,
// a text that is not an index gives nothing.
TEST(RankIndex, WhatIsNotAGoodEntryIsLeftOut) {
    const std::string head = "grelk-top-ten-replays 1\n";
    const std::string good = "row 1 900 " + A + " Ann\n";
    const struct {
        std::string Text;
        std::size_t Entries;
    } cases[] = {
        {head + good + "end\n", 1},
        {head + good, 1},
        {"", 0},
        {"grelk-top-ten-replays 2\n" + good, 0},
        {"grelk-top-ten-replays 01\n" + good, 0},
        {"grelk-replay 1\n" + good, 0},
        {head + std::string(MaxRankIndexBytes, 'x') + "\n" + good, 0},
        {head + "row 0 900 " + A + " Ann\n", 0},
        {head + "row 11 900 " + A + " Ann\n", 0},
        {head + "row -1 900 " + A + " Ann\n", 0},
        {head + "row 1 09 " + A + " Ann\n", 0},
        {head + "row 1 99999999999999999999 " + A + " Ann\n", 0},
        {head + "row 1 900 " + A.substr(1) + " Ann\n", 0},
        {head + "row 1 900 ../../../etc/passwd\n", 0},
        {head + "row 1 900 " + std::string(64, 'A') + " Ann\n", 0},
        {head + "row 1 900\n", 0},
        {head + "row 1 900 " + A + " " + std::string(81, 'n') + "\n", 0},
        {head + "row 1 900 " + A + " An\tn\n", 0},
        {head + "garbage\n\n\xff\xfe\n" + good + "row 2\n", 1},
        // Each rank once: the first entry for it counts.
        {head + good + "row 1 800 " + B + " Bob\n", 1},
        {head + "end\n" + good, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseRankIndex(c.Text).size(), c.Entries) << c.Text.substr(0, 200);
}

// Rows keep their order among equals, and a new game enters above its equals: so candidates
// taken newest first, then by old rank, land on the rows they were made for.
TEST(RankIndex, RowsLinkByNameAndScoreInOrder) {
    const TopScoreTable rows = Table({{"Ann", 500}, {"Ann", 500}, {"Bob", 400}, {"Cy", 300}});
    const std::vector<RankIndexEntry> candidates = {
        {0, 500, C, "Ann"},  // the game just ended
        {1, 500, A, "Ann"},  // moved down a row by it
        {2, 300, B, "Cy"},   // moved by another copy of the game
        {3, 400, A, "Bobby"} // a name that is not the row's
    };
    const auto links = LinkRows(rows, candidates);
    EXPECT_EQ(links[1], C);
    EXPECT_EQ(links[2], A);
    EXPECT_EQ(links[3], "");
    EXPECT_EQ(links[4], B);
    EXPECT_EQ(
        IndexOfLinks(rows, links),
        (std::vector<RankIndexEntry>{{1, 500, C, "Ann"}, {2, 500, A, "Ann"}, {4, 300, B, "Cy"}}));
}

TEST(RankIndex, AnEmptyRowOrAScoreThatDiffersTakesNoReplay) {
    TopScoreTable rows = Table({{"Ann", 500}});
    rows[2].Name = "Ann";
    const auto links = LinkRows(rows, {{1, 499, A, "Ann"}, {2, 0, B, "Ann"}});
    EXPECT_EQ(links[1], "");
    EXPECT_EQ(links[2], "");
}

} // namespace
} // namespace grelk
