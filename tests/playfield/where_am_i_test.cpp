// "Where Am I?" in words, for a table of boards and head positions.
#include "playfield/where_am_i.h"

#include "playfield/field.h"
#include "playfield/level_file.h"
#include "tests/support/fakes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace grelk {
namespace {

using testing::LevelText;
using testing::RecordingScreen;
using testing::ScriptedRandom;

TEST(WhereAmI, TellsTheHeadItsHeadingWhatLiesAheadAndWhereTheZimbleIs) {
    const struct {
        const char* name;
        std::vector<std::string> marks; // (row, text) pairs laid over the box: "row:col:chars"
        int headX, headY;
        Heading heading;
        const char* said;
    } cases[] = {
        {"open field, zimble up and left",
         {"4:5:Z"},
         10,
         12,
         Heading::Up,
         "Column 11, row 13, heading up, ahead: clear, clear, clear, zimble 8 up, 5 left."},
        {"wall two ahead, zimble down and right",
         {"15:18:Z"},
         16,
         10,
         Heading::Right,
         "Column 17, row 11, heading right, ahead: clear, clear, wall, zimble 5 down, 2 right."},
        {"food ahead, zimble in the same row",
         {"10:6:H", "10:5:W", "10:2:Z"},
         7,
         10,
         Heading::Left,
         "Column 8, row 11, heading left, ahead: heart, warp, clear, zimble 5 left."},
        {"at the edge of the storage, no zimble",
         {},
         5,
         19,
         Heading::Down,
         "Column 6, row 20, heading down, ahead: edge, edge, edge, no zimble."},
        {"zimble straight ahead",
         {"9:10:Z"},
         10,
         12,
         Heading::Up,
         "Column 11, row 13, heading up, ahead: clear, clear, zimble, zimble 3 up."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> rows(20, "#..................#");
        rows.front() = rows.back() = std::string(20, '#');
        rows[15][3] = 'S';
        for (const std::string& mark : c.marks) {
            const auto first = mark.find(':');
            const auto second = mark.find(':', first + 1);
            const auto row = static_cast<std::size_t>(std::stoi(mark.substr(0, first)));
            const auto column =
                static_cast<std::size_t>(std::stoi(mark.substr(first + 1, second - first - 1)));
            rows[row].replace(column, mark.size() - second - 1, mark.substr(second + 1));
        }
        RecordingScreen painter;
        ScriptedRandom random;
        Field field{painter, random};
        field.LayOut(ParseLevel(LevelText(rows)));
        WormState worm = field.Worm();
        worm.HeadX = c.headX;
        worm.HeadY = c.headY;
        worm.Heading = c.heading;
        field.SetWorm(worm);
        EXPECT_EQ(WhereAmI(field), c.said);
    }
}

TEST(WhereAmI, AWormStandingStillLooksUpwardsWhereSpaceSendsIt) {
    std::vector<std::string> rows(20, "#..................#");
    rows.front() = rows.back() = std::string(20, '#');
    rows[3][10] = 'S';
    RecordingScreen painter;
    ScriptedRandom random;
    Field field{painter, random};
    field.LayOut(ParseLevel(LevelText(rows)));
    WormState worm = field.Worm();
    worm.Heading = Heading::None;
    field.SetWorm(worm);
    EXPECT_EQ(WhereAmI(field),
              "Column 11, row 4, standing still, ahead: clear, clear, wall, no zimble.");
}

} // namespace
} // namespace grelk
