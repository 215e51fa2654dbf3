/*
 * Tests the level checker in two ways: by running the real levelcheck program through a shell pipe
 * and comparing its merged output and exit status word for word, and by calling the checking
 * functions directly. A table of fixtures, each with exactly one fault, pins the line that fault
 * must produce. Other tests cover a sound level, a bad file among good ones, a folder, a run with
 * no files, one text with several faults, and which tile codes count as hazards. The fixtures
 * folder comes from the GRELK_FIXTURES environment variable, which must be set because it is read
 * without a check. One test holds the game's own parse-and-judge path to the checker's wording for
 * every fixture.
 */
#include "levels/level_check.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>

namespace {

// Status stays -1 when popen fails or when the program does not exit normally, for instance when a
// signal ends it.
struct ToolRun {
    std::string Output;
    int Status = -1;
};

// Runs the real levelcheck program, as a level author would.
ToolRun LevelCheck(const std::string& arguments) {
    ToolRun run;
    // The arguments are handed to the shell as they are, so several paths joined by spaces become
    // several arguments. The trailing "2>&1" folds standard error into the captured text, so the
    // expected lines match whichever stream the tool writes to.
    FILE* pipe = popen((std::string(GRELK_LEVELCHECK) + " " + arguments + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    char buffer[512];
    // fgets reads at most 511 characters at a time, so a longer line arrives in pieces that are
    // appended in order.
    while (std::fgets(buffer, sizeof buffer, pipe))
        run.Output += buffer;
    const int status = pclose(pipe);
    // WEXITSTATUS yields the tool's own code, which the tests below expect to be 0 for sound
    // files, 1 for faults and 2 for usage.
    run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string Fixture(const std::string& name) {
    // Fixture("") yields the levels folder itself with a trailing slash, which the directory walk
    // below relies on.
    return std::string(std::getenv("GRELK_FIXTURES")) + "/levels/" + name;
}

struct BrokenLevel {
    const char* File;
    const char* Line; // what follows "<path>: "
};

// Each fixture is a sound level with one fault, so it must get exactly its one line.
const BrokenLevel BrokenLevels[] = {
    {"missing.lev", "cannot be read: there is no such file"},
    {"short.lev", "row 20, column 5: the file ends after 384 of 400 numbers; a level is 20 rows of "
                  "20 numbers"},
    {"not_number.lev", "row 5, column 7: \"x\" is not a whole number; use -1 (start), 0 (empty) "
                       "or a tile code 1 to 34"},
    {"bad_value.lev",
     "row 6, column 15: 35 is not a tile code; use -1 (start), 0 (empty) or 1 to 34"},
    {"no_start.lev", "no start marker; put -1 in the cell where the worm's head starts"},
    {"two_starts.lev", "row 4, column 16: another start marker; the worm starts at the last one "
                       "(row 13, column 10) and this one stays as a hazard; a level has exactly "
                       "one -1"},
    {"border_gap.lev", "row 1, columns 3 to 7: the border has a gap; every cell on the edge of the "
                       "field must be a hazard"},
    {"start_on_border.lev", "row 7, column 1: the start is on the border; the worm's head and the "
                            "four cells below it must lie inside the border"},
    {"blocked_start.lev", "row 9, column 7: the cell straight above the start is not free; the "
                          "worm sets off upwards and would crash on its first step"},
    {"little_room_above.lev",
     "row 13, column 10: only 1 free cell straight above the start; the worm sets off upwards and "
     "needs at least 3 before it must turn"},
    {"start_too_low.lev", "row 16, column 5: the start is too low: the worm lies from here down to "
                          "row 20, and all five cells must be inside the border; start in row 15 "
                          "or higher"},
    {"worm_over_hazard.lev",
     "row 15, column 10: the worm's body is laid over 25, which is gone once the tail has passed; "
     "leave the four cells below the start empty"},
    {"closed_pocket.lev", "row 5, column 15: 4 free cells from here cannot be reached from the "
                          "start, and food placed there could never be eaten; open a way in or "
                          "fill them with hazards"},
    {"dead_end.lev", "row 2, column 6: a dead end of 4 cells, one cell wide: the worm can go in "
                     "but not turn round and come out; widen it to two cells, join it up or fill "
                     "it"},
    {"too_little_room.lev",
     "row 13, column 10: only 55 free cells can be reached from the start; the worm grows to 20 "
     "cells and needs at least 60 to move and turn in"},
};

TEST(LevelCheck, EachBrokenFixtureGetsItsOneLineAndFails) {
    for (const BrokenLevel& broken : BrokenLevels) {
        const std::string path = Fixture(broken.File);
        const ToolRun run = LevelCheck(path);
        // The whole output must be exactly one line made of the path, ": ", the fault text and a
        // newline, so any second complaint fails the case.
        EXPECT_EQ(run.Output, path + ": " + broken.Line + "\n") << broken.File;
        EXPECT_EQ(run.Status, 1) << broken.File;
    }
}

TEST(LevelCheck, SoundLevelPassesSilently) {
    const ToolRun run = LevelCheck(Fixture("good.lev"));
    EXPECT_EQ(run.Output, "");
    EXPECT_EQ(run.Status, 0);
}

TEST(LevelCheck, OneBadFileAmongGoodOnesFailsTheRun) {
    const ToolRun run =
        LevelCheck(Fixture("good.lev") + " " + Fixture("no_start.lev") + " " + Fixture("good.lev"));
    // Good files add nothing to the output, and the one failing file is enough to give the whole
    // run status 1.
    EXPECT_EQ(run.Output, Fixture("no_start.lev") +
                              ": no start marker; put -1 in the cell where the worm's head "
                              "starts\n");
    EXPECT_EQ(run.Status, 1);
}

TEST(LevelCheck, AFolderIsNotALevel) {
    // This calls the library directly, not the program. The fixtures root is a folder, so reading
    // it must give exactly one problem.
    const auto problems = grelk::CheckLevelFile(std::getenv("GRELK_FIXTURES"));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].What, "cannot be read: it is a folder, not a file");
}

TEST(LevelCheck, WithoutFilesItExplainsItself) {
    // An empty argument string runs the program with no files at all. Status 2 keeps a usage error
    // apart from the 1 that means faults were found.
    const ToolRun run = LevelCheck("");
    EXPECT_NE(run.Output.find("usage: levelcheck"), std::string::npos);
    EXPECT_EQ(run.Status, 2);
}

// The game tells its player of a level's fault in the words the checker uses for it.
TEST(LevelCheck, TheGameWordsAFaultAsTheCheckerDoes) {
    // Every file in the fixtures folder, including good.lev, goes through both the game's path and
    // the checker's path. Each listed file must be readable.
    for (const auto& entry : std::filesystem::directory_iterator(Fixture(""))) {
        const QString name = QString::fromStdString(entry.path().filename().string());
        const auto text = grelk::ReadTextFile(entry.path());
        ASSERT_TRUE(text) << name.toStdString();
        const grelk::ParsedLevel level = grelk::ParseLevel(*text);
        std::vector<grelk::LevelProblem> told;
        // Only the first content problem is compared. At most one unplayable verdict is added
        // below, so told holds at most two entries. The checker's list may contain more, but it
        // must contain each of these, worded the same.
        if (const auto problems = grelk::ContentProblems(level); !problems.empty())
            told.push_back(problems.front());
        // The checker judges the start's surroundings in a whole field, with the start inside the
        // border.
        const bool startJudged = level.Complete() && name != "start_on_border.lev";
        if (const auto unplayable = grelk::UnplayableProblem(level); unplayable && startJudged)
            told.push_back(*unplayable);
        std::vector<QString> checked;
        for (const auto& problem : grelk::CheckLevelText(*text))
            checked.push_back(grelk::ProblemLine(name, problem));
        for (const auto& problem : told)
            EXPECT_THAT(checked, testing::Contains(grelk::ProblemLine(name, problem)));
    }
}

// Several faults in one file: each is its own line, in a fixed order.
TEST(LevelCheck, EveryFaultOfAFileIsListed) {
    std::string text;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            // Coordinates are zero-based here and one-based in the messages. For example, y=3 and
            // x=3 is reported as "row 4, column 4". The start at y=12, x=8 draws no complaint of
            // its own.
            const bool edge = x == 0 || y == 0 || x == 19 || y == 19;
            std::string value = edge ? "30" : "0";
            if (y == 0 && x == 4) value = "0";    // one-cell gap in the top edge
            if (y == 19 && x >= 10) value = "0";  // a long gap in the bottom edge
            if (y == 3 && x == 3) value = "oops"; // read as 0
            if (y == 5 && x == 5) value = "99";   // no picture: a hazard
            if (y == 12 && x == 8) value = "-1";
            text += value + (x == 19 ? "\n" : ",");
        }
    std::vector<QString> wheres;
    for (const auto& problem : grelk::CheckLevelText(text))
        wheres.push_back(problem.Where);
    // The expected order is bad values first in reading order, then border gaps from top to
    // bottom, then dead ends. The bottom gap runs over x=10 to 19, so it reads "columns 11 to 20"
    // and includes the corner.
    const std::vector<QString> expected = {
        "row 4, column 4",          // "oops"
        "row 6, column 6",          // 99
        "row 1, column 5",          // top gap
        "row 20, columns 11 to 20", // bottom gap, up to the corner
        "row 1, column 5",          // the top gap is a one-cell dead end
        "row 20, column 20",        // so is the open corner
    };
    EXPECT_EQ(wheres, expected);
}

// A start marker other than the start itself stays in the board and crashes the head.
TEST(LevelCheck, HazardsAreWhatTheHeadCrashesInto) {
    // Empty (0) and codes 23, 26, 27 and 29 are the only ones the head passes through here. The
    // start marker -1 counts as a hazard, and so do out-of-range codes such as 35 and -2.
    for (int code : {0, 23, 26, 27, 29})
        EXPECT_FALSE(grelk::IsHazard(code)) << code;
    for (int code : {-1, 1, 7, 14, 15, 22, 24, 25, 28, 30, 34, 35, -2})
        EXPECT_TRUE(grelk::IsHazard(code)) << code;
}

} // namespace
