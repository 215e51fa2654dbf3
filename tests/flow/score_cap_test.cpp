#include "tests/support/fakes.h"
#include "tests/support/position.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace grelk {
namespace {

// A zimble's points never take the score past the largest the game can hold: it stops there
// rather than wrapping round to a negative score.
TEST(ScoreCap, AZimbleStopsTheScoreAtTheLargestItCanHold) {
    constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
    const std::int64_t points = Speeds[static_cast<std::size_t>(StartSpeedPosition)].SpeedPoints;
    const struct {
        std::int64_t before;
        std::int64_t after;
    } cases[] = {
        {most - points - 1, most - 1},
        {most - points, most},
        {most - points + 1, most},
        {most - 1, most},
        {most, most},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        testing::GameRig rig;
        rig.Folder.Write("01.lev", testing::BoxWith('Z'));
        rig.Rand.PushPlainZimble(3, 3);
        rig.TheGame.NewGame();
        testing::SetUp(rig.TheGame).Score(c.before);
        testing::Play(rig.TheGame, "S .");
        EXPECT_EQ(rig.TheGame.Score(), c.after);
        EXPECT_EQ(rig.Screen.Score, std::to_string(c.after));
    }
}

} // namespace
} // namespace grelk
