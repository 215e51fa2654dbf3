/*
 * Writes level values as text, twenty numbers a line; the one-argument form hands every cell, with
 * none kept as written, to the full form, which stops at `count` or at LevelCells, whichever comes
 * first.
 */
#include "levels/level_text.h"

#include <cstdio>

namespace grelk {

std::string LevelText(const LevelValues& values) {
    return LevelText(values, LevelCells, {});
}

std::string LevelText(const LevelValues& values, int count,
                      const std::map<int, std::string>& asWritten) {
    std::string text;
    for (int i = 0; i < count && i < LevelCells; ++i) {
        if (const auto written = asWritten.find(i); written != asWritten.end()) {
            text += written->second;
        } else {
            char number[16];
            std::snprintf(number, sizeof number, "%2d", values[static_cast<std::size_t>(i)]);
            text += number;
        }
        // A line ends after the last column and also after the last cell written, so a short level
        // still ends in a line feed: with twenty columns and count 25, lines end after cells 19
        // and 24.
        const bool lineEnd = i % LevelColumns == LevelColumns - 1 || i + 1 == count;
        text += lineEnd ? '\n' : ' ';
    }
    return text;
}

} // namespace grelk
