#pragma once

#include "common/ports.h"
#include "replay/rank_index.h"
#include "replay/replay.h"

#include <QString>

class QWidget;

#include <optional>
#include <vector>

namespace grelk {

class HeldFolder;

// Where the replays of the top-ten table's rows are kept: ~/.local/share/grelk/replays.
QString TopTenReplaysFolder();

// The top-ten table's store with the replay of each row kept beside it, in the replays folder:
// one file a row, named by the replay's identity, and an index that links each rank to one.
//
// The table's own store keeps its format. Each save of the table, under the store's hold,
// writes the index anew from the rows just written: a row keeps the replay of the same name and
// score it had (another copy of the game may have moved it), the game just ended joins its row,
// and a replay whose row has left the table is removed. The replays are an extra: when they
// cannot be kept (a read-only folder, a damaged index) the table's save still stands.
class TopTenReplayStore final : public ScoreStore {
public:
    TopTenReplayStore(ScoreStore& table, QString replaysFolder);

    // The replay of a game whose row joins the table at the next save.
    void Offer(const Replay& replay);

    std::unique_ptr<StoreHold> Hold() override { return table.Hold(); }
    StoreContents ReadAll(const std::vector<StoreKey>& keys) override {
        return table.ReadAll(keys);
    }
    QString WriteAll(const std::vector<StoreValue>& values) override;
    StoreCopy KeepCopy() override { return table.KeepCopy(); }

    // The rows of the table as stored now, each with its replay's file when it has one that
    // reads, is the linked game and has the row's score.
    RankedReplays Rows();
    // The replay file of the row at `rank` (1 to 10), or none.
    std::optional<QString> ReplayOfRank(int rank);

    const QString& Folder() const { return folder; }
    QString IndexPath() const;
    // The file a replay of `identity` is kept in.
    QString ReplayPath(const std::string& identity) const;

private:
    // Brings the index and the kept replays in line with `rows`, just written.
    void KeepReplays(const TopScoreTable& rows);
    // The index's entries; none when it is not a plain file of the folder or does not read.
    std::vector<RankIndexEntry> ReadIndex(const HeldFolder& held) const;

    ScoreStore& table;
    QString folder;
    // Newest first; a save that fails keeps them for the next.
    std::vector<Replay> offered;
};

// For the player's own table (~/.config/Grelk!.conf) and replays folder, as stored now: the row
// at `rank` (1 to 10)'s replay file, or none; and the list "Watch a Top Score…" over `owner`,
// which gives the chosen row's replay file, or an empty text when the player cancels.
std::optional<QString> TopScoreReplayFile(int rank);
QString ChooseTopScoreReplay(QWidget* owner);

} // namespace grelk
