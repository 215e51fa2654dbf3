/*
 * Checks what a freshly built game holds and how NewGame, the pause operations, the phase notices
 * and Unload behave once levels exist. Building a GameRig alone runs the game's set-up: it fixes
 * the constants, the speed table and the timer pace, seeds the random numbers and loads the
 * sounds, without painting or starting play. The Started fixture writes two open levels so that
 * SetUp can move a game to level 2. Each test reads the fakes' records (timer, screen, sound
 * calls) to see the effects.
 */
#include "flow/random_generator.h"
#include "tests/support/fakes.h"
#include "tests/support/position.h"
#include "tests/support/procedures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace grelk {
namespace {

using testing::GameRig;

// Nothing is called here beyond building the rig; every check is on the state that construction
// leaves.
TEST(Init, SetsTheFixedNumbersSpeedsAndSounds) {
    GameRig rig;
    const Game& game = rig.TheGame;
    EXPECT_EQ(game.CurrentLevel(), 1);
    EXPECT_EQ(BoardMax, (GridPoint{19, 19}));
    EXPECT_EQ(GrowBy, 1);
    EXPECT_EQ(StartLength, 5);
    EXPECT_EQ(LevelLength, 20);
    EXPECT_EQ(StartLives, 5);
    EXPECT_EQ(MaxLevel, 99);
    const struct {
        const char* name;
        int interval;
        int points;
    } speeds[] = {{"", 0, 0}, {"Slow", 300, 5}, {"Medium", 200, 10}, {"Fast", 100, 20}};
    // Row 0 of the table is blank, so only rows 1 to 3 are compared.
    for (int row = 1; row <= 3; ++row) {
        EXPECT_EQ(game.SpeedTable()[row].SpeedName, speeds[row].name);
        EXPECT_EQ(game.SpeedTable()[row].SpeedInterval, speeds[row].interval);
        EXPECT_EQ(game.SpeedTable()[row].SpeedPoints, speeds[row].points);
    }
    // The slow row's pace, with the slider on the middle row.
    EXPECT_EQ(rig.Timer.Ms, 300);
    EXPECT_EQ(game.SpeedPosition(), 2);
    EXPECT_FALSE(rig.Timer.On);
    // Seeded exactly once, with a value below the bound checked next.
    EXPECT_EQ(rig.Rand.Seeds.size(), 1u);
    EXPECT_LT(rig.Rand.Seeds[0], 86400u);
    // The mixer is opened before anything is loaded, and the five sounds take indexes 0 to 4 in
    // this order.
    EXPECT_EQ(rig.Sound.Calls, (std::vector<std::string>{"init", "load 0 move.wav",
                                                         "load 1 death.wav", "load 2 zimble.wav",
                                                         "load 3 heart.wav", "load 4 level.wav"}));
    EXPECT_FALSE(game.Playing());
    // Construction paints nothing.
    EXPECT_EQ(rig.Screen.Paints, 0);
}

// Two generators given the same seed must produce the same stream; each of 100000 draws must also
// lie in [0, 1).
TEST(RandomGenerator, StaysBelowOneAndRepeatsForTheSameSeed) {
    RandomGenerator a;
    RandomGenerator b;
    a.Seed(4711);
    b.Seed(4711);
    for (int i = 0; i < 100000; ++i) {
        const float r = a.Next();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        ASSERT_EQ(r, b.Next());
    }
}

// Two levels exist so that a game can be moved to level 2 and the tests can show NewGame taking it
// back to 1.
struct Started : ::testing::Test {
    Started() {
        rig.Folder.Write("01.lev", testing::OpenLevelText());
        rig.Folder.Write("02.lev", testing::OpenLevelText());
    }
    GameRig rig;
    Game& game = rig.TheGame;
};

TEST_F(Started, NewGameSetsUpLevelOneWithFullLivesAndNoScore) {
    // Moved to level 2 before NewGame, which must return it to level 1.
    testing::SetUp(game).Level(2);
    game.NewGame();
    EXPECT_EQ(game.CurrentLevel(), 1);
    EXPECT_TRUE(game.WaitingForStart());
    // The timer runs from NewGame on, although the worm waits for Space.
    EXPECT_TRUE(rig.Timer.On);
    EXPECT_FALSE(rig.Screen.PausePressed);
    EXPECT_EQ(rig.Screen.Score, "0");
    EXPECT_EQ(game.Lives(), 5);
    EXPECT_EQ(rig.Screen.CountVisibleLifeIcons(), 5);
    EXPECT_EQ(rig.Screen.LivesText, "");
    EXPECT_FALSE(game.Playing()) << "only Space starts play";
}

TEST_F(Started, NewGameDuringAGameStartsAgainAndKeepsPlaying) {
    game.NewGame();
    // Key 32, the space character's code, starts play.
    game.KeyDown(testing::Key(32));
    testing::SetUp(game).Score(150);
    testing::SetUp(game).Lives(2);
    testing::SetUp(game).Level(2);
    // Paused before the second NewGame, which must clear the pause: the timer is back on and the
    // button is up.
    game.Pause();
    game.NewGame();
    // Unlike a first NewGame, one made during a game keeps Playing true while the level waits for
    // Space.
    EXPECT_TRUE(game.Playing());
    EXPECT_TRUE(game.WaitingForStart());
    EXPECT_EQ(game.CurrentLevel(), 1);
    EXPECT_EQ(game.ScoreText(), "0");
    EXPECT_EQ(game.Lives(), 5);
    EXPECT_TRUE(rig.Timer.On);
    EXPECT_FALSE(rig.Screen.PausePressed);
}

TEST_F(Started, PauseOperationsActOnlyWhilePlaying) {
    // Before any game nothing happens.
    game.Pause();
    testing::Procedures(game).PauseToggle();
    EXPECT_FALSE(rig.Timer.On);
    game.UnPause();
    EXPECT_FALSE(rig.Timer.On);
    EXPECT_FALSE(rig.Screen.PausePressed);

    game.NewGame();
    game.KeyDown(testing::Key(32));
    game.Pause();
    EXPECT_FALSE(rig.Timer.On);
    EXPECT_TRUE(rig.Screen.PausePressed);
    game.UnPause();
    EXPECT_TRUE(rig.Timer.On);
    EXPECT_FALSE(rig.Screen.PausePressed);
    // The Pause button flips its own look; the toggle only switches the timer.
    rig.Screen.PausePressed = true;
    testing::Procedures(game).PauseToggle();
    EXPECT_FALSE(rig.Timer.On);
    testing::Procedures(game).PauseToggle();
    EXPECT_TRUE(rig.Timer.On);
    EXPECT_TRUE(rig.Screen.PausePressed);
}

// The screen learns each phase once, as it changes, with what it shows it by: whether the level
// waits for Space and the head's row. A step that leaves the phase as it was tells nothing.
TEST_F(Started, EachPhaseIsToldOnceAsItChangesWithTheHeadsRow) {
    using P = GamePhase;
    struct Told {
        P Phase;
        bool Waiting;
        int HeadRow;
    };
    // Each call drains PhasesShown, so each check sees only the notices since the previous one.
    const auto told = [&] {
        std::vector<Told> all;
        for (const PhaseChange& change : rig.Screen.PhasesShown)
            all.push_back({change.Phase, change.WaitingForStart, change.HeadRow});
        rig.Screen.PhasesShown.clear();
        return all;
    };
    // The four-iterator std::equal also requires both lists to have the same length.
    const auto same = [](const std::vector<Told>& a, const std::vector<Told>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Told& x, const Told& y) {
            return x.Phase == y.Phase && x.Waiting == y.Waiting && x.HeadRow == y.HeadRow;
        });
    };
    game.NewGame();
    EXPECT_TRUE(same(told(), {{P::WaitingForSpace, true, 12}}));
    game.Pause(); // not yet playing: nothing changes
    game.Tick();
    EXPECT_TRUE(told().empty());
    game.KeyDown(KeyCommand::Space);
    // Space and two ticks give a single Running notice carrying row 12, the row at the change; the
    // head then moves up to row 10 without a further notice, as the Paused notice shows.
    game.Tick();
    game.Tick();
    EXPECT_TRUE(same(told(), {{P::Running, false, 12}}));
    game.Pause();
    // The second Pause repeats the phase and adds no notice.
    game.Pause();
    EXPECT_TRUE(same(told(), {{P::Paused, false, 10}}));
    game.UnPause();
    EXPECT_TRUE(same(told(), {{P::Running, false, 10}}));
    // A position taken over is told even in the phase the game was in.
    testing::SetUp(game).Head(10, 9);
    EXPECT_TRUE(same(told(), {{P::Running, false, 9}}));
}

TEST_F(Started, ClosingDuringAGameEndsItAsLostThenClosesTheMixer) {
    game.NewGame();
    game.KeyDown(testing::Key(32));
    rig.Sound.ForgetCalls();
    game.Unload();
    // Sound 1, death.wav by the load order above, plays before the mixer closes.
    EXPECT_EQ(rig.Sound.Calls, (std::vector<std::string>{"play 1 0", "close"}));
    EXPECT_EQ(rig.Screen.LivesText, "Died!");
    EXPECT_EQ(game.Lives(), 0);
    EXPECT_FALSE(game.Playing());
    EXPECT_FALSE(rig.Timer.On);
    EXPECT_FALSE(rig.Screen.PauseEnabled);
}

// With no game running, Unload leaves the lives text untouched.
TEST_F(Started, ClosingWithoutAGameOnlyClosesTheMixer) {
    rig.Sound.ForgetCalls();
    game.Unload();
    EXPECT_EQ(rig.Sound.Calls, (std::vector<std::string>{"close"}));
    EXPECT_EQ(rig.Screen.LivesText, "");
}

} // namespace
} // namespace grelk
