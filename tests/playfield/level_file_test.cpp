#include "playfield/level_file.h"
#include "tests/support/fakes.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace grelk {
namespace {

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
    EXPECT_EQ(level.Values[4], 0);
    EXPECT_EQ(FirstFaultText(level), "only 4 of 400 numbers (the rest read as 0)");
    EXPECT_EQ(ParseLevel("").NumbersRead, 0);
}

TEST(ParseLevel, BadTokensReadAsZeroAndOutOfRangeValuesStayAsRead) {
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
        {"+12", 12, false, {}},
        {"034", 34, false, {}},
        {"-1", -1, false, {}},
    };
    for (const auto& c : cases) {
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

TEST(ParseLevel, FirstFaultNamesRowAndColumn) {
    std::string text;
    for (int i = 0; i < LevelCells; ++i)
        text += (i == 45 ? "x" : i == 50 ? "77" : "0") + std::string(" ");
    EXPECT_EQ(FirstFaultText(ParseLevel(text)),
              "row 3, column 6: \"x\" is not a whole number (read as 0)");
}

TEST(ParseLevel, RandomBytesNeverBreakTheReader) {
    std::mt19937 engine(12345);
    std::uniform_int_distribution<int> length(0, 3000);
    std::uniform_int_distribution<int> byte(0, 255);
    const char alphabet[] = "0123456789-+,, \n\r\t.x";
    std::uniform_int_distribution<int> pick(0, sizeof alphabet - 2);
    for (int round = 0; round < 3000; ++round) {
        std::string text(static_cast<std::size_t>(length(engine)), '\0');
        // Half pure noise, half noise shaped like level files, which reaches the number paths.
        for (char& c : text)
            c = round % 2 ? static_cast<char>(byte(engine)) : alphabet[pick(engine)];
        const ParsedLevel level = ParseLevel(text);
        ASSERT_LE(level.NumbersRead, LevelCells);
        ASSERT_LE(level.Faults.size(), static_cast<std::size_t>(level.NumbersRead));
        for (const LevelFault& fault : level.Faults) {
            ASSERT_LT(fault.Index, level.NumbersRead);
            if (fault.What == LevelFault::Kind::NotWholeNumber) {
                ASSERT_EQ(level.Values[static_cast<std::size_t>(fault.Index)], 0);
            }
        }
        (void)FirstFaultText(level);
    }
}

TEST(ReadTextFile, MissingFilesAndFoldersCannotBeRead) {
    testing::TempFolder folder;
    folder.Write("01.lev", "1,2,3");
    EXPECT_EQ(ReadTextFile(folder.Path() / "01.lev"), "1,2,3");
    EXPECT_FALSE(ReadTextFile(folder.Path() / "02.lev"));
    EXPECT_FALSE(ReadTextFile(folder.Path()));
    EXPECT_EQ(ReadTextFile(folder.Path() / "01.lev", 2), "1,");
}

} // namespace
} // namespace grelk
