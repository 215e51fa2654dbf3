#include "playfield/level_file.h"

#include "playfield/tiles.h"

#include <algorithm>
#include <fstream>
#include <limits>

namespace grelk {

namespace {

bool IsSeparator(char c) {
    return c == ',' || c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

// A whole number in decimal with an optional sign. Values beyond 32 bits are clamped: they
// are still no tile, so the cell stays a hazard.
std::optional<std::int32_t> WholeNumber(std::string_view token) {
    std::string_view digits = token;
    bool negative = false;
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty()) return std::nullopt;
    for (char c : digits)
        if (c < '0' || c > '9') return std::nullopt;
    std::int64_t value = 0;
    constexpr std::int64_t cap = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    for (char c : digits) {
        value = value * 10 + (c - '0');
        if (value > cap) {
            value = cap;
            break;
        }
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<std::int32_t>::max())
        value = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value);
}

} // namespace

ParsedLevel ParseLevel(std::string_view text) {
    ParsedLevel level;
    std::size_t pos = 0;
    while (level.NumbersRead < LevelCells) {
        while (pos < text.size() && IsSeparator(text[pos]))
            ++pos;
        if (pos == text.size()) break;
        const std::size_t start = pos;
        while (pos < text.size() && !IsSeparator(text[pos]))
            ++pos;
        const std::string_view token = text.substr(start, pos - start);
        const int index = level.NumbersRead++;
        if (const auto number = WholeNumber(token)) {
            level.Values[static_cast<std::size_t>(index)] = *number;
            if (!IsLevelValue(*number))
                level.Faults.push_back({LevelFault::Kind::NoPicture, index, std::string(token)});
        } else {
            level.Faults.push_back(
                {LevelFault::Kind::NotWholeNumber, index, std::string(token.substr(0, 40))});
        }
    }
    return level;
}

std::string FirstFaultText(const ParsedLevel& level) {
    if (!level.Faults.empty()) {
        const LevelFault& fault = level.Faults.front();
        const std::string where = "row " + std::to_string(fault.Index / LevelColumns + 1) +
                                  ", column " + std::to_string(fault.Index % LevelColumns + 1);
        if (fault.What == LevelFault::Kind::NotWholeNumber)
            return where + ": \"" + fault.Token + "\" is not a whole number (read as 0)";
        return where + ": " + fault.Token + " is not -1, 0 or a tile code 1 to 34";
    }
    if (!level.Complete())
        return "only " + std::to_string(level.NumbersRead) + " of 400 numbers (the rest read as 0)";
    return {};
}

std::string LevelFileName(std::int32_t level) {
    return (level < 10 ? "0" : "") + std::to_string(level) + ".lev";
}

std::optional<std::string> ReadTextFile(const std::filesystem::path& path, std::size_t limit) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    const auto size = std::filesystem::file_size(path, error);
    std::string text(error ? limit : std::min<std::size_t>(size, limit), '\0');
    in.read(text.data(), static_cast<std::streamsize>(limit));
    if (in.bad()) return std::nullopt;
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text;
}

} // namespace grelk
