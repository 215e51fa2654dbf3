#include "scores/score_table.h"

#include "common/log.h"
#include "scores/score_codec.h"

#include <QCoreApplication>

#include <algorithm>

namespace grelk {

namespace {

constexpr QLatin1StringView NamesSection("Names");
constexpr QLatin1StringView ScoresSection("Scores");
// The name last typed in the name entry, for a game that ends without one. Older files lack it.
constexpr QLatin1StringView PlayerSection("Player");
constexpr QLatin1StringView LastNameKey("LastName");

// The key of a row: its number after one space (" 1" ... " 10"), the form the stored table
// has always used.
QString RowKey(int row) {
    return QLatin1Char(' ') + QString::number(row);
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
    for (const QLatin1StringView section : {NamesSection, ScoresSection})
        for (int row = 1; row <= TopScoreRows; ++row)
            keys.push_back({section, RowKey(row)});
    keys.push_back({PlayerSection, LastNameKey});
    return keys;
}

// The reason stands in a paragraph of its own: it often holds a long file name.
QString SaveFailedText(QString reason) {
    // Only a plain letter is made a capital: a reason in another script starts as it is.
    if (!reason.isEmpty() && reason[0].unicode() < 0x80) reason[0] = reason[0].toUpper();
    return QCoreApplication::translate("ScoreTable",
                                       "The top-ten table could not be saved.\n\n%1.\n\nThe "
                                       "game keeps the table and tries again at the next save.")
        .arg(reason);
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
                rows[at].Score = ScoreFromStoredText(value.Value.toStdString());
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
        qCWarning(lcGame).noquote()
            << "the scores file could not be read; the table in memory is kept:" << readFailure;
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
    const QString ownLastName = lastTypedName;
    const bool join = !rowsRead;
    TakeStoredRows(std::move(contents));
    rowsRead = true;
    if (join) {
        JoinOwnRows(own, mine);
        if (!ownLastName.isEmpty()) lastTypedName = ownLastName;
    }
    if (!storeFault.isEmpty())
        qCDebug(lcGame).noquote() << "the stored scores are damaged:" << storeFault;
}

void ScoreTable::TakeStoredRows(StoreContents contents) {
    contents.Values.resize(TableKeys().size());
    storeFault = contents.Fault;
    for (int row = 1; row <= TopScoreRows; ++row) {
        ScoreRow& entry = rows[static_cast<std::size_t>(row)];
        // The score's codec works on the stored bytes.
        const std::string stored =
            contents.Values[static_cast<std::size_t>(TopScoreRows + row - 1)].toStdString();
        entry.Name = contents.Values[static_cast<std::size_t>(row - 1)];
        entry.Score = ScoreFromStoredText(stored);
        if (!StoredScoreReadable(stored) && storeFault.isEmpty())
            storeFault =
                QCoreApplication::translate("ScoreTable", "the score of row %1 cannot be read")
                    .arg(row);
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

bool ScoreTable::SaveScores(const std::function<void(const QString&)>& tell) {
    // No other copy writes between the read below and this save's write.
    const std::unique_ptr<StoreHold> hold = store.Hold();
    // A table that lacks the stored rows (no read of them worked) would write them away.
    if (!rowsRead) LoadScores();
    if (!rowsRead) {
        tableUnsaved = true;
        if (!readFailureTold)
            tell(SaveFailedText(QCoreApplication::translate(
                                    "ScoreTable", "the file of the table could not be read, "
                                                  "and saving over it would lose the entries "
                                                  "in it: %1")
                                    .arg(readFailure)));
        readFailureTold = true;
        qCWarning(lcGame).noquote()
            << "scores not saved; the stored table could not be read:" << readFailure;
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
            const QString ownLastName = lastTypedName;
            TakeStoredRows(std::move(fresh));
            JoinOwnRows(own, mine);
            lastTypedName = ownLastName;
        }
    }
    if (!readFailure.isEmpty() && !readFailureTold) {
        readFailureTold = true;
        tell(QCoreApplication::translate(
                 "ScoreTable", "The file of the top-ten table could not be read just now: "
                               "%1.\n\nThe table read before is kept, with your new entry.")
                 .arg(readFailure));
    }
    // What could not be read is kept aside, once, before the save overwrites it.
    if (!storeFault.isEmpty() && !damagedCopyKept) {
        const StoreCopy copy = store.KeepCopy();
        if (!copy.Kept) {
            tableUnsaved = true;
            tell(SaveFailedText(
                QCoreApplication::translate(
                    "ScoreTable", "the damaged file it replaces could not be kept aside first: %1")
                    .arg(copy.Text)));
            qCWarning(lcGame).noquote()
                << "scores not saved; no copy of the damaged file:" << copy.Text;
            return false;
        }
        damagedCopyKept = true;
        tell(QCoreApplication::translate("ScoreTable",
                                         "The file of the top-ten table could not be read "
                                         "whole: %1.\n\nA copy of it as it was is kept at\n%2")
                 .arg(storeFault, copy.Text));
        qCDebug(lcGame).noquote() << "damaged scores file kept at" << copy.Text;
    }

    std::vector<StoreValue> values;
    for (int row = 1; row <= TopScoreRows; ++row)
        values.push_back({NamesSection, RowKey(row), rows[static_cast<std::size_t>(row)].Name});
    // A scrambled score is ASCII (digits shifted by at most 59).
    for (int row = 1; row <= TopScoreRows; ++row)
        values.push_back({ScoresSection, RowKey(row),
                          QString::fromStdString(
                              StoredScoreText(StoredScore(rows[static_cast<std::size_t>(row)])))});
    values.push_back({PlayerSection, LastNameKey, lastTypedName});

    const QString failure = store.WriteAll(values);
    if (!failure.isEmpty()) {
        tableUnsaved = true;
        tell(SaveFailedText(failure));
        qCWarning(lcGame).noquote() << "scores not saved:" << failure;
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

void ScoreTable::SetName(int rank, QString name) {
    rows.at(static_cast<std::size_t>(rank)).Name = std::move(name);
}

} // namespace grelk
