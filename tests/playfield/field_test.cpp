// The field on its own: laid out from a parsed level, painting through a recording painter and
// drawing from a scripted Random, with no game around it.
#include "playfield/field.h"
#include "playfield/level_file.h"
#include "playfield/tiles.h"
#include "tests/support/fakes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace grelk {
namespace {

using testing::BoxWith;
using testing::LevelText;
using testing::RecordingScreen;
using testing::ScriptedRandom;

constexpr float Hit = 0.0f;
constexpr float Miss = 0.5f;

struct LaidOutField {
    explicit LaidOutField(const std::string& levelText) {
        field.LayOut(ParseLevel(levelText));
        painter.Calls.clear();
    }
    RecordingScreen painter;
    ScriptedRandom random;
    Field field{painter, random};
};

TEST(Field, AheadTellsWhatTheHeadWouldMeetAndChangesNothing) {
    const struct {
        char ahead;
        std::int32_t found;
        bool crash;
    } cases[] = {
        {'.', TileEmpty, false}, {'Z', TileZimble, false}, {'H', TileHeart, false},
        {'W', TileWarp, false},  {'#', 34, true},          {'7', 7, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ahead);
        LaidOutField rig(BoxWith(c.ahead));
        const WormState before = rig.field.Worm();
        const StepAhead ahead = rig.field.Ahead();
        EXPECT_EQ(ahead.Target, (GridPoint{10, 11}));
        EXPECT_TRUE(ahead.InStorage);
        EXPECT_EQ(ahead.Found, c.found);
        EXPECT_EQ(CrashesInto(ahead.Found), c.crash);
        EXPECT_EQ(rig.field.Worm(), before);
        EXPECT_TRUE(rig.painter.Calls.empty());
        EXPECT_EQ(rig.random.Draws, 0);
    }
}

TEST(Field, AheadOfTheTopRowLiesNoCellAndThatIsACrash) {
    std::vector<std::string> rows(20, "....................");
    rows[0][4] = 'S';
    LaidOutField rig(LevelText(rows));
    const StepAhead ahead = rig.field.Ahead();
    EXPECT_EQ(ahead.Target, (GridPoint{4, -1}));
    EXPECT_FALSE(ahead.InStorage);
    EXPECT_TRUE(CrashesInto(ahead.Found));
}

// Whatever lay ahead, the head takes its cell; the tail follows unless the worm grows.
TEST(Field, AdvanceMovesTheHeadOnAndTheTailAfterItOrGrows) {
    const struct {
        char ahead;
        bool grow;
        std::vector<std::string> paints;
    } cases[] = {
        {'.', false, {"paint 2 10 12", "paint 15 10 11", "paint 19 10 15", "paint 26 10 16"}},
        {'Z', true, {"paint 2 10 12", "paint 15 10 11"}},
        {'H', false, {"paint 2 10 12", "paint 15 10 11", "paint 19 10 15", "paint 26 10 16"}},
        {'W', true, {"paint 2 10 12", "paint 15 10 11"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ahead);
        LaidOutField rig(BoxWith(c.ahead));
        rig.field.Advance(rig.field.Ahead().Target, c.grow);
        const WormState& worm = rig.field.Worm();
        EXPECT_EQ((GridPoint{worm.HeadX, worm.HeadY}), (GridPoint{10, 11}));
        EXPECT_EQ(worm.Length, StartLength + (c.grow ? 1 : 0));
        EXPECT_EQ((GridPoint{worm.TailX, worm.TailY}), (GridPoint{10, c.grow ? 16 : 15}));
        EXPECT_EQ(rig.painter.Calls, c.paints);
        EXPECT_EQ(rig.field.Board().At(10, 11), TileHeadUp);
        EXPECT_EQ(rig.field.Board().At(10, 16), c.grow ? TileTailUp : TileEmpty);
    }
}

TEST(Field, ATurnBendsTheBodyAndTheTailFollowsRoundTheCorner) {
    LaidOutField rig(BoxWith('.'));
    EXPECT_FALSE(rig.field.Turn(Heading::Down)) << "straight back into the body";
    ASSERT_TRUE(rig.field.Turn(Heading::Left));
    rig.field.Advance(rig.field.Ahead().Target, false);
    EXPECT_EQ(rig.field.Board().At(10, 12), TileCornerLeftDown);
    EXPECT_EQ(rig.field.Board().At(9, 12), TileHeadLeft);
    // Three steps more bring the tail to the corner, and it turns there.
    for (int step = 0; step < 3; ++step)
        rig.field.Advance(rig.field.Ahead().Target, false);
    const WormState& worm = rig.field.Worm();
    EXPECT_EQ((GridPoint{worm.TailX, worm.TailY}), (GridPoint{10, 12}));
    EXPECT_EQ(worm.TailHeading, Heading::Left);
    EXPECT_EQ(rig.field.Board().At(10, 12), TileTailLeft);
}

// MakeZimble draws a cell, then the heart roll, then the warp roll; a roll that hits draws a
// cell of its own, and every roll draws its number whether or not it may place anything.
TEST(Field, MakeZimblePlacesFoodWhereTheDrawsSay) {
    const struct {
        const char* what;
        int lives;
        int level;
        float heartRoll;
        float warpRoll;
        bool heart;
        bool warp;
    } cases[] = {
        {"both rolls miss", 3, 1, Miss, Miss, false, false},
        {"the heart roll hits", 3, 1, Hit, Miss, true, false},
        {"the heart roll hits with the most lives", MaxLives, 1, Hit, Miss, false, false},
        {"the warp roll hits", 3, 1, Miss, Hit, false, true},
        {"the warp roll hits on the last level", 3, MaxLevel, Miss, Hit, false, false},
        {"both hit", 3, 1, Hit, Hit, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LaidOutField rig(BoxWith('.'));
        // The first cell drawn is taken (a hazard of the border): the draw is made again.
        rig.random.PushCell(0, 0);
        rig.random.PushCell(4, 4);
        rig.random.Push({c.heartRoll});
        if (c.heart) rig.random.PushCell(5, 5);
        rig.random.Push({c.warpRoll});
        if (c.warp) rig.random.PushCell(6, 6);
        rig.field.MakeZimble(c.lives, c.level);

        std::vector<std::string> paints = {"paint 23 4 4"};
        if (c.heart) paints.emplace_back("paint 27 5 5");
        if (c.warp) paints.emplace_back("paint 29 6 6");
        EXPECT_EQ(rig.painter.Calls, paints);
        EXPECT_EQ(rig.field.ZimblePos(), (GridPoint{4, 4}));
        EXPECT_EQ(rig.field.Board().At(5, 5), c.heart ? TileHeart : TileEmpty);
        EXPECT_EQ(rig.field.Board().At(6, 6), c.warp ? TileWarp : TileEmpty);
        EXPECT_EQ(rig.random.Draws, 6 + (c.heart ? 2 : 0) + (c.warp ? 2 : 0));
        EXPECT_TRUE(rig.random.Script.empty());
    }
}

} // namespace
} // namespace grelk
