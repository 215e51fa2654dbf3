#pragma once

#include "playfield/level_file.h"

#include <QString>

#include <optional>
#include <vector>

namespace grelk {

// The words for what is wrong with a level file. The game and the level checker both take
// them from here, so a player and a level author read the same sentence for the same fault.
struct LevelProblem {
    // The cell the fault is about, 1-based; 0 when it has no one place (say, no start marker).
    int Row = 0;
    int Column = 0;
    QString Where; // "row 3, column 7", "row 1, columns 3 to 7", or empty
    QString What;
};

// "row 3, column 7" for the cell in column x, row y (both from 0).
QString CellPlace(int x, int y);
LevelProblem ProblemAt(int x, int y, QString what);

LevelProblem NumberProblem(const LevelFault& fault);
LevelProblem ShortLevelProblem(int numbersRead);
LevelProblem NoStartMarkerProblem();
// An earlier start marker at `marker`; the worm starts at `start` (both reading-order indices).
LevelProblem OtherStartMarkerProblem(int marker, int start);
// The cell above the start at (x, y) is a hazard or off the field: the first step up crashes.
LevelProblem BlockedStartProblem(int x, int y);
// A file whose text could not be had; `read` is the failed read.
LevelProblem UnreadableProblem(const TextRead& read);

// "where: what", or "what" alone for a fault with no one place.
QString ProblemText(const LevelProblem& problem);
// "file: where: what".
QString ProblemLine(const QString& file, const LevelProblem& problem);

// The reading-order indices of the start markers.
std::vector<int> StartMarkers(const ParsedLevel& level);

// The faults of a level's content that stop it being laid out as written: its numbers, its
// length and its start markers, in that order. The house rules of a shipped level (a closed
// border, room to move) are the level checker's business, not the game's.
std::vector<LevelProblem> ContentProblems(const ParsedLevel& level);

// Why the worm of this level would crash on its first step, if it would: no start marker, or
// the cell above the start not free. A start without a marker lies in the top-left corner.
std::optional<LevelProblem> UnplayableProblem(const ParsedLevel& level);

// What the game tells of a level it sets up and plays: its content faults, then a start whose
// first step crashes (a missing marker is told once, among the content faults).
std::vector<LevelProblem> SetUpProblems(const ParsedLevel& level);

} // namespace grelk
