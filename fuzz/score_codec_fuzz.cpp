// Stored score texts of any bytes: loading one gives no score or one a game can make, and every
// score comes back from its stored form as it went in (clamped to what the form can hold; 0,
// stored as a lone check digit, comes back as no score).
#include "scores/score_codec.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view stored(reinterpret_cast<const char*>(data), size);

    const std::optional<std::int64_t> score = grelk::ScoreFromStoredText(stored);
    if (score && (*score < 0 || stored.size() < 2)) std::abort();

    const std::string plain = grelk::UnscrambleScore(stored);
    if (!plain.empty() && grelk::ScrambleScore(plain) != stored) std::abort();

    std::int32_t number = 0;
    std::memcpy(&number, data, std::min(size, sizeof number));
    const std::int32_t kept = std::clamp(number, std::int32_t{0}, grelk::MaxStoredScore);
    const std::optional<std::int64_t> back =
        grelk::ScoreFromStoredText(grelk::StoredScoreText(number));
    if (kept == 0 ? back.has_value() : back != std::int64_t{kept}) std::abort();
    return 0;
}
