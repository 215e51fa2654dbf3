/*
 * Tests the level file reader in two layers. LevelFileName and ReadLevelText locate and load a
 * level's bytes, refusing anything that is not a plain file within MaxLevelFileBytes. ParseLevel
 * turns the text into LevelCells values row by row, together with a fault list and a count of the
 * numbers read. A seeded random round checks that the parser's rules hold for any bytes.
 */
#include "playfield/level_file.h"
#include "tests/support/fakes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include <sys/stat.h>

namespace grelk {
namespace {

// Levels below ten get a leading zero; from ten up, including 100, the plain decimal is used.
TEST(LevelFileName, TwoDigitsBelowTenThenPlainDecimal) {
    const struct {
        int level;
        const char* name;
    } cases[] = {{1, "01.lev"},  {3, "03.lev"},  {9, "09.lev"},   {10, "10.lev"},
                 {12, "12.lev"}, {99, "99.lev"}, {100, "100.lev"}};
    for (const auto& c : cases)
        EXPECT_EQ(LevelFileName(c.level), c.name) << c.level;
}

TEST(ParseLevel, NumbersEndAtCommasBlanksAndLineEnds) {
    std::string text;
    // Seven separators cycle over the 400 numbers, mixing blanks, tabs, both line endings and
    // commas that have blanks or a line end beside them.
    const char* separators[] = {",", " ", "\n", "\r\n", " , ", "\t", ",\n"};
    for (int i = 0; i < LevelCells; ++i)
        text += std::to_string(i % 35) + separators[i % 7];
    const ParsedLevel level = ParseLevel(text);
    EXPECT_TRUE(level.Complete());
    EXPECT_TRUE(level.Faults.empty());
    for (int i = 0; i < LevelCells; ++i)
        ASSERT_EQ(level.Values[i], i % 35) << i;
}

TEST(ParseLevel, ReadsRowByRowAndIgnoresWhatFollowsThe400th) {
    std::string text;
    for (int i = 0; i < LevelCells; ++i)
        text += (i == 21 ? "-1" : i == 399 ? "7" : "0") + std::string(",");
    text += "garbage 99 -5";
    const ParsedLevel level = ParseLevel(text);
    EXPECT_TRUE(level.Faults.empty());
    EXPECT_EQ(level.Values[1 * 20 + 1], -1); // row 1, column 1
    EXPECT_EQ(level.Values[399], 7);
}

TEST(ParseLevel, ShortTextLeavesTheRestZeroAndSaysHowManyWereRead) {
    const ParsedLevel level = ParseLevel("34,34,34\n34");
    EXPECT_EQ(level.NumbersRead, 4);
    EXPECT_FALSE(level.Complete());
    EXPECT_EQ(level.Values[3], 34);
    // Cells past the fourth number stay zero, and empty text reads no numbers at all.
    EXPECT_EQ(level.Values[4], 0);
    EXPECT_EQ(ParseLevel("").NumbersRead, 0);
}

TEST(ParseLevel, BadTokensReadAsZeroAndOutOfRangeValuesStayAsRead) {
    // A token that is not a whole number becomes 0 with NotWholeNumber. An out-of-range number
    // keeps its value, clamped to the 32-bit limits, with a NoPicture fault. A leading plus and
    // leading zeros are accepted.
    const struct {
        const char* token;
        std::int32_t value;
        bool fault;
        LevelFault::Kind kind;
    } cases[] = {
        {"abc", 0, true, LevelFault::Kind::NotWholeNumber},
        {"1.5", 0, true, LevelFault::Kind::NotWholeNumber},
        {"-", 0, true, LevelFault::Kind::NotWholeNumber},
        {"3x", 0, true, LevelFault::Kind::NotWholeNumber},
        {"35", 35, true, LevelFault::Kind::NoPicture},
        {"-2", -2, true, LevelFault::Kind::NoPicture},
        {"99999999999", 2147483647, true, LevelFault::Kind::NoPicture},
        {"-99999999999", -2147483648, true, LevelFault::Kind::NoPicture},
        {"\xEF\xBB\xBF"
         "7",
         0, true, LevelFault::Kind::NotWholeNumber}, // a mark only leads a file
        {"+12", 12, false, {}},
        {"034", 34, false, {}},
        {"-1", -1, false, {}},
    };
    for (const auto& c : cases) {
        // The token sits between two good numbers, so its fault index is 1, and the 6 after it
        // must still be read.
        const ParsedLevel level = ParseLevel(std::string("5, ") + c.token + ", 6");
        EXPECT_EQ(level.NumbersRead, 3) << c.token;
        EXPECT_EQ(level.Values[1], c.value) << c.token;
        EXPECT_EQ(level.Values[2], 6) << c.token;
        ASSERT_EQ(level.Faults.size(), c.fault ? 1u : 0u) << c.token;
        if (c.fault) {
            EXPECT_EQ(level.Faults[0].What, c.kind) << c.token;
            EXPECT_EQ(level.Faults[0].Index, 1) << c.token;
        }
    }
}

TEST(ParseLevel, SkipsAByteOrderMarkAtTheStart) {
    const ParsedLevel level = ParseLevel("\xEF\xBB\xBF"
                                         "34,7\n");
    EXPECT_TRUE(level.Faults.empty());
    EXPECT_EQ(level.NumbersRead, 2);
    EXPECT_EQ(level.Values[0], 34);
}

TEST(ParseLevel, LongTokensAreCutForTheMessage) {
    // 100000 sevens saturate to 2147483647, and both faults carry their text cut to 40 characters.
    const ParsedLevel level = ParseLevel(std::string(100000, '7') + " " + std::string(5000, 'x'));
    ASSERT_EQ(level.Faults.size(), 2u);
    EXPECT_EQ(level.Values[0], 2147483647);
    EXPECT_EQ(level.Faults[0].Token, std::string(40, '7'));
    EXPECT_EQ(level.Faults[1].Token, std::string(40, 'x'));
}

TEST(ParseLevel, RandomBytesNeverBreakTheReader) {
    // The fixed seed makes any failing round repeatable.
    std::mt19937 engine(12345);
    std::uniform_int_distribution<int> length(0, 3000);
    std::uniform_int_distribution<int> byte(0, 255);
    const char alphabet[] = "0123456789-+,, \n\r\t.x";
    // sizeof counts the terminating NUL, so 0 to 19 covers the 20 characters, with the comma drawn
    // twice as often.
    std::uniform_int_distribution<int> pick(0, sizeof alphabet - 2);
    for (int round = 0; round < 3000; ++round) {
        std::string text(static_cast<std::size_t>(length(engine)), '\0');
        // Half pure noise, half noise shaped like level files, which reaches the number paths.
        for (char& c : text)
            c = round % 2 ? static_cast<char>(byte(engine)) : alphabet[pick(engine)];
        const ParsedLevel level = ParseLevel(text);
        // For any input: at most 400 numbers, at most one fault per number, each fault pointing at
        // a number that was read, and 0 wherever a token was not a whole number.
        ASSERT_LE(level.NumbersRead, LevelCells);
        ASSERT_LE(level.Faults.size(), static_cast<std::size_t>(level.NumbersRead));
        for (const LevelFault& fault : level.Faults) {
            ASSERT_LT(fault.Index, level.NumbersRead);
            if (fault.What == LevelFault::Kind::NotWholeNumber) {
                ASSERT_EQ(level.Values[static_cast<std::size_t>(fault.Index)], 0);
            }
        }
    }
}

TEST(ReadLevelText, ReadsPlainFilesToTheEndAndRefusesEverythingElse) {
    testing::TempFolder folder;
    const auto at = [&](const char* name) { return folder.Path() / name; };
    folder.Write("01.lev", "1,2,3");
    // A file of exactly MaxLevelFileBytes is read; one byte more is refused as TooLarge.
    folder.Write("bound.lev", std::string(MaxLevelFileBytes, ' '));
    folder.Write("over.lev", std::string(MaxLevelFileBytes + 1, ' '));
    std::filesystem::create_symlink("/proc/self/status", at("proc.lev"));
    // A link to a missing target reads as Missing, and two links that point at each other read as
    // Unreadable.
    std::filesystem::create_symlink(at("nowhere.lev"), at("dangling.lev"));
    std::filesystem::create_symlink(at("loop2.lev"), at("loop.lev"));
    std::filesystem::create_symlink(at("loop.lev"), at("loop2.lev"));
    std::filesystem::create_directory(at("folder.lev"));
    ASSERT_EQ(mkfifo(at("fifo.lev").c_str(), 0600), 0); // no writer: opening must not wait
    const struct {
        const char* name;
        ReadFailure failure;
        std::size_t size;
    } cases[] = {
        {"01.lev", ReadFailure::None, 5},
        {"bound.lev", ReadFailure::None, MaxLevelFileBytes},
        {"over.lev", ReadFailure::TooLarge, 0},
        {"missing.lev", ReadFailure::Missing, 0},
        {"dangling.lev", ReadFailure::Missing, 0},
        {"folder.lev", ReadFailure::Folder, 0},
        {"fifo.lev", ReadFailure::NotAFile, 0},
        {"loop.lev", ReadFailure::Unreadable, 0},
    };
    for (const auto& c : cases) {
        const TextRead read = ReadLevelText(at(c.name));
        EXPECT_EQ(read.Failure, c.failure) << c.name;
        // Text is present only on success; a refused file yields no partial text.
        EXPECT_EQ(read.Text.has_value(), c.failure == ReadFailure::None) << c.name;
        EXPECT_EQ(read.Text.value_or("").size(), c.size) << c.name;
    }
    EXPECT_EQ(ReadTextFile(at("01.lev")), "1,2,3");
    // With a limit of 4 bytes, the 5-byte file is refused.
    EXPECT_FALSE(ReadTextFile(at("01.lev"), 4)) << "over a smaller limit";

    // The file system reports size 0 here; the text is still read to its end.
    const TextRead proc = ReadLevelText(at("proc.lev"));
    ASSERT_TRUE(proc.Text);
    EXPECT_NE(proc.Text->find("\nPid:"), std::string::npos);
}

} // namespace
} // namespace grelk
