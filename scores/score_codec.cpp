#include "scores/score_codec.h"

#include <algorithm>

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

std::string ScoreFromStoredText(std::string_view stored) {
    std::string score = UnscrambleScore(stored);
    if (score.empty()) return score;
    score.pop_back();
    // A hand-edited or damaged entry must not put letters into the table, where they would
    // rank as 0 and be saved back as 0 anyway.
    if (!AllDigits(score)) return {};
    return score;
}

bool StoredScoreReadable(std::string_view stored) {
    if (stored.empty()) return true;
    const std::string plain = UnscrambleScore(stored);
    // The last character is the check digit, which is dropped unread.
    return !plain.empty() && AllDigits(std::string_view(plain).substr(0, plain.size() - 1));
}

} // namespace grelk
