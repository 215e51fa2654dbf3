#include "common/text_value.h"

#include <cmath>
#include <cstdint>

namespace grelk {

double NumericValue(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t'))
        ++pos;
    double sign = 1.0;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
        if (text[pos] == '-') sign = -1.0;
        ++pos;
    }
    double value = 0.0;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos)
        value = value * 10.0 + (text[pos] - '0');
    if (pos < text.size() && text[pos] == '.') {
        double scale = 0.1;
        for (++pos; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
            value += (text[pos] - '0') * scale;
            scale /= 10.0;
        }
    }
    return sign * value;
}

std::string WholeText(double value) {
    return std::to_string(static_cast<std::int64_t>(std::llround(value)));
}

} // namespace grelk
