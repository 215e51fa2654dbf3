#include "scores/score_codec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace grelk {
namespace {

TEST(ScrambleKey, KeepsEveryShiftedDigitPrintable) {
    for (const std::int16_t entry : ScrambleKey) {
        EXPECT_GT(entry, 0);
        for (char digit = '0'; digit <= '9'; ++digit) {
            const int code = digit + entry;
            EXPECT_GE(code, 32) << digit << " + " << entry;
            EXPECT_LT(code, 127) << digit << " + " << entry;
        }
    }
}

TEST(ScrambleScore, ShiftsPositionPByKeyEntryPMod4) {
    const std::string scrambled = ScrambleScore("00000");
    ASSERT_EQ(scrambled.size(), 5u);
    const int entryOf[] = {1, 2, 3, 0, 1};
    for (std::size_t i = 0; i < scrambled.size(); ++i)
        EXPECT_EQ(scrambled[i], '0' + ScrambleKey[static_cast<std::size_t>(entryOf[i])])
            << "position " << i + 1;
    EXPECT_EQ(UnscrambleScore(scrambled), "00000");
    EXPECT_EQ(ScrambleScore(""), "");
    EXPECT_EQ(UnscrambleScore(""), "");
}

// Tables saved by earlier runs must stay readable: these stored forms never change.
TEST(StoredScoreText, KeepsItsFormAcrossVersions) {
    const struct {
        std::int32_t score;
        std::int32_t withCheckDigit;
        const char* stored;
    } cases[] = {{0, 0, "a"}, {7, 79, "hT"}, {1234, 12346, "bMnEg"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        EXPECT_EQ(AddCheckDigit(c.score), c.withCheckDigit);
        EXPECT_EQ(StoredScoreText(c.score), c.stored);
    }
}

TEST(StoredScoreText, LoadsBackAsTheDecimalScoreAndZeroAsEmpty) {
    for (const std::int32_t score : {1, 9, 10, 99, 100, 12345, 999999, 2000000000 / 10}) {
        SCOPED_TRACE(score);
        const std::string stored = StoredScoreText(score);
        EXPECT_EQ(stored.size(), std::to_string(score).size() + 1);
        EXPECT_EQ(ScoreFromStoredText(stored), score);
    }
    EXPECT_EQ(StoredScoreText(0).size(), 1u);
    EXPECT_EQ(ScoreFromStoredText(StoredScoreText(0)), std::nullopt);
}

TEST(AddCheckDigit, ClampsScoresThatTheStoredFormCannotHold) {
    constexpr std::int64_t limit = std::numeric_limits<std::int32_t>::max();
    // The largest storable score fits; one more would not.
    EXPECT_LE(std::int64_t{MaxStoredScore} * 10 + CheckDigit(MaxStoredScore), limit);
    EXPECT_GT(std::int64_t{MaxStoredScore + 1} * 10 + CheckDigit(MaxStoredScore + 1), limit);
    EXPECT_EQ(AddCheckDigit(MaxStoredScore) / 10, MaxStoredScore);

    EXPECT_EQ(AddCheckDigit(MaxStoredScore + 1), AddCheckDigit(MaxStoredScore));
    EXPECT_EQ(AddCheckDigit(std::numeric_limits<std::int32_t>::max()),
              AddCheckDigit(MaxStoredScore));
    EXPECT_EQ(AddCheckDigit(-5), AddCheckDigit(0));
    EXPECT_EQ(ScoreFromStoredText(StoredScoreText(std::numeric_limits<std::int32_t>::max())),
              MaxStoredScore);
}

TEST(ScoreFromStoredText, DropsTheLastCharacterUnread) {
    const std::string right = StoredScoreText(1234);
    std::string wrong = right;
    wrong.back() = static_cast<char>(wrong.back() == 'g' ? 'h' : 'g');
    EXPECT_EQ(ScoreFromStoredText(wrong), 1234);
    // Even a last character that is no digit at all.
    wrong.back() = '~';
    EXPECT_EQ(ScoreFromStoredText(wrong), 1234);
    // One character is the check digit alone.
    EXPECT_EQ(ScoreFromStoredText(right.substr(0, 1)), std::nullopt);
}

// Hand-made stored forms the game never writes: the table holds the number they name.
TEST(ScoreFromStoredText, ReadsHandMadeDigitsAsTheirNumber) {
    const struct {
        const char* digits; // before the check digit
        std::optional<std::int64_t> score;
    } cases[] = {
        {"000123", 123},
        {"0", 0}, // a 0 written out, unlike the game's own lone check digit
        {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
        {"99999999999999999999999", std::numeric_limits<std::int64_t>::max()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScoreFromStoredText(ScrambleScore(std::string(c.digits) + "7")), c.score)
            << c.digits;
}

TEST(ScoreFromStoredText, LoadsDamagedTextsAsAnEmptyScore) {
    const std::string good = StoredScoreText(1234);
    const struct {
        const char* why;
        std::string stored;
    } cases[] = {
        {"a kept character unscrambles to a letter", "z" + good.substr(1)},
        {"a kept character falls below code 0", std::string("\x01", 1) + good.substr(1)},
        {"the last character falls below code 0", good.substr(0, 4) + std::string("\x01", 1)},
        {"a character outside ASCII (UTF-8 bytes)", good.substr(0, 2) + "\xC3\xA9" + "g"},
        {"plain digits, as if never scrambled", "12346"},
        {"a space", "b nEg"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ScoreFromStoredText(c.stored), std::nullopt) << c.why;
        // Damage, not an empty row: the store is kept aside before it is overwritten.
        EXPECT_FALSE(StoredScoreReadable(c.stored)) << c.why;
    }
    // What the game writes, a missing score and a wrong check digit all read as they should.
    std::string wrongCheck = good;
    wrongCheck.back() = '~';
    for (const std::string& stored : {good, StoredScoreText(0), std::string(), wrongCheck})
        EXPECT_TRUE(StoredScoreReadable(stored)) << stored;
}

} // namespace
} // namespace grelk
