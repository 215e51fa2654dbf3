#pragma once

#include "common/game_numbers.h"
#include "files/read_file.h"

#include <array>
#include <cstddef>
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

// A level is 400 short numbers; a file this big is not a level, whatever else it is.
inline constexpr std::size_t MaxLevelFileBytes = std::size_t{1} << 20;

struct LevelFault {
    enum class Kind {
        NotWholeNumber, // the token is read as 0
        NoPicture,      // a whole number that is not -1, 0 or 1 to 34; kept as it is
    };
    Kind What = Kind::NotWholeNumber;
    int Index = 0;     // position in reading order: row Index / 20, column Index % 20
    std::string Token; // as written, cut to a length a message can show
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
// line ends; a UTF-8 byte-order mark at the start is skipped; whatever follows the 400th
// number is ignored. Never fails: see the faults.
ParsedLevel ParseLevel(std::string_view text);

// The file name of a level: 01.lev to 09.lev, then 10.lev, 11.lev, ... 100.lev.
std::string LevelFileName(std::int32_t level);

// The whole text of a level file, read through the safe-file module: a regular file only, never
// past `limit` bytes, a pipe or a device refused without waiting on it.
TextRead ReadLevelText(const std::filesystem::path& path, std::size_t limit = MaxLevelFileBytes);

// The text alone, for callers that need not say why it is missing.
std::optional<std::string> ReadTextFile(const std::filesystem::path& path,
                                        std::size_t limit = MaxLevelFileBytes);

} // namespace grelk
