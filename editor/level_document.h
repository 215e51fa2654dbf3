#pragma once

#include "levels/level_check.h"
#include "levels/level_text.h"
#include "playfield/tiles.h"

#include <QString>

#include <bitset>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace grelk {

// The level being edited: the 20 × 20 values, the file they came from, every change since it was
// opened (to undo and redo), and the faults the level checker finds in it as it stands. What the
// editor writes is what the game reads: the text of the level is the one the file would hold.
class LevelDocument {
public:
    // Where the shipped levels start the worm: low and in the middle.
    static constexpr int NewStartX = 10;
    static constexpr int NewStartY = 14;
    // A new level's closed border: the grey hazard.
    static constexpr std::int32_t NewBorder = 34;
    // The wall brush's posts unless chosen: the yellow square, the wall pieces' own colour.
    static constexpr std::int32_t DefaultPost = 30;

    LevelDocument();

    // A new, unsaved level: a closed border and the start where the shipped levels put it.
    void New();
    // Reads `path` through the game's own reader. A file whose content has faults opens with its
    // faults; only a file that cannot be read at all is refused, with the checker's words.
    bool Open(const QString& path, QString* error = nullptr);
    // Takes `text` (a recovery copy of unsaved edits) as the level as it stands: one change, to
    // undo back to the file's own, and unsaved.
    void Recover(const std::string& text);
    // Writes all or nothing. On failure the document keeps its path and its changes.
    bool Save(QString* error = nullptr);
    bool SaveAs(const QString& path, QString* error = nullptr);

    QString FilePath() const { return path; }
    bool IsModified() const { return position != savedPosition; }

    std::int32_t At(int x, int y) const;
    // Puts `code` in the cell. The start marker is one a level: placing it moves it.
    void Paint(int x, int y, std::int32_t code);
    void Erase(int x, int y) { Paint(x, y, TileEmpty); }
    // Makes the cell part of a thin wall, and joins it and the wall cells beside it with the wall
    // pieces and posts, as the level maker joins its walls.
    void PaintWall(int x, int y);
    void SetPost(std::int32_t code) { post = code; }
    std::int32_t Post() const { return post; }
    bool IsWall(int x, int y) const;

    // Changes between BeginStroke and EndStroke (a drag of the mouse) are one step to undo.
    void BeginStroke();
    void EndStroke();

    bool CanUndo() const { return position > 0; }
    bool CanRedo() const { return position + 1 < static_cast<int>(history.size()); }
    void Undo();
    void Redo();

    // The text Save writes.
    std::string Text() const;
    // What levelcheck says of that text, with the cells of each fault.
    const std::vector<CheckedProblem>& Faults() const;
    // The worm's start: the last start marker in reading order, if any.
    std::optional<int> Start() const;

private:
    struct State {
        LevelValues Values{};
        int Count = LevelCells;                // numbers the text holds
        std::map<int, std::string> AsWritten;  // cells whose text is not a whole number
        std::bitset<LevelCells> Wall;          // cells the wall brush joins
        std::optional<std::string> OpenedText; // the file's own text, until the first change
    };

    // The state a level text reads as.
    static State StateOf(const std::string& text);
    State& Current() { return history[static_cast<std::size_t>(position)]; }
    const State& Current() const { return history[static_cast<std::size_t>(position)]; }
    // Takes `next` as the level's new state, one undo step, unless it changes nothing.
    void Commit(State next);
    // Begins a change: a new step unless a stroke already holds one.
    State& Change();
    void SetCell(State& state, int index, std::int32_t code);
    void Join(State& state, int x, int y);
    void Reset(State state);

    QString path;
    std::vector<State> history;
    int position = 0;
    int savedPosition = 0; // -1 when the saved state is no longer in the history
    bool inStroke = false;
    bool strokeChanged = false;
    std::int32_t post = DefaultPost;
    mutable std::optional<std::vector<CheckedProblem>> faults;
};

} // namespace grelk
