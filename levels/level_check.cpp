/*
 * Checks a level text for layout faults and returns each fault with the cells it covers.
 * CheckLevel parses the text, reports number faults, and stops with a single fault if the field is
 * incomplete. Otherwise a Field view over the values feeds the start-marker and border checks,
 * then, only when the start lies inside the border, the worm-start and room checks. The last start
 * marker is taken as the start. The room check flood-fills open cells into 4-connected groups,
 * reports groups the start cannot reach and finds one-cell-wide dead ends by peeling.
 * CheckLevelText and CheckLevelFile keep only the problems, without the cell lists.
 */
#include "levels/level_check.h"

#include "common/qt_text.h"
#include "playfield/tiles.h"

#include <algorithm>
#include <optional>

namespace grelk {

namespace {

// A zero-based column and row on the field.
struct Cell {
    int X = 0;
    int Y = 0;
};

// Row-major: x 3, y 2 gives 2 * LevelColumns + 3.
int IndexOf(int x, int y) {
    return y * LevelColumns + x;
}

LevelProblem At(int x, int y, QString what) {
    return ProblemAt(x, y, std::move(what));
}

// What the head may enter without crashing, once the value is laid out on the board.
bool IsPassable(std::int32_t value) {
    // IsHazard below is its exact negation, so the border and passability rules agree on every
    // value.
    return !CrashesInto(StoredCode(value));
}

// Only these two values may lie under the worm's body.
bool IsEmptyValue(std::int32_t value) {
    return value == TileEmpty || value == TileBlank;
}

using Faults = std::vector<CheckedProblem>;

// True for the outer ring of cells, corners included.
bool OnEdge(int x, int y) {
    return x == 0 || y == 0 || x == LevelColumns - 1 || y == LevelRows - 1;
}

// The rules' words, translated where the editor shows them; levelcheck installs no translation
// and prints them in English.
QString Rule(const char* text) {
    // The context must match the QT_TRANSLATE_NOOP context at the call site, or the lookup misses
    // the extracted string.
    return QCoreApplication::translate("LevelCheck", text);
}

// A rule about `count` cells, with the plural forms of the language.
QString Counted(const char* one, const char* many, int count) {
    return CountedText("LevelCheck", one, many, count);
}

// Read-only view over a parsed level. It keeps a reference to it, so it must not outlive the
// ParsedLevel. `starts` holds the start-marker indices.
class Field {
public:
    explicit Field(const ParsedLevel& parsed) : level(parsed), starts(StartMarkers(parsed)) {}

    // No bounds check: callers keep x and y inside the field.
    std::int32_t Value(int x, int y) const {
        return level.Values[static_cast<std::size_t>(IndexOf(x, y))];
    }
    bool Inside(int x, int y) const {
        return x >= 0 && y >= 0 && x < LevelColumns && y < LevelRows;
    }
    std::optional<Cell> Start() const {
        if (starts.empty()) return std::nullopt;
        // The last marker is the start; index 2 * LevelColumns + 5 gives Cell{5, 2}.
        return Cell{starts.back() % LevelColumns, starts.back() / LevelColumns};
    }
    const std::vector<int>& Starts() const { return starts; }

    // A cell the worm may move through once play starts: the worm's own cells clear as it
    // leaves them, whatever the file put there.
    bool Open(int x, int y) const {
        if (!Inside(x, y)) return false;
        // The WormCells cells from the start down count as open whatever value they hold, except
        // cells on the edge.
        if (const auto start = Start();
            start && x == start->X && y >= start->Y && y < start->Y + WormCells && !OnEdge(x, y))
            return true;
        return IsPassable(Value(x, y));
    }

