#include "scores/score_table.h"

#include "common/log.h"
#include "common/qt_text.h"
#include "scores/score_codec.h"

#include <algorithm>
#include <cctype>

namespace grelk {

namespace {

constexpr std::string_view NamesSection = "Names";
constexpr std::string_view ScoresSection = "Scores";
// The name last typed in the name entry, for a game that ends without one. Older files lack it.
constexpr std::string_view PlayerSection = "Player";
constexpr std::string_view LastNameKey = "LastName";

// The key of a row: its number after one space (" 1" ... " 10"), the form the stored table
// has always used.
std::string RowKey(int row) {
    return " " + std::to_string(row);
}

// What a row ranks by: an empty row counts as 0.
std::int64_t RankValue(const ScoreRow& row) {
    return row.Score.value_or(0);
}

// A row's score as the stored form holds it; beyond its range it is kept at the nearer end
// rather than wrapping.
std::int32_t StoredScore(const ScoreRow& row) {
    return static_cast<std::int32_t>(
        std::clamp(RankValue(row), std::int64_t{0}, std::int64_t{MaxStoredScore}));
}

// Names rows 1 to 10, then scores rows 1 to 10, then the last typed name.
std::vector<StoreKey> TableKeys() {
    std::vector<StoreKey> keys;
    for (const std::string_view section : {NamesSection, ScoresSection})
        for (int row = 1; row <= TopScoreRows; ++row)
            keys.push_back({std::string(section), RowKey(row)});
    keys.push_back({std::string(PlayerSection), std::string(LastNameKey)});
    return keys;
}

// The reason stands in a paragraph of its own: it often holds a long file name.
std::string SaveFailedText(std::string_view why) {
    std::string reason(why);
    if (!reason.empty())
        reason[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(reason[0])));
    return Utf8(QCoreApplication::translate(
                    "ScoreTable", "The top-ten table could not be saved.\n\n%1.\n\nThe "
                                  "game keeps the table and tries again at the next save.")
                    .arg(ToQString(reason)));
}

} // namespace

std::optional<TopScoreTable> RowsOfTableWrite(const std::vector<StoreValue>& values) {
    TopScoreTable rows;
    std::array<bool, TopScoreRows + 1> named{};
    std::array<bool, TopScoreRows + 1> scored{};
    for (const StoreValue& value : values) {
        const bool name = value.Section == NamesSection;
        if (!name && value.Section != ScoresSection) continue;
        for (int row = 1; row <= TopScoreRows; ++row) {
            if (value.Key != RowKey(row)) continue;
            const auto at = static_cast<std::size_t>(row);
            if (name) {
                rows[at].Name = value.Value;
                named[at] = true;
            } else {
                rows[at].Score = ScoreFromStoredText(value.Value);
                scored[at] = true;
            }
        }
    }
    const auto all = [](const std::array<bool, TopScoreRows + 1>& seen) {
        return std::all_of(seen.begin() + 1, seen.end(), [](bool b) { return b; });
    };
    if (!all(named) || !all(scored)) return std::nullopt;
    return rows;
}

ScoreTable::ScoreTable(ScoreStore& storePort) : store(storePort) {}

void ScoreTable::LoadScores() {
    // A table whose save failed is the only copy of its entries: it stays until a save works.
    if (tableUnsaved && rowsRead) {
        qCDebug(lcGame) << "scores kept in memory; the last save failed";
        return;
    }
    StoreContents contents = store.ReadAll(TableKeys());
    if (contents.Unreadable) {
        // Empty values from a failed read say nothing of the rows: the table stays as it is.
        if (readFailure != contents.Fault) readFailureTold = false;
        readFailure = contents.Fault;
        qCWarning(lcGame) << "the scores file could not be read; the table in memory is kept:"
                          << readFailure.c_str();
        return;
    }
    readFailure.clear();
    readFailureTold = false;
    // Entries made while the store could not be read join the stored rows.
    const TopScoreTable own = rows;
    std::array<bool, TopScoreRows + 1> mine{};
    for (int row = 1; row <= TopScoreRows; ++row)
        mine[static_cast<std::size_t>(row)] =
            !rowsRead && own[static_cast<std::size_t>(row)].Score.has_value();
    const std::string ownLastName = lastTypedName;
    const bool join = !rowsRead;
    TakeStoredRows(std::move(contents));
    rowsRead = true;
    if (join) {
        JoinOwnRows(own, mine);
        if (!ownLastName.empty()) lastTypedName = ownLastName;
    }
    if (!storeFault.empty())
        qCDebug(lcGame) << "the stored scores are damaged:" << storeFault.c_str();
}

void ScoreTable::TakeStoredRows(StoreContents contents) {
    contents.Values.resize(TableKeys().size());
    storeFault = contents.Fault;
    for (int row = 1; row <= TopScoreRows; ++row) {
        ScoreRow& entry = rows[static_cast<std::size_t>(row)];
        const std::string& stored =
            contents.Values[static_cast<std::size_t>(TopScoreRows + row - 1)];
        entry.Name = contents.Values[static_cast<std::size_t>(row - 1)];
        entry.Score = ScoreFromStoredText(stored);
        if (!StoredScoreReadable(stored) && storeFault.empty())
            storeFault =
                Utf8(QCoreApplication::translate("ScoreTable", "the score of row %1 cannot be read")
                         .arg(row));
    }
    lastTypedName = contents.Values.back();
    ownRows = {};
    // Ranking walks the rows from the top and stops at the first one a score beats, so the
    // rows must be in order; a damaged row read as empty would otherwise let a low score push
    // a good entry out.
    std::stable_sort(rows.begin() + 1, rows.end(), [](const ScoreRow& a, const ScoreRow& b) {
        return RankValue(a) > RankValue(b);
    });
}

