#include "playfield/level_file.h"

#include "playfield/tiles.h"

#include <charconv>
#include <limits>

namespace grelk {

namespace {

// Long enough to recognise any number, short enough for one line of a message box.
constexpr std::size_t TokenShown = 40;

bool IsSeparator(char c) {
    return c == ',' || c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

// A whole number in decimal with an optional sign. Values beyond 32 bits are clamped: they
// are still no tile, so the cell stays a hazard.
std::optional<std::int32_t> WholeNumber(std::string_view token) {
    std::string_view digits = token;
    const bool negative = !digits.empty() && digits.front() == '-';
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+'))
        digits.remove_prefix(1);
    // from_chars takes a sign of its own; after ours only digits may follow.
    if (digits.empty() || digits.front() < '0' || digits.front() > '9') return std::nullopt;
    std::uint64_t magnitude = 0;
    const char* last = digits.data() + digits.size();
    const auto [end, error] = std::from_chars(digits.data(), last, magnitude);
    if (end != last) return std::nullopt;
    constexpr std::int64_t cap = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t value = error == std::errc::result_out_of_range || magnitude > std::uint64_t{cap}
                             ? cap
                             : static_cast<std::int64_t>(magnitude);
    if (negative) value = -value;
    if (value > std::numeric_limits<std::int32_t>::max())
        value = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value);
}

} // namespace

ParsedLevel ParseLevel(std::string_view text) {
    // Some editors start a UTF-8 file with a byte-order mark; it is not part of the first number.
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());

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
                level.Faults.push_back(
                    {LevelFault::Kind::NoPicture, index, std::string(token.substr(0, TokenShown))});
        } else {
            level.Faults.push_back({LevelFault::Kind::NotWholeNumber, index,
                                    std::string(token.substr(0, TokenShown))});
        }
    }
    return level;
}

std::string LevelFileName(std::int32_t level) {
    // Built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) on "0" + std::string.
    std::string name;
    if (level < 10) name += '0';
    name += std::to_string(level);
    name += ".lev";
    return name;
}

TextRead ReadLevelText(const std::filesystem::path& path, std::size_t limit) {
    return ReadRegularFile(path, limit);
}

std::optional<std::string> ReadTextFile(const std::filesystem::path& path, std::size_t limit) {
    return ReadLevelText(path, limit).Text;
}

} // namespace grelk
