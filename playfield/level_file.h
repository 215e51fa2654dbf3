#pragma once

#include "flow/game_numbers.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace grelk {

// A level file holds the field, row by row.
inline constexpr int LevelColumns = FieldColumns;
inline constexpr int LevelRows = FieldRows;
inline constexpr int LevelCells = FieldCells;

struct LevelFault {
    enum class Kind {
        NotWholeNumber, // the token is read as 0
        NoPicture,      // a whole number that is not -1, 0 or 1 to 34; kept as it is
    };
    Kind What = Kind::NotWholeNumber;
    int Index = 0; // position in reading order: row Index / 20, column Index % 20
    std::string Token;
};

struct ParsedLevel {
    // Row by row; numbers the text does not supply read as 0.
    std::array<std::int32_t, LevelCells> Values{};
    // How many numbers the text supplied, at most 400.
    int NumbersRead = 0;
    std::vector<LevelFault> Faults;

    bool Complete() const { return NumbersRead == LevelCells; }
};

// Reads the first 400 numbers of a level text. Numbers are separated by commas, blanks and
// line ends; whatever follows the 400th is ignored. Never fails: see the faults.
ParsedLevel ParseLevel(std::string_view text);

// A one-line description of the first fault, or empty for a sound level.
std::string FirstFaultText(const ParsedLevel& level);

// The file name of a level: 01.lev to 09.lev, then 10.lev, 11.lev, ... 100.lev.
std::string LevelFileName(std::int32_t level);

// The whole text of a file, or nothing when it cannot be read. Reads at most `limit` bytes,
// far more than any level needs, so a runaway file cannot stall the game.
std::optional<std::string> ReadTextFile(const std::filesystem::path& path,
                                        std::size_t limit = 1 << 20);

} // namespace grelk
