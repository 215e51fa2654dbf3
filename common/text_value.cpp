/*
 * Reads the decimal number a text begins with: leading blanks, one optional sign, then
 * fixed-notation digits.
 */
#include "common/text_value.h"

#include <charconv>
#include <cmath>

namespace grelk {

double NumericValue(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos) return 0.0;
    text.remove_prefix(start);
    double sign = 1.0;
    if (text.front() == '-' || text.front() == '+') {
        if (text.front() == '-') sign = -1.0;
        text.remove_prefix(1);
    }
    // from_chars takes a sign of its own; after ours only the number may follow.
    if (text.empty() || !((text.front() >= '0' && text.front() <= '9') || text.front() == '.'))
        return sign * 0.0;
    double value = 0.0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    (void)end;
    // Digits past a double's range give infinity with their sign; a lone "." fails to parse and
    // leaves 0.
    if (error == std::errc::result_out_of_range) value = HUGE_VAL;
    return sign * value;
}

} // namespace grelk
