#include "playfield/level_faults.h"
#include "tests/support/fakes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace grelk {
namespace {

// A closed level with the start marker at column x, row y (none when y is off the field), and
// `above` in the cell over it.
std::string Level(int x, int y, char above = '.') {
    std::vector<std::string> rows(20, "#..................#");
    rows.front() = rows.back() = std::string(20, '#');
    if (y >= 20) return testing::LevelText(rows);
    rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = 'S';
    if (y > 0) rows[static_cast<std::size_t>(y - 1)][static_cast<std::size_t>(x)] = above;
    return testing::LevelText(rows);
}

QString Lines(const std::vector<LevelProblem>& problems) {
    QString lines;
    for (const LevelProblem& problem : problems)
        lines += ProblemLine("f", problem) + "\n";
    return lines;
}

// Which faults of a level's content the player is told of, and which leave nothing to play.
TEST(LevelFaults, ContentFaultsAndLevelsThatCannotBePlayed) {
    const QString blocked = "the cell straight above the start is not free; the worm sets "
                            "off upwards and would crash on its first step";
    const QString noStart = "f: no start marker; put -1 in the cell where the worm's head starts";
    const std::string closed = Level(10, 12);
    const std::string badNumbers = "x,35" + closed.substr(5); // in place of the first two 34s
    const std::string tenRows = closed.substr(0, closed.find("-1"));
    const struct {
        const char* name;
        std::string text;
        QString content;    // ContentProblems, one line each
        QString unplayable; // UnplayableProblem's line, or empty
    } cases[] = {
        {"sound", closed, "", ""},
        {"with a byte-order mark", "\xEF\xBB\xBF" + closed, "", ""},
        {"food above the start", Level(10, 12, 'Z'), "", ""},
        {"hazard above the start", Level(10, 12, '#'), "", "f: row 13, column 11: " + blocked},
        {"start on the top row", Level(10, 0), "", "f: row 1, column 11: " + blocked},
        {"no start marker", Level(0, 20), noStart + "\n", noStart},
        {"a second marker straight above", Level(10, 12, 'S'),
         "f: row 12, column 11: another start marker; the worm starts at the last one (row 13, "
         "column 11) and this one stays as a hazard; a level has exactly one -1\n",
         "f: row 13, column 11: " + blocked},
        {"numbers that are no tile", badNumbers,
         "f: row 1, column 1: \"x\" is not a whole number; use -1 (start), 0 (empty) or a tile "
         "code 1 to 34\nf: row 1, column 2: 35 is not a tile code; use -1 (start), 0 (empty) or 1 "
         "to 34\n",
         ""},
        {"short, before the marker", tenRows,
         "f: row 13, column 11: the file ends after 250 of 400 numbers; a level is 20 rows of 20 "
         "numbers\n" +
             noStart + "\n",
         noStart},
    };
    for (const auto& c : cases) {
        const ParsedLevel level = ParseLevel(c.text);
        EXPECT_EQ(Lines(ContentProblems(level)), c.content) << c.name;
        const auto unplayable = UnplayableProblem(level);
        EXPECT_EQ(unplayable ? ProblemLine("f", *unplayable) : QString(), c.unplayable) << c.name;
    }
}

} // namespace
} // namespace grelk
