/*
 * Turns level reading results into LevelProblem values whose messages are translated and name the
 * cell concerned. Cells come in as reading-order indices, split into column and row by
 * LevelColumns and shown from 1. ContentProblems gathers number faults, then a short file, then
 * start markers. UnplayableProblem tests the worm's first step up, and SetUpProblems joins the
 * two.
 */
#include "playfield/level_faults.h"

#include "common/qt_text.h"
#include "playfield/tiles.h"

#include <system_error>
#include <utility>

namespace grelk {

namespace {

// Every unreadable-file fault shares this opening, with its reason after the colon.
QString CannotBeRead(const QString& why) {
    return QCoreApplication::translate("LevelFaults", "cannot be read: %1").arg(why);
}

// The level checker prints these in English; the game and the editor show them translated.
QString Words(const char* text) {
    // The strings passed in are marked with QT_TRANSLATE_NOOP in this same context, so the
    // translation tools still collect them while the lookup happens here at run time.
    return QCoreApplication::translate("LevelFaults", text);
}

} // namespace

QString CellPlace(int x, int y) {
    // Adds one to each coordinate: x 6, y 2 reads "row 3, column 7".
    return QCoreApplication::translate("LevelFaults", "row %1, column %2").arg(y + 1).arg(x + 1);
}

LevelProblem ProblemAt(int x, int y, QString what) {
    // Row and Column are stored from 1, as CellPlace shows them.
    return {y + 1, x + 1, CellPlace(x, y), std::move(what)};
}

LevelProblem NumberProblem(const LevelFault& fault) {
    // With twenty columns, index 47 lies at x 7, y 2, shown as row 3, column 8.
    const int x = fault.Index % LevelColumns;
    const int y = fault.Index / LevelColumns;
    if (fault.What == LevelFault::Kind::NotWholeNumber)
        return ProblemAt(x, y,
                         QCoreApplication::translate(
                             "LevelFaults", "\"%1\" is not a whole number; use -1 (start), 0 "
                                            "(empty) or a tile code 1 to 34")
                             .arg(ToQString(fault.Token)));
    // Any kind other than NotWholeNumber is worded as a number with no tile.
    return ProblemAt(
        x, y,
        QCoreApplication::translate("LevelFaults",
                                    "%1 is not a tile code; use -1 (start), 0 (empty) or 1 to 34")
            .arg(ToQString(fault.Token)));
}

LevelProblem ShortLevelProblem(int numbersRead) {
    // The place named is the first cell never read: after 45 numbers that is index 45, row 3,
    // column 6.
    return ProblemAt(numbersRead % LevelColumns, numbersRead / LevelColumns,
                     QCoreApplication::translate(
                         "LevelFaults",
                         "the file ends after %1 of 400 numbers; a level is 20 rows of 20 "
                         "numbers")
                         .arg(numbersRead));
}

LevelProblem NoStartMarkerProblem() {
    // Row and Column stay 0 and Where empty, so ProblemText prints the sentence alone.
    return {0,
            0,
            {},
            Words(QT_TRANSLATE_NOOP("LevelFaults",
                                    "no start marker; put -1 in the cell where the worm's head "
                                    "starts"))};
}

LevelProblem OtherStartMarkerProblem(int marker, int start) {
    // The fault sits on the earlier marker, and the text names the last marker as the start.
    return ProblemAt(marker % LevelColumns, marker / LevelColumns,
                     QCoreApplication::translate(
                         "LevelFaults", "another start marker; the worm starts at the last "
                                        "one (%1) and this one stays as a hazard; a level "
                                        "has exactly one -1")
                         .arg(CellPlace(start % LevelColumns, start / LevelColumns)));
}

LevelProblem BlockedStartProblem(int x, int y) {
    return ProblemAt(
        x, y,
        Words(QT_TRANSLATE_NOOP("LevelFaults", "the cell straight above the start is not free; the "
                                               "worm sets off upwards and would crash on its first "
                                               "step")));
}

LevelProblem UnreadableProblem(const TextRead& read) {
    // Missing, Folder, NotAFile and TooLarge get fixed sentences; Unreadable and None fall through
    // to the system message for read.Error.
    switch (read.Failure) {
    case ReadFailure::Missing:
        return {0,
                0,
                {},
                CannotBeRead(Words(QT_TRANSLATE_NOOP("LevelFaults", "there is no such file")))};
    case ReadFailure::Folder:
        return {
            0,
            0,
            {},
            CannotBeRead(Words(QT_TRANSLATE_NOOP("LevelFaults", "it is a folder, not a file")))};
    case ReadFailure::NotAFile:
        return {0,
                0,
                {},
                CannotBeRead(Words(QT_TRANSLATE_NOOP("LevelFaults", "it is not a plain file")))};
    case ReadFailure::TooLarge:
        return {0,
                0,
                {},
                CannotBeRead(
                    QCoreApplication::translate(
                        "LevelFaults", "it is larger than %1 bytes, far more than 400 numbers need")
                        .arg(MaxLevelFileBytes))};
    case ReadFailure::Unreadable:
    case ReadFailure::None:
        break;
    }
    // The system's message, in its bytes, begun in lower case to sit after the colon.
    QString why = ToQString(std::generic_category().message(read.Error));
    // Only an ASCII first letter is lowered; any other first character is left as it is.
    if (!why.isEmpty() && why[0].unicode() < 0x80) why[0] = why[0].toLower();
    return {0, 0, {}, CannotBeRead(why)};
}

QString ProblemText(const LevelProblem& problem) {
    return problem.Where.isEmpty() ? problem.What
                                   : problem.Where + QStringLiteral(": ") + problem.What;
}

QString ProblemLine(const QString& file, const LevelProblem& problem) {
    return file + QStringLiteral(": ") + ProblemText(problem);
}

std::vector<int> StartMarkers(const ParsedLevel& level) {
    std::vector<int> starts;
    // Reading order puts the marker the worm uses at the back.
    for (int i = 0; i < LevelCells; ++i)
        if (level.Values[static_cast<std::size_t>(i)] == StartMarker) starts.push_back(i);
    return starts;
}

std::vector<LevelProblem> ContentProblems(const ParsedLevel& level) {
    std::vector<LevelProblem> problems;
    for (const LevelFault& fault : level.Faults)
        problems.push_back(NumberProblem(fault));
    // A short file is reported once, after any number faults.
    if (!level.Complete()) problems.push_back(ShortLevelProblem(level.NumbersRead));
    const std::vector<int> starts = StartMarkers(level);
    if (starts.empty()) problems.push_back(NoStartMarkerProblem());
    // Every marker but the last is reported, so three markers give two faults.
    for (std::size_t i = 0; i + 1 < starts.size(); ++i)
        problems.push_back(OtherStartMarkerProblem(starts[i], starts.back()));
    return problems;
}

std::optional<LevelProblem> UnplayableProblem(const ParsedLevel& level) {
    const std::vector<int> starts = StartMarkers(level);
    if (starts.empty()) return NoStartMarkerProblem();
    const int x = starts.back() % LevelColumns;
    const int y = starts.back() / LevelColumns;
    // A start on row 0 has no field cell above it and counts as blocked. Otherwise the cell one
    // row up, at the index minus LevelColumns, is tested as it would be stored: a start at index
    // 45 tests index 25.
    if (y == 0 || CrashesInto(StoredCode(
                      level.Values[static_cast<std::size_t>(starts.back() - LevelColumns)])))
        return BlockedStartProblem(x, y);
    return std::nullopt;
}

std::vector<LevelProblem> SetUpProblems(const ParsedLevel& level) {
    std::vector<LevelProblem> problems = ContentProblems(level);
    // A missing marker is already among the content faults, so the playability check runs only
    // when a marker exists, and the fault is not told twice.
    if (!StartMarkers(level).empty())
        if (auto unplayable = UnplayableProblem(level)) problems.push_back(std::move(*unplayable));
    return problems;
}

} // namespace grelk
