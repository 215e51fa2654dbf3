/*
 * Checks how key presses steer the worm and start play, driven through Play and Game::KeyDown on
 * the box level. A cursor key turns the worm unless the turn is a reversal. A latch lets only one
 * turn through between two steps, and a step frees it. The move sound plays on any press that
 * finds the latch free. Space starts a waiting level, turns a moving worm up, and does nothing
 * when no game is in progress. Most tests start the level with "S ." and then clear the sound
 * record, so that only the sounds of later presses are counted.
 */
#include "playfield/tiles.h"
#include "tests/support/fakes.h"
#include "tests/support/position.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace grelk {
namespace {

using testing::BoardPicture;
using testing::FixtureText;
using testing::GameRig;
using testing::Joined;
using testing::Play;

constexpr int KeySpace = 32;

// The box level waiting for Space: head at (10, 12), tail at (10, 16), zimble at (3, 3).
void StartBox(GameRig& rig) {
    rig.Folder.Write("01.lev", FixtureText("play/box.lev"));
    rig.Rand.PushPlainZimble(3, 3);
    rig.TheGame.NewGame();
}

// Counts only the SoundMove entries among all sounds played since the record was last cleared.
int MoveSounds(const GameRig& rig) {
    int count = 0;
    for (int slot : rig.Sound.Played())
        count += slot == SoundMove ? 1 : 0;
    return count;
}

TEST(KeyHandler, CursorKeysTurnUnlessTheyReverseTheWorm) {
    struct Key {
        int Code;
        Heading NewHeading;
        Heading Refused;
    };
    // Each code is paired with the heading it turns to and with the heading it is refused from,
    // which is the opposite of that heading.
    const Key keys[] = {{37, Heading::Left, Heading::Right},
                        {38, Heading::Up, Heading::Down},
                        {39, Heading::Right, Heading::Left},
                        {40, Heading::Down, Heading::Up}};
    for (const Key& key : keys) {
        for (const Heading heading : {Heading::Up, Heading::Down, Heading::Left, Heading::Right}) {
            SCOPED_TRACE(::testing::Message() << "key " << key.Code << ", heading " << heading);
            GameRig rig;
            StartBox(rig);
            Game& game = rig.TheGame;
            Play(game, "S .");
            // Clearing the previous heading shows that a turn that is taken records the heading it
            // left.
            testing::SetUp(game).Heading(heading).LastHeading(Heading::None);
            rig.Sound.ForgetCalls();
            game.KeyDown(testing::Key(key.Code));

            // Taken or refused, a press that finds the latch free plays the move sound.
            EXPECT_EQ(rig.Sound.Calls, std::vector<std::string>{"play 0 0"});
            // A refused reversal leaves the heading and the previous heading as they were and does
            // not take the latch.
            if (heading == key.Refused) {
                EXPECT_EQ(game.Worm().Heading, heading);
                EXPECT_EQ(game.Worm().LastHeading, Heading::None);
                EXPECT_FALSE(game.KeyLatch());
            } else {
                EXPECT_EQ(game.Worm().Heading, key.NewHeading);
                EXPECT_EQ(game.Worm().LastHeading, heading);
                EXPECT_TRUE(game.KeyLatch());
            }
        }
    }
}

TEST(KeyHandler, OnlyTheFirstTurnBetweenTwoStepsCounts) {
    GameRig rig;
    StartBox(rig);
    Game& game = rig.TheGame;
    Play(game, "S .");
    rig.Sound.ForgetCalls();
    // Down would be taken after Left, but the latch holds it off silently.
    Play(game, "L D");
    EXPECT_EQ(game.Worm().Heading, Heading::Left);
    EXPECT_EQ(MoveSounds(rig), 1);

    Play(game, ".");
    EXPECT_FALSE(game.KeyLatch());
    // The step moves the head left from column 10 to 9 and frees the latch, so the next D is taken
    // and plays the second move sound.
    EXPECT_EQ(game.Worm().HeadX, 9);
    Play(game, "D");
    EXPECT_EQ(game.Worm().Heading, Heading::Down);
    EXPECT_EQ(MoveSounds(rig), 2);
}

TEST(KeyHandler, TheCurrentHeadingsKeyIsTakenAndHoldsTheLatch) {
    GameRig rig;
    StartBox(rig);
    Game& game = rig.TheGame;
    Play(game, "S .");
    rig.Sound.ForgetCalls();
    // Pressing the current heading counts as a turn and takes the latch, so the L after it is
    // dropped silently.
    Play(game, "U L");
    EXPECT_EQ(game.Worm().Heading, Heading::Up);
    EXPECT_TRUE(game.KeyLatch());
    EXPECT_EQ(MoveSounds(rig), 1);
}

TEST(KeyHandler, ARefusedReversalFreesTheLatchForTheNextTurn) {
    GameRig rig;
    StartBox(rig);
    Game& game = rig.TheGame;
    Play(game, "S .");
    rig.Sound.ForgetCalls();
    // The reversal still plays the move sound, which is why two move sounds are counted once L has
    // been taken.
    Play(game, "D");
    EXPECT_FALSE(game.KeyLatch());
    Play(game, "L");
    EXPECT_EQ(game.Worm().Heading, Heading::Left);
    EXPECT_TRUE(game.KeyLatch());
    EXPECT_EQ(MoveSounds(rig), 2);
}

TEST(KeyHandler, OtherKeysOnlyPlayTheMoveSoundWhileTheLatchIsFree) {
    // These codes turn nothing, so only the latch decides whether they play the move sound.
    for (int code : {13, 27, 65, 41}) {
        SCOPED_TRACE(code);
        GameRig rig;
        StartBox(rig);
        Game& game = rig.TheGame;
        Play(game, "S .");
        const WormState before = game.Worm();
        rig.Sound.ForgetCalls();
        game.KeyDown(testing::Key(code));
        EXPECT_EQ(rig.Sound.Calls, std::vector<std::string>{"play 0 0"});
        EXPECT_FALSE(game.KeyLatch());
        EXPECT_EQ(game.Worm().Heading, before.Heading);
        EXPECT_EQ(game.Worm().LastHeading, before.LastHeading);

        // After L has taken the latch, the same key plays no sound.
        Play(game, "L");
        rig.Sound.ForgetCalls();
        game.KeyDown(testing::Key(code));
        EXPECT_TRUE(rig.Sound.Calls.empty());
        EXPECT_TRUE(game.KeyLatch());
    }
}

TEST(KeyHandler, ATurnDuringTheWaitStaysLatchedAndSpaceStartsUpwards) {
    GameRig rig;
    StartBox(rig);
    Game& game = rig.TheGame;
    rig.Sound.ForgetCalls();
    // During the wait, L is taken and latched, but the ticks leave the head at row 12.
    Play(game, "L ..");
    EXPECT_EQ(game.Worm().Heading, Heading::Left);
    EXPECT_TRUE(game.KeyLatch());
    EXPECT_EQ(game.Worm().HeadY, 12);

    // Space with the latch taken starts play silently and leaves the latch taken.
    Play(game, "S");
    // Space sets the heading to Up and discards the Left turn made during the wait; the single
    // move sound counted is from L.
    EXPECT_EQ(game.Worm().Heading, Heading::Up);
    EXPECT_TRUE(game.Playing());
    EXPECT_FALSE(game.WaitingForStart());
    EXPECT_TRUE(rig.Screen.PauseEnabled);
    EXPECT_TRUE(game.KeyLatch());
    EXPECT_EQ(MoveSounds(rig), 1);

    Play(game, ".");
    // The first step runs straight up from (10, 12) and frees the latch.
    EXPECT_EQ(game.Worm().HeadX, 10);
    EXPECT_EQ(game.Worm().HeadY, 11);
    EXPECT_FALSE(game.KeyLatch());
}

TEST(KeyHandler, SpaceWhileMovingSidewaysTurnsUpAndLeavesTheLatchFree) {
    GameRig rig;
    StartBox(rig);
    Game& game = rig.TheGame;
    Play(game, "S . L .");
    rig.Sound.ForgetCalls();
    Play(game, "S");
    EXPECT_EQ(game.Worm().Heading, Heading::Up);
    // Space records Left as the previous heading but does not take the latch, so R is then taken;
    // Space and R account for the two move sounds.
    EXPECT_EQ(game.Worm().LastHeading, Heading::Left);
    EXPECT_FALSE(game.KeyLatch());
    Play(game, "R");
    EXPECT_EQ(game.Worm().Heading, Heading::Right);
    EXPECT_EQ(MoveSounds(rig), 2);
}

TEST(KeyHandler, SpaceWhileMovingDownCrashesIntoTheBodyAtTheNextStep) {
    GameRig rig;
    StartBox(rig);
    Game& game = rig.TheGame;
    testing::SetUp(game).Lives(1);
    Play(game, "S . L . D .");
    Play(game, "S");
    // Space turns a worm that is moving down to Up even though this is a reversal, so the next
    // step runs into the worm's own body at (9, 11).
    EXPECT_EQ(game.Worm().Heading, Heading::Up);
    EXPECT_EQ(game.Worm().LastHeading, Heading::Down);
    Play(game, ".");

    EXPECT_EQ(game.Lives(), 0);
    EXPECT_FALSE(game.Playing());
    // No body piece behind the head: the head-down tile stays, the new head lies on the body.
    const std::vector<std::string> expected = {
        "####################", "#..................#", "#..................#",
        "#..Z...............#", "#..................#", "#..................#",
        "#..................#", "#..................#", "#..................#",
        "#..................#", "#..................#", "#........^b........#",
        "#........vU........#", "#..................#", "#..................#",
        "#..................#", "#..................#", "#..................#",
        "#..................#", "####################",
    };
    EXPECT_EQ(Joined(BoardPicture(game)), Joined(expected));
}

TEST(KeyHandler, SpaceWithoutAGameInProgressStartsNothing) {
    GameRig rig;
    Game& game = rig.TheGame;
    // With no game in progress, Space only plays the move sound.
    game.KeyDown(testing::Key(KeySpace));
    EXPECT_FALSE(game.Playing());
    EXPECT_FALSE(rig.Screen.PauseEnabled);
    EXPECT_EQ(rig.Sound.Played(), std::vector<int>{SoundMove});

    // After game over as well: the finished worm stays where it is.
    StartBox(rig);
    testing::SetUp(game).Lives(1);
    // The same crash as in the test above, but with one life, so the game ends.
    Play(game, "S . L . D . S .");
    ASSERT_FALSE(game.Playing());
    const std::vector<std::string> over = BoardPicture(game);
    // After game over, Space and ticks do not restart the timer, do not enable pause and do not
    // move the finished worm.
    Play(game, "S ...");
    EXPECT_FALSE(game.Playing());
    EXPECT_FALSE(rig.Screen.PauseEnabled);
    EXPECT_FALSE(rig.Timer.On);
    EXPECT_EQ(BoardPicture(game), over);
}

TEST(KeyHandler, SpaceStartsALevelLeftWaitingUnderAPause) {
    GameRig rig;
    StartBox(rig);
    Game& game = rig.TheGame;
    Play(game, "S ..");
    // A new game during play waits for Space with Playing still true; a dialog then pauses it.
    rig.Rand.PushPlainZimble(3, 3);
    // A new game during play lays the level out waiting, and the pause then stops the timer.
    game.NewGame();
    game.Pause();
    ASSERT_FALSE(rig.Timer.On);
    ASSERT_TRUE(rig.Screen.PausePressed);

    // Space starts the waiting level, restarts the timer and releases the pause.
    Play(game, "S");
    EXPECT_FALSE(game.WaitingForStart());
    EXPECT_TRUE(rig.Timer.On);
    EXPECT_FALSE(rig.Screen.PausePressed);
    EXPECT_TRUE(rig.Screen.PauseEnabled);
}

TEST(KeyHandler, SpaceDuringAPausedRunLeavesTheTimerOff) {
    GameRig rig;
    StartBox(rig);
    Game& game = rig.TheGame;
    Play(game, "S .");
    game.Pause();
    // Once the worm is moving, Space does not end a pause: the timer stays off and the pause stays
    // pressed.
    Play(game, "S");
    EXPECT_FALSE(rig.Timer.On);
    EXPECT_TRUE(rig.Screen.PausePressed);
}

} // namespace
} // namespace grelk
