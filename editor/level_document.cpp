/*
 * A level being edited, with undo: each edit copies the current State, changes the copy, and
 * Commit adds it to the history unless it equals the current level. `position` indexes the shown
 * State and `savedPosition` the one last saved (-1 when that entry is gone). A stroke opened by
 * BeginStroke folds a whole drag into one history entry. The Wall bitset marks which cells are
 * wall, so Join can pick each piece from its wall neighbours. Text gives the opened file's text
 * until the first edit, then writes the level out again; the Faults cache is cleared on every
 * change.
 */
#include "editor/level_document.h"

#include "files/safe_file.h"
#include "levels/wall_joins.h"
#include "playfield/tiles.h"

#include <QCoreApplication>

#include <algorithm>

namespace grelk {

namespace {

int IndexOf(int x, int y) {
    return y * LevelColumns + x;
}

bool Inside(int x, int y) {
    return x >= 0 && y >= 0 && x < LevelColumns && y < LevelRows;
}

// OpenedText is left out, so a change that leaves values, count, written tokens and wall as they
// were adds no history entry.
bool SameLevel(const auto& a, const auto& b) {
    return a.Values == b.Values && a.Count == b.Count && a.AsWritten == b.AsWritten &&
           a.Wall == b.Wall;
}

// Left, right, up, down: the order of the `joins` array in StateOf and of the arguments in Join.
constexpr int Around[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

} // namespace

LevelDocument::LevelDocument() {
    New();
}

// NewBorder on the edge cells, empty cells inside, one start marker, and no path, so Save fails
// until SaveAs.
void LevelDocument::New() {
    State state;
    for (int y = 0; y < LevelRows; ++y)
        for (int x = 0; x < LevelColumns; ++x) {
            const bool edge = x == 0 || y == 0 || x == LevelColumns - 1 || y == LevelRows - 1;
            state.Values[static_cast<std::size_t>(IndexOf(x, y))] = edge ? NewBorder : TileEmpty;
        }
    state.Values[static_cast<std::size_t>(IndexOf(NewStartX, NewStartY))] = StartMarker;
    path.clear();
    Reset(std::move(state));
}

bool LevelDocument::Open(const QString& file, QString* error) {
    const TextRead read = ReadLevelText(PathOf(file));
    // On a failed read the document is left as it was.
    if (!read.Text) {
        if (error) *error = UnreadableProblem(read).What;
        return false;
    }
    State state = StateOf(*read.Text);
    // Kept so that an unedited level saves back byte for byte.
    state.OpenedText = *read.Text;
    path = file;
    Reset(std::move(state));
    return true;
}

void LevelDocument::Recover(const std::string& text) {
    // Ending the stroke first makes the recovered level its own undo step; going through Commit
    // keeps the path and lets it be undone.
    if (inStroke) EndStroke();
    Commit(StateOf(text));
}

LevelDocument::State LevelDocument::StateOf(const std::string& text) {
    const ParsedLevel parsed = ParseLevel(text);
    State state;
    state.Values = parsed.Values;
    state.Count = parsed.NumbersRead;
    for (const LevelFault& fault : parsed.Faults) {
        if (fault.What != LevelFault::Kind::NotWholeNumber) continue;
        // The reader keeps only the start of a long token; should that start be a number, it is
        // marked so that writing it back keeps the cell what the game reads it as (0).
        std::string token = fault.Token;
        // The token alone is parsed again: if it reads as a number, say a kept start "123", it is
        // written back as "123?" so it stays unreadable.
        const ParsedLevel reread = ParseLevel(token);
        if (reread.Faults.empty() || reread.Faults[0].What != LevelFault::Kind::NotWholeNumber)
            token += '?';
        state.AsWritten[fault.Index] = token;
    }
    // The walls as the level maker drew them: every wall piece, and the posts they lead into.
    for (int y = 0; y < LevelRows; ++y)
        for (int x = 0; x < LevelColumns; ++x) {
            const std::int32_t code = state.Values[static_cast<std::size_t>(IndexOf(x, y))];
            if (!IsWallPiece(code)) continue;
            state.Wall.set(static_cast<std::size_t>(IndexOf(x, y)));
            const WallLinks links = WallPieceLinks(code);
            const bool joins[4] = {links.Left, links.Right, links.Up, links.Down};
            for (int side = 0; side < 4; ++side) {
                const int u = x + Around[side][0], v = y + Around[side][1];
                if (!joins[side] || !Inside(u, v)) continue;
                const std::int32_t next = state.Values[static_cast<std::size_t>(IndexOf(u, v))];
                // A joined neighbour that crashes counts as wall too, but never the start marker.
                if (next != StartMarker && CrashesInto(StoredCode(next)))
                    state.Wall.set(static_cast<std::size_t>(IndexOf(u, v)));
            }
        }
    return state;
}

bool LevelDocument::Save(QString* error) {
    if (path.isEmpty()) {
        if (error) *error = QCoreApplication::translate("LevelEditor", "the level has no file yet");
        return false;
    }
    return SaveAs(path, error);
}

bool LevelDocument::SaveAs(const QString& file, QString* error) {
    // The old file or the new one, never a part of the new one.
    const std::string text = Text();
    // On failure the path and the saved position stay as they were.
    if (const QString failure = WriteWholeFile(PathOf(file), text); !failure.isEmpty()) {
        if (error) *error = failure;
        return false;
    }
    path = file;
    // The shown history entry is now the saved one.
    savedPosition = position;
    return true;
}

std::int32_t LevelDocument::At(int x, int y) const {
    if (!Inside(x, y)) return TileEmpty;
    return Current().Values[static_cast<std::size_t>(IndexOf(x, y))];
}

bool LevelDocument::IsWall(int x, int y) const {
    return Inside(x, y) && Current().Wall.test(static_cast<std::size_t>(IndexOf(x, y)));
}

std::optional<int> LevelDocument::Start() const {
    const State& state = Current();
    // Scans back from the last cell read, so the last marker within Count wins; cells past Count
    // are not looked at.
    for (int i = std::min(state.Count, LevelCells) - 1; i >= 0; --i)
        if (state.Values[static_cast<std::size_t>(i)] == StartMarker) return i;
    return std::nullopt;
}

void LevelDocument::SetCell(State& state, int index, std::int32_t code) {
    // A cell past the end of a file that ended early: the numbers before it are written as 0.
    if (index >= state.Count) state.Count = index + 1;
    // A painted cell loses any token kept as written.
    state.AsWritten.erase(index);
    if (code == StartMarker) {
        // Only one start marker is kept: any other is cleared to empty.
        for (int i = 0; i < LevelCells; ++i)
            if (state.Values[static_cast<std::size_t>(i)] == StartMarker && i != index)
                state.Values[static_cast<std::size_t>(i)] = TileEmpty;
    }
    state.Values[static_cast<std::size_t>(index)] = code;
}

void LevelDocument::Join(State& state, int x, int y) {
    if (!Inside(x, y) || !state.Wall.test(static_cast<std::size_t>(IndexOf(x, y)))) return;
    const auto wall = [&](int u, int v) {
        return Inside(u, v) && state.Wall.test(static_cast<std::size_t>(IndexOf(u, v)));
    };
    std::int32_t piece =
        WallPiece({wall(x - 1, y), wall(x + 1, y), wall(x, y - 1), wall(x, y + 1)}, x, y, post);
    // A post that is already a hazard square keeps its colour.
    const std::int32_t now = state.Values[static_cast<std::size_t>(IndexOf(x, y))];
    if (piece == post && !IsWallPiece(now) && now != StartMarker && CrashesInto(StoredCode(now)))
        piece = now;
    SetCell(state, IndexOf(x, y), piece);
}

void LevelDocument::Paint(int x, int y, std::int32_t code) {
    if (!Inside(x, y)) return;
    State next = Current();
    SetCell(next, IndexOf(x, y), code);
    // A painted tile is no longer wall, and the four neighbours are joined again so their pieces
    // drop the link to it.
    next.Wall.reset(static_cast<std::size_t>(IndexOf(x, y)));
    for (const auto& [dx, dy] : Around)
        Join(next, x + dx, y + dy);
    Commit(std::move(next));
}

void LevelDocument::PaintWall(int x, int y) {
    // Brushing along a wall that is already there leaves it as it is: its joints may lead into
    // posts this document does not know as wall.
    if (!Inside(x, y) || IsWall(x, y)) return;
    State next = Current();
    next.Wall.set(static_cast<std::size_t>(IndexOf(x, y)));
    Join(next, x, y);
    for (const auto& [dx, dy] : Around)
        Join(next, x + dx, y + dy);
    Commit(std::move(next));
}

void LevelDocument::Commit(State next) {
    // An edit that changes nothing adds no entry; otherwise the opened text is dropped so Text
    // writes the level out.
    if (SameLevel(next, Current())) return;
    next.OpenedText.reset();
    Change() = std::move(next);
}

LevelDocument::State& LevelDocument::Change() {
    // Every change clears the cached faults.
    faults.reset();
    // Inside a stroke, only the first change adds an entry; later ones overwrite it in place, so a
    // drag undoes in one step.
    if (inStroke && strokeChanged) return Current();
    strokeChanged = inStroke;
    // Any redo entries past `position` are dropped before the copy is pushed.
    history.resize(static_cast<std::size_t>(position) + 1);
    // For example, saved at 3, undone to 1, then edited: entry 3 is gone, so savedPosition becomes
    // -1 until the next save.
    if (savedPosition > position) savedPosition = -1;
    history.push_back(Current());
    ++position;
    return Current();
}

void LevelDocument::BeginStroke() {
    inStroke = true;
    strokeChanged = false;
}

void LevelDocument::EndStroke() {
    inStroke = false;
    strokeChanged = false;
}

void LevelDocument::Undo() {
    // Ending the stroke makes the next edit start a new entry.
    EndStroke();
    if (!CanUndo()) return;
    --position;
    faults.reset();
}

void LevelDocument::Redo() {
    EndStroke();
    if (!CanRedo()) return;
    ++position;
    faults.reset();
}

// Used by New and Open: one entry, counted as saved, with no stroke open.
void LevelDocument::Reset(State state) {
    history.clear();
    history.push_back(std::move(state));
    position = 0;
    savedPosition = 0;
    inStroke = false;
    strokeChanged = false;
    faults.reset();
}

std::string LevelDocument::Text() const {
    const State& state = Current();
    if (state.OpenedText) return *state.OpenedText;
    return LevelText(state.Values, state.Count, state.AsWritten);
}

const std::vector<CheckedProblem>& LevelDocument::Faults() const {
    // CheckLevel runs on first ask and is cached until the next change, undo or redo.
    if (!faults) faults = CheckLevel(Text());
    return *faults;
}

} // namespace grelk
