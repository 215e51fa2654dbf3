/*
 * Holds the levels in the source tree's data/levels folder, found through GRELK_SOURCE_DIR, to the
 * checker and to rules stricter than it. Levels 1 to 99 must pass and no level 100 may exist.
 * Hazard counts may never drop from one level to the next. Each start needs room, no food may be
 * placed beforehand, and together the levels must use every listed picture.
 */
#include "levels/level_check.h"

#include "playfield/tiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

namespace {

std::filesystem::path LevelFolder() {
    return std::filesystem::path(std::getenv("GRELK_SOURCE_DIR")) / "data" / "levels";
}

grelk::ParsedLevel Load(int level) {
    const auto text = grelk::ReadTextFile(LevelFolder() / grelk::LevelFileName(level));
    EXPECT_TRUE(text) << grelk::LevelFileName(level);
    // An unreadable file records a failure but still parses an empty text, so the loops keep going
    // through every level.
    return grelk::ParseLevel(text.value_or(""));
}

TEST(ShippedLevels, EveryOnePassesTheChecker) {
    for (int level = 1; level <= 99; ++level) {
        const std::string name = grelk::LevelFileName(level);
        for (const auto& problem : grelk::CheckLevelFile(LevelFolder() / name))
            ADD_FAILURE() << name << ": " << grelk::ProblemText(problem).toStdString();
    }
    EXPECT_FALSE(std::filesystem::exists(LevelFolder() / grelk::LevelFileName(100)));
}

// The instructions promise more hazards at every level.
TEST(ShippedLevels, HazardsNeverFallFromOneLevelToTheNext) {
    int previous = 0;
    for (int level = 1; level <= 99; ++level) {
        const int hazards = grelk::HazardCount(Load(level));
        EXPECT_GE(hazards, previous) << grelk::LevelFileName(level);
        previous = hazards;
    }
    // Besides never falling, level 99 must hold more than 80 hazards beyond level 1.
    EXPECT_GT(grelk::HazardCount(Load(99)), grelk::HazardCount(Load(1)) + 80);
}

// Stricter than the checker asks of any file: a shipped level gives five cells to react in,
// and its food comes only from play.
TEST(ShippedLevels, StartWithRoomToReactAndHoldNoFood) {
    for (int level = 1; level <= 99; ++level) {
        const auto parsed = Load(level);
        // The checker accepts 3 free cells above the start. Shipped levels need 5.
        EXPECT_GE(grelk::FreeRunAbove(parsed), 5) << grelk::LevelFileName(level);
        for (std::int32_t value : parsed.Values)
            EXPECT_TRUE(value != grelk::TileZimble && value != grelk::TileHeart &&
                        value != grelk::TileWarp)
                << grelk::LevelFileName(level);
    }
}

TEST(ShippedLevels, UseEveryHazardPictureAndWallPiece) {
    std::set<std::int32_t> seen;
    for (int level = 1; level <= 99; ++level)
        for (std::int32_t value : Load(level).Values)
            seen.insert(value);
    for (std::int32_t code : {7, 8, 9, 10, 11, 12, 13, 14, 24, 25, 28, 30, 31, 32, 33, 34})
        EXPECT_TRUE(seen.count(code)) << "picture " << code << " is never used";
}

} // namespace
