#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace grelk {

// The shift of each character of a stored score text: position p (from 1) takes entry p mod 4.
// Every digit shifted by any entry is a letter, so the stored text never needs quoting.
inline constexpr std::array<std::int16_t, 4> ScrambleKey = {17, 49, 27, 59};

// The check digit: a weighted sum of the score cut down by 0, 1, 2, ... decimal digits,
// taken modulo 10.
inline constexpr std::array<std::int64_t, 5> CheckDigitWeights = {7, 3, 9, 1, 5};

constexpr std::int32_t CheckDigit(std::int32_t score) {
    std::int64_t sum = 0;
    std::int64_t truncated = score;
    for (const std::int64_t weight : CheckDigitWeights) {
        sum += weight * truncated;
        truncated /= 10;
    }
    return static_cast<std::int32_t>(sum % 10);
}

// The largest score whose stored number, score * 10 + check digit, fits 32 signed bits.
constexpr std::int32_t LargestStorableScore() {
    constexpr std::int64_t limit = std::numeric_limits<std::int32_t>::max();
    std::int32_t score = static_cast<std::int32_t>(limit / 10);
    while (std::int64_t{score} * 10 + CheckDigit(score) > limit)
        --score;
    return score;
}
inline constexpr std::int32_t MaxStoredScore = LargestStorableScore();

// score * 10 + its check digit. A score outside 0 to MaxStoredScore is taken as the nearer end,
// so the result always fits.
std::int32_t AddCheckDigit(std::int32_t score);

// Each character shifted up (Scramble) or down (Unscramble) by its ScrambleKey entry. A
// character that would leave the single-byte range spoils the whole text: the result is empty.
std::string ScrambleScore(std::string_view text);
std::string UnscrambleScore(std::string_view text);

// The stored text of a score, and the score back from a stored text: the last character (the
// check digit) is dropped unread; no digits before it (a stored 0) or anything but digits gives
// no score. Digits beyond the range of a score give the largest score.
std::string StoredScoreText(std::int32_t score);
std::optional<std::int64_t> ScoreFromStoredText(std::string_view stored);
// Whether a stored text is a score's stored form, or empty (no score stored). Any other text is
// damage that loads as an empty score.
bool StoredScoreReadable(std::string_view stored);

} // namespace grelk