    // Counts passable cells going up from the row above the start, to the first blocked cell or
    // the top. A start in row 6 with rows 5 and 4 passable and row 3 a hazard gives 2. Without a
    // start it gives -1.
    int RunAbove() const {
        const auto start = Start();
        if (!start) return -1;
        int run = 0;
        for (int y = start->Y - 1; y >= 0 && IsPassable(Value(start->X, y)); --y)
            ++run;
        return run;
    }

private:
    const ParsedLevel& level;
    std::vector<int> starts;
};

// Every marker but the last is a fault pointing at the kept one; with no marker, a single fault
// and no cells.
void StartMarkerFaults(const Field& field, Faults& out) {
    const auto& starts = field.Starts();
    if (starts.empty()) {
        out.push_back({NoStartMarkerProblem(), {}});
        return;
    }
    for (std::size_t i = 0; i + 1 < starts.size(); ++i)
        out.push_back({OtherStartMarkerProblem(starts[i], starts.back()), {starts[i]}});
}

// Runs of edge cells the head could leave the field through, one fault a run.
void BorderFaults(const Field& field, Faults& out) {
    // The start is left out here; CheckLevel reports a start on the border on its own.
    const auto start = field.Start();
    const auto gap = [&](int x, int y) {
        if (start && x == start->X && y == start->Y) return false; // a fault of the start
        return !IsHazard(field.Value(x, y));
    };
    const QString rule = Rule(QT_TRANSLATE_NOOP(
        "LevelCheck",
        "the border has a gap; every cell on the edge of the field must be a hazard"));
    // Walks one line of edge cells and merges neighbouring gaps into one fault. Gaps in columns 3
    // to 5 of row 0 give one fault at (3, 0), described as row 1, columns 4 to 6, with three
    // cells.
    const auto scan = [&](bool alongRow, int fixed, int from, int to) {
        for (int i = from; i <= to; ++i) {
            const int x = alongRow ? i : fixed;
            const int y = alongRow ? fixed : i;
            if (!gap(x, y)) continue;
            int last = i;
            while (last < to && gap(alongRow ? last + 1 : fixed, alongRow ? fixed : last + 1))
                ++last;
            LevelProblem problem = At(x, y, rule);
            if (last > i)
                problem.Where =
                    alongRow ? QCoreApplication::translate("LevelCheck", "row %1, columns %2 to %3")
                                   .arg(fixed + 1)
                                   .arg(i + 1)
                                   .arg(last + 1)
                             : QCoreApplication::translate("LevelCheck", "rows %1 to %2, column %3")
                                   .arg(i + 1)
                                   .arg(last + 1)
                                   .arg(fixed + 1);
            std::vector<int> cells;
            for (int k = i; k <= last; ++k)
                cells.push_back(alongRow ? IndexOf(k, fixed) : IndexOf(fixed, k));
            out.push_back({problem, std::move(cells)});
            // Skips past the run so its cells are not reported again.
            i = last;
        }
    };
    scan(true, 0, 0, LevelColumns - 1);
    // The side columns leave out rows 0 and LevelRows - 1, so the top and bottom scans alone cover
    // the corners.
    scan(false, 0, 1, LevelRows - 2);
    scan(false, LevelColumns - 1, 1, LevelRows - 2);
    scan(true, LevelRows - 1, 0, LevelColumns - 1);
}

// The worm is laid from the marker straight down, head up, and sets off upwards.
void WormStartFaults(const Field& field, Cell start, Faults& out) {
    // The tail cell, start.Y + WormCells - 1, must be at most LevelRows - 2, which gives start.Y
    // at most LevelRows - 1 - WormCells.
    const int lowestRow = LevelRows - 1 - WormCells; // its tail just above the bottom border
    if (start.Y > lowestRow) {
        std::vector<int> worm;
        // Marks everything from the start down to the bottom row, border included.
        for (int y = start.Y; y < LevelRows; ++y)
            worm.push_back(IndexOf(start.X, y));
        out.push_back(
            {At(start.X, start.Y,
                QCoreApplication::translate(
                    "LevelCheck", "the start is too low: the worm lies from here down to row %1, "
                                  "and all five cells must be inside the border; start in row %2 "
                                  "or higher")
                    .arg(start.Y + WormCells)
                    .arg(lowestRow + 1)),
             std::move(worm)});
    }
    for (int k = 1; k < WormCells; ++k) {
        const int y = start.Y + k;
        // Cells in the bottom border or beyond are skipped, since the too-low fault covers them;
        // only values that are not empty are flagged.
        if (y >= LevelRows - 1 || IsEmptyValue(field.Value(start.X, y))) continue;
        out.push_back({At(start.X, y,
                          QCoreApplication::translate(
                              "LevelCheck",
                              "the worm's body is laid over %1, which is gone once the tail has "
                              "passed; leave the four cells below the start empty")
                              .arg(field.Value(start.X, y))),
                       {IndexOf(start.X, y)}});
    }
    const int run = field.RunAbove();
    // The start and the way straight up from it, to the first cell in the way.
    std::vector<int> lane;
    // Covers the start, the free run and the first blocked cell. Run 2 from row 6 gives rows 6, 5,
    // 4 and 3; the y >= 0 test stops it at the top.
    for (int y = start.Y; y >= 0 && y >= start.Y - run - 1; --y)
        lane.push_back(IndexOf(start.X, y));
    // Run 0: the cell straight above is blocked, so the first step crashes.
    if (run == 0)
        out.push_back({BlockedStartProblem(start.X, start.Y), lane}); // its first step crashes
    else if (run < MinimumRunAbove)
        out.push_back(
            {At(start.X, start.Y,
                Counted("only %n free cell straight above the start; the worm "
                        "sets off upwards and needs at least %1 before it must "
                        "turn",
                        QT_TRANSLATE_N_NOOP("LevelCheck",
                                            "only %n free cells straight above the start; the "
                                            "worm sets off upwards and needs at least %1 before "
                                            "it must turn"),
                        run)
                    .arg(MinimumRunAbove)),
             lane});
}

// The cells of `region` in 4-connected groups, each in reading order.
std::vector<std::vector<int>> Groups(const std::vector<bool>& region) {
    // A breadth-first fill that uses the group vector as its own queue. The group is sorted
    // afterwards, so the callers' binary_search works and front() is the first cell in reading
    // order.
    std::vector<std::vector<int>> groups;
    std::vector<bool> seen(LevelCells, false);
    for (int i = 0; i < LevelCells; ++i) {
        if (!region[static_cast<std::size_t>(i)] || seen[static_cast<std::size_t>(i)]) continue;
        std::vector<int> group{i};
        seen[static_cast<std::size_t>(i)] = true;
        for (std::size_t next = 0; next < group.size(); ++next) {
            const int x = group[next] % LevelColumns;
            const int y = group[next] / LevelColumns;
            const Cell around[] = {{x, y - 1}, {x - 1, y}, {x + 1, y}, {x, y + 1}};
            for (const Cell& n : around) {
                if (n.X < 0 || n.Y < 0 || n.X >= LevelColumns || n.Y >= LevelRows) continue;
                const auto j = static_cast<std::size_t>(IndexOf(n.X, n.Y));
                if (region[j] && !seen[j]) {
                    seen[j] = true;
                    group.push_back(IndexOf(n.X, n.Y));
                }
            }
        }
        std::sort(group.begin(), group.end());
        groups.push_back(std::move(group));
    }
    return groups;
}

void RoomFaults(const Field& field, Cell start, Faults& out) {
    std::vector<bool> open(LevelCells, false);
    for (int y = 0; y < LevelRows; ++y)
        for (int x = 0; x < LevelColumns; ++x)
            open[static_cast<std::size_t>(IndexOf(x, y))] = field.Open(x, y);
    // The start is forced open whatever its value, so the fill always begins from it.
    open[static_cast<std::size_t>(IndexOf(start.X, start.Y))] = true;

    std::vector<bool> reached(LevelCells, false);
    // Only the group holding the start is reached.
    for (const auto& group : Groups(open))
        if (std::binary_search(group.begin(), group.end(), IndexOf(start.X, start.Y)))
            for (int i : group)
                reached[static_cast<std::size_t>(i)] = true;

    std::vector<bool> cutOff(LevelCells, false);
    for (int i = 0; i < LevelCells; ++i)
        cutOff[static_cast<std::size_t>(i)] =
            open[static_cast<std::size_t>(i)] && !reached[static_cast<std::size_t>(i)];
    // Each unreachable open group is one fault, placed at its first cell in reading order.
    for (const auto& group : Groups(cutOff)) {
        const int n = static_cast<int>(group.size());
        out.push_back(
            {At(group.front() % LevelColumns, group.front() / LevelColumns,
                Counted("%n free cell here cannot be reached from the start, and "
                        "food placed there could never be eaten; open a way in "
                        "or fill it with hazards",
                        QT_TRANSLATE_N_NOOP("LevelCheck",
                                            "%n free cells from here cannot be reached from the "
                                            "start, and food placed there could never be eaten; "
                                            "open a way in or fill them with hazards"),
                        n)),
             group});
    }

    // Peel off cells with fewer than two open neighbours until none are left: what goes is a
    // one-cell-wide dead end, which the worm can enter but never turn round in.
    std::vector<bool> core = reached;
    const auto neighbours = [&](int i) {
        const int x = i % LevelColumns;
        const int y = i / LevelColumns;
        int count = 0;
        const Cell around[] = {{x, y - 1}, {x - 1, y}, {x + 1, y}, {x, y + 1}};
        for (const Cell& n : around)
            if (field.Inside(n.X, n.Y) && core[static_cast<std::size_t>(IndexOf(n.X, n.Y))])
                ++count;
        return count;
    };
    // Passes repeat until one removes nothing. A corridor of three cells ending at a wall loses
    // its end cell, then the next cell, and so on. Cells in a 2x2 block, or in a one-wide loop,
    // keep two neighbours and stay.
    for (bool peeled = true; peeled;) {
        peeled = false;
        for (int i = 0; i < LevelCells; ++i) {
            if (core[static_cast<std::size_t>(i)] && neighbours(i) < 2) {
                core[static_cast<std::size_t>(i)] = false;
                peeled = true;
            }
        }
    }
    std::vector<bool> deadEnd(LevelCells, false);
    for (int i = 0; i < LevelCells; ++i)
        deadEnd[static_cast<std::size_t>(i)] =
            reached[static_cast<std::size_t>(i)] && !core[static_cast<std::size_t>(i)];
    // Reached cells the peeling removed, grouped so that each dead end is one fault.
    for (const auto& group : Groups(deadEnd)) {
        const int n = static_cast<int>(group.size());
        out.push_back(
            {At(group.front() % LevelColumns, group.front() / LevelColumns,
                Counted("a dead end of %n cell, one cell wide: the worm can go "
                        "in but not turn round and come out; widen it to two "
                        "cells, join it up or fill it",
                        QT_TRANSLATE_N_NOOP("LevelCheck",
                                            "a dead end of %n cells, one cell wide: the worm can "
                                            "go in but not turn round and come out; widen it to "
                                            "two cells, join it up or fill it"),
                        n)),
             group});
    }

    // Counts every reached cell, dead ends included.
    const int room = static_cast<int>(std::count(reached.begin(), reached.end(), true));
    if (room < MinimumRoom) {
        std::vector<int> cells;
        for (int i = 0; i < LevelCells; ++i)
            if (reached[static_cast<std::size_t>(i)]) cells.push_back(i);
        out.push_back(
            {At(start.X, start.Y,
                Counted("only %n free cell can be reached from the start; the "
                        "worm grows to %1 cells and needs at least %2 to move and "
                        "turn in",
                        QT_TRANSLATE_N_NOOP("LevelCheck",
                                            "only %n free cells can be reached from the start; the "
                                            "worm grows to %1 cells and needs at least %2 to move "
                                            "and turn in"),
                        room)
                    .arg(WormTargetLength)
                    .arg(MinimumRoom)),
             std::move(cells)});
    }
}

} // namespace

bool IsHazard(std::int32_t value) {
    return !IsPassable(value);
}

// The start cell is never counted, whatever its value.
int HazardCount(const ParsedLevel& level) {
    const Field field(level);
    const auto start = field.Start();
    int count = 0;
    for (int y = 0; y < LevelRows; ++y)
        for (int x = 0; x < LevelColumns; ++x)
            if (IsHazard(field.Value(x, y)) && !(start && start->X == x && start->Y == y)) ++count;
    return count;
}

// -1 when the level has no start marker.
int FreeRunAbove(const ParsedLevel& level) {
    return Field(level).RunAbove();
}

std::vector<CheckedProblem> CheckLevel(std::string_view text) {
    const ParsedLevel level = ParseLevel(text);
    Faults out;
    // Number faults are reported at their index; a complete field is still checked after them.
    for (const LevelFault& fault : level.Faults)
        out.push_back({NumberProblem(fault), {fault.Index}});
    if (!level.Complete()) {
        // The layout cannot be judged until the file holds a whole field.
        std::vector<int> missing;
        // Every index from the first unread number to the end of the field.
        for (int i = level.NumbersRead; i < LevelCells; ++i)
            missing.push_back(i);
        out.push_back({ShortLevelProblem(level.NumbersRead), std::move(missing)});
        return out;
    }
    const Field field(level);
    StartMarkerFaults(field, out);
    BorderFaults(field, out);
    const auto start = field.Start();
    // Without a start, only the marker and border faults can be given.
    if (!start) return out;
    // The worm and room checks assume a start inside the border, so checking stops here.
    if (OnEdge(start->X, start->Y)) {
        out.push_back(
            {At(start->X, start->Y,
                Rule(QT_TRANSLATE_NOOP("LevelCheck", "the start is on the border; the worm's head "
                                                     "and the four cells below it must lie inside "
                                                     "the border"))),
             {IndexOf(start->X, start->Y)}});
        return out;
    }
    WormStartFaults(field, *start, out);
    RoomFaults(field, *start, out);
    return out;
}

std::vector<LevelProblem> CheckLevelText(std::string_view text) {
    std::vector<LevelProblem> problems;
    // The cell lists are dropped; only the problems are kept.
    for (CheckedProblem& checked : CheckLevel(text))
        problems.push_back(std::move(checked.Problem));
    return problems;
}

std::vector<LevelProblem> CheckLevelFile(const std::filesystem::path& path) {
    const TextRead read = ReadLevelText(path);
    // An unreadable file gives exactly one problem.
    if (read.Text) return CheckLevelText(*read.Text);
    return {UnreadableProblem(read)};
}

} // namespace grelk
