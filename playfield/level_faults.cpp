#include "playfield/level_faults.h"

#include "playfield/tiles.h"

#include <cctype>
#include <system_error>
#include <utility>

namespace grelk {

namespace {

std::string CannotBeRead(const std::string& why) {
    return "cannot be read: " + why;
}

} // namespace

std::string CellPlace(int x, int y) {
    return "row " + std::to_string(y + 1) + ", column " + std::to_string(x + 1);
}

LevelProblem ProblemAt(int x, int y, std::string what) {
    return {y + 1, x + 1, CellPlace(x, y), std::move(what)};
}

LevelProblem NumberProblem(const LevelFault& fault) {
    const int x = fault.Index % LevelColumns;
    const int y = fault.Index / LevelColumns;
    if (fault.What == LevelFault::Kind::NotWholeNumber)
        return ProblemAt(x, y,
                         "\"" + fault.Token +
                             "\" is not a whole number; use -1 (start), 0 (empty) or a tile code "
                             "1 to 34");
    return ProblemAt(x, y,
                     fault.Token + " is not a tile code; use -1 (start), 0 (empty) or 1 to 34");
}

LevelProblem ShortLevelProblem(int numbersRead) {
    return ProblemAt(numbersRead % LevelColumns, numbersRead / LevelColumns,
                     "the file ends after " + std::to_string(numbersRead) +
                         " of 400 numbers; a level is 20 rows of 20 numbers");
}

LevelProblem NoStartMarkerProblem() {
    return {0, 0, {}, "no start marker; put -1 in the cell where the worm's head starts"};
}

LevelProblem OtherStartMarkerProblem(int marker, int start) {
    return ProblemAt(marker % LevelColumns, marker / LevelColumns,
                     "another start marker; the worm starts at the last one (" +
                         CellPlace(start % LevelColumns, start / LevelColumns) +
                         ") and this one stays as a hazard; a level has exactly one -1");
}

LevelProblem BlockedStartProblem(int x, int y) {
    return ProblemAt(x, y,
                     "the cell straight above the start is not free; the worm sets off upwards "
                     "and would crash on its first step");
}

LevelProblem UnreadableProblem(const TextRead& read) {
    switch (read.Failure) {
    case ReadFailure::Missing:
        return {0, 0, {}, CannotBeRead("there is no such file")};
    case ReadFailure::Folder:
        return {0, 0, {}, CannotBeRead("it is a folder, not a file")};
    case ReadFailure::NotAFile:
        return {0, 0, {}, CannotBeRead("it is not a plain file")};
    case ReadFailure::TooLarge:
        return {0,
                0,
                {},
                CannotBeRead("it is larger than " + std::to_string(MaxLevelFileBytes) +
                             " bytes, far more than 400 numbers need")};
    case ReadFailure::Unreadable:
    case ReadFailure::None:
        break;
    }
    std::string why = std::generic_category().message(read.Error);
    if (!why.empty()) why[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(why[0])));
    return {0, 0, {}, CannotBeRead(why)};
}

std::string ProblemLine(const std::string& file, const LevelProblem& problem) {
    return file + ": " + (problem.Where.empty() ? "" : problem.Where + ": ") + problem.What;
}

std::vector<int> StartMarkers(const ParsedLevel& level) {
    std::vector<int> starts;
    for (int i = 0; i < LevelCells; ++i)
        if (level.Values[static_cast<std::size_t>(i)] == StartMarker) starts.push_back(i);
    return starts;
}

std::vector<LevelProblem> ContentProblems(const ParsedLevel& level) {
    std::vector<LevelProblem> problems;
    for (const LevelFault& fault : level.Faults)
        problems.push_back(NumberProblem(fault));
    if (!level.Complete()) problems.push_back(ShortLevelProblem(level.NumbersRead));
    const std::vector<int> starts = StartMarkers(level);
    if (starts.empty()) problems.push_back(NoStartMarkerProblem());
    for (std::size_t i = 0; i + 1 < starts.size(); ++i)
        problems.push_back(OtherStartMarkerProblem(starts[i], starts.back()));
    return problems;
}

std::optional<LevelProblem> UnplayableProblem(const ParsedLevel& level) {
    const std::vector<int> starts = StartMarkers(level);
    if (starts.empty()) return NoStartMarkerProblem();
    const int x = starts.back() % LevelColumns;
    const int y = starts.back() / LevelColumns;
    if (y == 0 || CrashesInto(StoredCode(
                      level.Values[static_cast<std::size_t>(starts.back() - LevelColumns)])))
        return BlockedStartProblem(x, y);
    return std::nullopt;
}

std::vector<LevelProblem> SetUpProblems(const ParsedLevel& level) {
    std::vector<LevelProblem> problems = ContentProblems(level);
    if (!StartMarkers(level).empty())
        if (auto unplayable = UnplayableProblem(level)) problems.push_back(std::move(*unplayable));
    return problems;
}

} // namespace grelk