void ScoreTable::JoinOwnRows(const TopScoreTable& own,
                             const std::array<bool, TopScoreRows + 1>& mine) {
    for (int row = TopScoreRows; row >= 1; --row) {
        if (!mine[static_cast<std::size_t>(row)]) continue;
        const ScoreRow& entry = own[static_cast<std::size_t>(row)];
        const std::int64_t value = RankValue(entry);
        int rank = 1;
        while (rank <= TopScoreRows && RankValue(rows[static_cast<std::size_t>(rank)]) > value)
            ++rank;
        if (rank > TopScoreRows) continue;
        Enter(rank, value);
        SetName(rank, entry.Name);
    }
}

bool ScoreTable::SaveScores(const std::function<void(const std::string&)>& tell) {
    // No other copy writes between the read below and this save's write.
    const std::unique_ptr<StoreHold> hold = store.Hold();
    // A table that lacks the stored rows (no read of them worked) would write them away.
    if (!rowsRead) LoadScores();
    if (!rowsRead) {
        tableUnsaved = true;
        if (!readFailureTold)
            tell(SaveFailedText(Utf8(QCoreApplication::translate(
                                         "ScoreTable", "the file of the table could not be read, "
                                                       "and saving over it would lose the entries "
                                                       "in it: %1")
                                         .arg(ToQString(readFailure)))));
        readFailureTold = true;
        qCWarning(lcGame) << "scores not saved; the stored table could not be read:"
                          << readFailure.c_str();
        return false;
    }
    // Another copy of the game may have saved since the table was read: what it saved stays,
    // and the entries made here join it.
    if (std::find(ownRows.begin(), ownRows.end(), true) != ownRows.end()) {
        StoreContents fresh = store.ReadAll(TableKeys());
        if (fresh.Unreadable) {
            if (readFailure != fresh.Fault) readFailureTold = false;
            readFailure = fresh.Fault;
        } else {
            // The save's own read worked: an earlier failed read is no longer news.
            readFailure.clear();
            const TopScoreTable own = rows;
            const std::array<bool, TopScoreRows + 1> mine = ownRows;
            const std::string ownLastName = lastTypedName;
            TakeStoredRows(std::move(fresh));
            JoinOwnRows(own, mine);
            lastTypedName = ownLastName;
        }
    }
    if (!readFailure.empty() && !readFailureTold) {
        readFailureTold = true;
        tell(Utf8(QCoreApplication::translate(
                      "ScoreTable", "The file of the top-ten table could not be read just now: "
                                    "%1.\n\nThe table read before is kept, with your new entry.")
                      .arg(ToQString(readFailure))));
    }
    // What could not be read is kept aside, once, before the save overwrites it.
    if (!storeFault.empty() && !damagedCopyKept) {
        const StoreCopy copy = store.KeepCopy();
        if (!copy.Kept) {
            tableUnsaved = true;
            tell(SaveFailedText(Utf8(
                QCoreApplication::translate(
                    "ScoreTable", "the damaged file it replaces could not be kept aside first: %1")
                    .arg(ToQString(copy.Text)))));
            qCWarning(lcGame) << "scores not saved; no copy of the damaged file:"
                              << copy.Text.c_str();
            return false;
        }
        damagedCopyKept = true;
        tell(Utf8(QCoreApplication::translate("ScoreTable",
                                              "The file of the top-ten table could not be read "
                                              "whole: %1.\n\nA copy of it as it was is kept at\n%2")
                      .arg(ToQString(storeFault), ToQString(copy.Text))));
        qCDebug(lcGame) << "damaged scores file kept at" << copy.Text.c_str();
    }

    std::vector<StoreValue> values;
    for (int row = 1; row <= TopScoreRows; ++row)
        values.push_back(
            {std::string(NamesSection), RowKey(row), rows[static_cast<std::size_t>(row)].Name});
    for (int row = 1; row <= TopScoreRows; ++row)
        values.push_back({std::string(ScoresSection), RowKey(row),
                          StoredScoreText(StoredScore(rows[static_cast<std::size_t>(row)]))});
    values.push_back({std::string(PlayerSection), std::string(LastNameKey), lastTypedName});

    const std::string failure = store.WriteAll(values);
    if (!failure.empty()) {
        tableUnsaved = true;
        tell(SaveFailedText(failure));
        qCWarning(lcGame) << "scores not saved:" << failure.c_str();
        return false;
    }
    tableUnsaved = false;
    ownRows = {};
    storeFault.clear();
    damagedCopyKept = false;
    qCDebug(lcGame) << "scores saved";
    return true;
}

std::int16_t ScoreTable::Rank(std::int64_t score) const {
    // The new score goes above every entry it equals; an empty row counts as 0.
    for (int row = 1; row <= TopScoreRows; ++row)
        if (RankValue(rows[static_cast<std::size_t>(row)]) <= score)
            return static_cast<std::int16_t>(row);
    return 0;
}

void ScoreTable::Enter(int rank, std::int64_t score) {
    const auto at = static_cast<std::size_t>(rank);
    for (std::size_t row = TopScoreRows; row > at; --row) {
        rows[row] = rows[row - 1];
        ownRows[row] = ownRows[row - 1];
    }
    rows[at].Score = score;
    rows[at].Name.clear();
    ownRows[at] = true;
}

void ScoreTable::SetName(int rank, std::string name) {
    rows.at(static_cast<std::size_t>(rank)).Name = std::move(name);
}

} // namespace grelk
