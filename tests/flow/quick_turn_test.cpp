#include "tests/support/fakes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace grelk {
namespace {

using testing::GameRig;
using testing::LevelText;
using testing::Play;

// The open box level, head at (10, 12).
std::string OpenBox() {
    std::vector<std::string> rows(20, "#..................#");
    rows.front() = rows.back() = std::string(20, '#');
    rows[12][10] = 'S';
    return LevelText(rows);
}

long MoveSounds(const GameRig& rig) {
    const std::vector<int> played = rig.Sound.Played();
    return std::count(played.begin(), played.end(), SoundMove);
}

std::pair<int, int> Head(const Game& game) {
    return {game.Worm().HeadX, game.Worm().HeadY};
}

// Plays `keys` as Play does, with 'O' for a key that does not steer.
void Press(Game& game, std::string_view keys) {
    for (const char key : keys) {
        if (key == 'O')
            game.KeyDown(KeyCommand::Other);
        else
            Play(game, std::string(1, key));
    }
}

// Keys pressed between two steps of a worm heading up at (10, 11), the first of them a turn
// that takes the latch; then two steps.
TEST(QuickTurn, ASecondTurnIsKeptForTheNextStepOnlyWhenAskedFor) {
    struct Case {
        const char* Name;
        bool Keep;
        const char* Keys;
        // Turned off again after the keys, before the step.
        bool DropBeforeStep;
        long SoundsAtKeys;
        long SoundsAtFirstStep;
        std::pair<int, int> AfterFirstStep;
        std::pair<int, int> AfterSecondStep;
    };
    const Case cases[] = {
        {"off: one turn a step, the second key unheard",
         false,
         "L D",
         false,
         1,
         0,
         {9, 11},
         {8, 11}},
        {"on: the second turn taken at the next step", true, "L D", false, 1, 1, {9, 11}, {9, 12}},
        {"on: the latest of several is kept", true, "L D U", false, 1, 1, {9, 11}, {9, 10}},
        {"on: a kept reversal is refused then", true, "L R", false, 1, 1, {9, 11}, {8, 11}},
        // Space while running faces the worm up again, as it always has; nothing is kept.
        {"on: Space is not kept", true, "L S", false, 1, 0, {10, 10}, {10, 9}},
        {"on: another key is not kept", true, "L O", false, 1, 0, {9, 11}, {8, 11}},
        {"turned off before the step: dropped", true, "L D", true, 1, 0, {9, 11}, {8, 11}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        GameRig rig;
        Game& game = rig.TheGame;
        rig.Folder.Write("01.lev", OpenBox());
        rig.Rand.PushPlainZimble(3, 3);
        game.NewGame();
        game.SetKeepQuickTurn(c.Keep);
        Play(game, "S .");
        ASSERT_EQ(Head(game), std::make_pair(10, 11));
        rig.Sound.ForgetCalls();

        Press(game, c.Keys);
        EXPECT_EQ(MoveSounds(rig), c.SoundsAtKeys);
        EXPECT_TRUE(game.KeyLatch());
        if (c.DropBeforeStep) game.SetKeepQuickTurn(false);
        rig.Sound.ForgetCalls();
        Play(game, ".");
        EXPECT_EQ(MoveSounds(rig), c.SoundsAtFirstStep) << "the kept turn's sound comes then";
        EXPECT_EQ(Head(game), c.AfterFirstStep);
        // A kept turn taken is a turn like any other: it holds the latch for its step.
        EXPECT_EQ(game.KeyLatch(), c.SoundsAtFirstStep == 1 && c.AfterSecondStep.first == 9);
        Play(game, ".");
        EXPECT_EQ(Head(game), c.AfterSecondStep);
    }
}

TEST(QuickTurn, AKeptTurnDoesNotOutliveItsLevel) {
    // A crash sets the level up again: the turn kept before it must not steer the new worm.
    std::vector<std::string> rows(20, "#..................#");
    rows.front() = rows.back() = std::string(20, '#');
    rows[12][10] = 'S';
    rows[11][9] = '#';
    GameRig rig;
    Game& game = rig.TheGame;
    rig.Folder.Write("01.lev", LevelText(rows));
    rig.Rand.PushPlainZimble(3, 3);
    game.NewGame();
    game.SetKeepQuickTurn(true);
    Play(game, "S .");
    // Left into the wall at (9, 11), Right kept; the crash comes first.
    rig.Rand.PushPlainZimble(3, 3);
    Play(game, "L R .");
    ASSERT_EQ(game.Lives(), 4);
    ASSERT_TRUE(game.WaitingForStart());
    EXPECT_FALSE(game.KeyLatch());
    Play(game, "S . .");
    EXPECT_EQ(Head(game), std::make_pair(10, 10)) << "the new worm goes up, as it faces";
}

} // namespace
} // namespace grelk
