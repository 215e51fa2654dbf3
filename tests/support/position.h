#pragma once

#include "flow/game.h"

#include <gtest/gtest.h>

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace grelk::testing {

// Sets up a position through the game's public interface: starts from the game's current
// position, changes what the test names, and hands it to Game::Restore when the statement
// ends. A position the game refuses fails the test.
//
//   SetUp(game).Head(5, 5).Heading(Heading::Left).GrowCount(1);
class SetUp {
public:
    explicit SetUp(Game& target) : game(target), position(target.CurrentPosition()) {}
    ~SetUp() { EXPECT_TRUE(game.Restore(position)) << "the game refused the position"; }
    SetUp(const SetUp&) = delete;
    SetUp& operator=(const SetUp&) = delete;

    SetUp& Head(std::int32_t x, std::int32_t y) {
        position.Worm.HeadX = x;
        position.Worm.HeadY = y;
        return *this;
    }
    SetUp& Tail(std::int32_t x, std::int32_t y) {
        position.Worm.TailX = x;
        position.Worm.TailY = y;
        return *this;
    }
    SetUp& Heading(grelk::Heading heading) {
        position.Worm.Heading = heading;
        return *this;
    }
    SetUp& LastHeading(grelk::Heading heading) {
        position.Worm.LastHeading = heading;
        return *this;
    }
    SetUp& TailHeading(grelk::Heading heading) {
        position.Worm.TailHeading = heading;
        return *this;
    }
    SetUp& Length(std::int32_t length) {
        position.Worm.Length = length;
        return *this;
    }
    SetUp& Lives(std::int32_t lives) {
        position.Lives = lives;
        return *this;
    }
    SetUp& Level(std::int32_t level) {
        position.CurrentLevel = level;
        return *this;
    }
    SetUp& Score(std::int64_t score) {
        position.Score = score;
        return *this;
    }
    SetUp& GrowCount(std::int32_t count) {
        position.GrowCount = count;
        return *this;
    }
    SetUp& KeyLatch(bool taken) {
        position.KeyLatch = taken;
        return *this;
    }
    // A game started with Space and not over, in the given phase.
    SetUp& Playing(GamePhase phase = GamePhase::Running) {
        position.Playing = true;
        position.Phase = phase;
        return *this;
    }
    SetUp& NewRank(std::int16_t rank) {
        position.NewRank = rank;
        return *this;
    }
    // Names as the tests write them, in UTF-8.
    SetUp& TopScore(int rank, const std::string& name, std::optional<std::int64_t> score) {
        position.TopScores.at(static_cast<std::size_t>(rank)) = {QString::fromStdString(name),
                                                                 score};
        return *this;
    }
    // A row as the table shows it: an empty score text is a row without a score.
    SetUp& TopScore(int rank, const std::string& name, std::string_view shown) {
        std::optional<std::int64_t> score;
        if (!shown.empty()) {
            std::int64_t value = 0;
            const auto [end, error] =
                std::from_chars(shown.data(), shown.data() + shown.size(), value);
            EXPECT_TRUE(error == std::errc() && end == shown.data() + shown.size()) << shown;
            score = value;
        }
        return TopScore(rank, name, score);
    }
    SetUp& TopScoreName(int rank, const std::string& name) {
        position.TopScores.at(static_cast<std::size_t>(rank)).Name = QString::fromStdString(name);
        return *this;
    }

private:
    Game& game;
    Position position;
};

} // namespace grelk::testing
