#pragma once

#include "common/game_numbers.h"
#include "common/ports.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace grelk {

// One row of the top-ten table: a name and a score. A row without a score shows an empty
// field and ranks as 0; a stored 0 loads as none, while a game's 0 entered shows "0".
struct ScoreRow {
    QString Name;
    std::optional<std::int64_t> Score;
    // The score as the table shows it: decimal, empty when there is none.
    QString ScoreText() const { return Score ? QString::number(*Score) : QString(); }
    bool operator==(const ScoreRow&) const = default;
};
// Rows 1 to 10; index 0 is unused.
using TopScoreTable = std::array<ScoreRow, TopScoreRows + 1>;

// The rows a write of the whole table holds, as a read of the store would give them; nothing
// when `values` are not such a write.
std::optional<TopScoreTable> RowsOfTableWrite(const std::vector<StoreValue>& values);

// The top-ten table: its rows, the name last typed in the name entry, and what the last load
// and save of the store found. It never shows anything: what the player must be told comes
// back in words.
class ScoreTable {
public:
    explicit ScoreTable(ScoreStore& store);

    // Fills the table from the store, rows put in order. While a failed save's table waits
    // for the next save, it is kept instead; so is the table when the store cannot be read at
    // all. A table made before any read worked takes the stored rows in once they read.
    void LoadScores();
    // Writes the whole table in one write; false when it failed. What the player must be told
    // on the way goes to `tell`, at the moment it happens.
    bool SaveScores(const std::function<void(const QString&)>& tell);

    // The row a score takes: above every entry it equals, an empty row counting as 0; 0 when
    // it takes none.
    std::int16_t Rank(std::int64_t score) const;
    // Moves the rows from `rank` down by one and puts the score there, its name empty.
    void Enter(int rank, std::int64_t score);
    void SetName(int rank, QString name);

    const TopScoreTable& Rows() const { return rows; }
    void SetRows(const TopScoreTable& table) {
        rows = table;
        ownRows = {};
    }
    // The name last typed in the name entry, kept in the store; empty before the first.
    const QString& LastTypedName() const { return lastTypedName; }
    void SetLastTypedName(QString name) { lastTypedName = std::move(name); }

private:
    // Takes the rows and the last typed name of a read that worked, in order; none is own.
    void TakeStoredRows(StoreContents contents);
    // Enters the rows of `own` marked in `mine` where each would go as a new entry, from the
    // bottom up, so each lands above the stored entries it equals and below the own ones it
    // followed.
    void JoinOwnRows(const TopScoreTable& own, const std::array<bool, TopScoreRows + 1>& mine);

    ScoreStore& store;
    TopScoreTable rows;
    QString lastTypedName;
    // What the last read of the store found wrong with it; empty when nothing.
    QString storeFault;
    // A copy of the damaged store has been kept since the last save that worked.
    bool damagedCopyKept = false;
    // The last save failed: the table in memory holds entries the store lacks.
    bool tableUnsaved = false;
    // A read of the store has given the rows (an absent store counts: it holds none). Until
    // then the table lacks whatever the store holds, and is never written over it.
    bool rowsRead = false;
    // The rows entered here that the store may lack; they join what it holds at a save.
    std::array<bool, TopScoreRows + 1> ownRows{};
    // Why the last read of the store failed; empty when it worked. Told once a failure.
    QString readFailure;
    bool readFailureTold = false;
};

} // namespace grelk
