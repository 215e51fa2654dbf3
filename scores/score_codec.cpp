#include "scores/score_codec.h"

#include <algorithm>
#include <charconv>

namespace grelk {

namespace {

std::string Shifted(std::string_view text, int direction) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t index = 0; index < text.size(); ++index) {
        const std::size_t position = index + 1;
        const int code = static_cast<unsigned char>(text[index]) +
                         direction * ScrambleKey[position % ScrambleKey.size()];
        if (code < 0 || code > 255) return {};
        result.push_back(static_cast<char>(code));
    }
    return result;
}

} // namespace

std::int32_t AddCheckDigit(std::int32_t score) {
    score = std::clamp(score, std::int32_t{0}, MaxStoredScore);
    return score * 10 + CheckDigit(score);
}

std::string ScrambleScore(std::string_view text) {
    return Shifted(text, +1);
}

std::string UnscrambleScore(std::string_view text) {
    return Shifted(text, -1);
}

std::string StoredScoreText(std::int32_t score) {
    return ScrambleScore(std::to_string(AddCheckDigit(score)));
}

namespace {
bool AllDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}
} // namespace

std::optional<std::int64_t> ScoreFromStoredText(std::string_view stored) {
    const std::string plain = UnscrambleScore(stored);
    if (plain.empty()) return std::nullopt;
    const std::string_view digits = std::string_view(plain).substr(0, plain.size() - 1);
    // A hand-edited or damaged entry must not put letters into the table, where they would
    // rank as 0 and be saved back as 0 anyway.
    if (digits.empty() || !AllDigits(digits)) return std::nullopt;
    std::int64_t score = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), score);
    (void)end;
    // Beyond any score: it still ranks above every other, and saves as the largest stored one.
    if (error == std::errc::result_out_of_range) return std::numeric_limits<std::int64_t>::max();
    return score;
}

bool StoredScoreReadable(std::string_view stored) {
    if (stored.empty()) return true;
    const std::string plain = UnscrambleScore(stored);
    // The last character is the check digit, which is dropped unread.
    return !plain.empty() && AllDigits(std::string_view(plain).substr(0, plain.size() - 1));
}

} // namespace grelk
