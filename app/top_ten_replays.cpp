#include "app/top_ten_replays.h"

#include "app/replay_files.h"
#include "common/log.h"
#include "files/held_folder.h"
#include "files/safe_file.h"
#include "replay/replay_text.h"
#include "storage/settings_store.h"
#include "ui/watch_top_score_dialog.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <chrono>
#include <memory>
#include <set>
#include <string>

#include <sys/stat.h>

namespace grelk {

namespace {

constexpr QLatin1StringView IndexName("top-ten.index");
constexpr std::string_view ReplayPrefix = "top-ten-";
constexpr std::string_view ReplaySuffix = ".grelk-replay";
// A replay file the index does not name may be one another copy of the game is about to link
// (one that saved without the hold); only one older than that is taken for a leftover.
constexpr std::chrono::minutes LeftoverAge{1};
// Offers kept for saves that failed; a table has no more rows than this.
constexpr std::size_t MostOffered = TopScoreRows;

std::string ReplayFileName(const std::string& identity) {
    return std::string(ReplayPrefix) + identity + std::string(ReplaySuffix);
}

// The identity in a replay file's name, or empty when the name is not one of ours.
std::string IdentityOfFileName(std::string_view name) {
    if (!name.starts_with(ReplayPrefix) || !name.ends_with(ReplaySuffix)) return {};
    name.remove_prefix(ReplayPrefix.size());
    name.remove_suffix(ReplaySuffix.size());
    return IsReplayIdentity(name) ? std::string(name) : std::string();
}

// Logs the removals that failed, as each is told.
void TellFailedRemovals(const QStringList& failures) {
    for (const QString& failure : failures)
        qCWarning(lcGame).noquote() << "a top-ten replay's file could not be removed:" << failure;
}

// Our names hold plain files only (see HeldFolder::ClearForWrite).
void ClearForWrite(const HeldFolder& held, const std::string& name) {
    if (const QString why = held.ClearForWrite(name); !why.isEmpty()) TellFailedRemovals({why});
}

// Removes the replay files of ours that `keep` does not name: at once those the index has just
// let go (`dropped`), others once they are old enough to be leftovers. Only names of our own
// form are touched, and a link among them is removed as a link.
void RemoveUnlinked(const HeldFolder& held, const std::set<std::string>& keep,
                    const std::set<std::string>& dropped) {
    const auto now = std::chrono::system_clock::now();
    TellFailedRemovals(held.RemoveWhere([&](const std::string& name, const struct stat& info) {
        const std::string identity = IdentityOfFileName(name);
        if (identity.empty() || keep.contains(identity)) return false;
        const bool old = now - std::chrono::system_clock::from_time_t(info.st_mtime) >= LeftoverAge;
        return dropped.contains(identity) || old;
    }));
}

} // namespace

std::vector<RankIndexEntry> TopTenReplayStore::ReadIndex(const HeldFolder& held) const {
    // Only a plain file of the folder's own is an index: a link may lead anywhere.
    if (!held.Valid() || !held.HoldsPlainFile(std::string(IndexName.data(), IndexName.size())))
        return {};
    const TextRead read = ReadRegularFile(PathOf(IndexPath()), MaxRankIndexBytes);
    if (!read.Text) {
        qCWarning(lcGame).noquote()
            << "the top-ten replays' index is not used:" << ReadFailureWords(read);
        return {};
    }
    return ParseRankIndex(*read.Text);
}

QString TopTenReplaysFolder() {
    return QFileInfo(LastGameReplayPath()).absolutePath();
}

TopTenReplayStore::TopTenReplayStore(ScoreStore& tableStore, QString replaysFolder)
    : table(tableStore), folder(std::move(replaysFolder)) {}

QString TopTenReplayStore::ReplayPath(const std::string& identity) const {
    return QDir(folder).filePath(QString::fromStdString(ReplayFileName(identity)));
}

QString TopTenReplayStore::IndexPath() const {
    return QDir(folder).filePath(IndexName);
}

void TopTenReplayStore::Offer(const Replay& replay) {
    offered.insert(offered.begin(), replay);
    if (offered.size() > MostOffered) offered.resize(MostOffered);
}

QString TopTenReplayStore::WriteAll(const std::vector<StoreValue>& values) {
    QString failure = table.WriteAll(values);
    if (!failure.isEmpty()) return failure;
    // The table is saved; whatever happens to the replays now, the save stands.
    if (const std::optional<TopScoreTable> rows = RowsOfTableWrite(values)) KeepReplays(*rows);
    offered.clear();
    return failure;
}

void TopTenReplayStore::KeepReplays(const TopScoreTable& rows) {
    QDir().mkpath(folder);
    const HeldFolder held(folder);
    if (!held.Valid()) {
        qCWarning(lcGame).noquote()
            << "the top-ten replays are not kept: their folder cannot be used:" << folder;
        return;
    }
    const std::vector<RankIndexEntry> old = ReadIndex(held);
    // The games just ended first: each entered above the rows it equals.
    std::vector<RankIndexEntry> candidates;
    std::vector<std::string> offeredTexts;
    for (const Replay& replay : offered) {
        offeredTexts.push_back(ReplayText(replay));
        candidates.push_back(
            {0, StoredRowScore(replay.Result.Score), ReplayIdentity(replay), replay.Name});
    }
    // A row keeps its replay only while the file is there, a plain file of the folder's own.
    for (const RankIndexEntry& entry : old)
        if (held.HoldsPlainFile(ReplayFileName(entry.Identity))) candidates.push_back(entry);
    std::array<std::string, TopScoreRows + 1> links = LinkRows(rows, candidates);

    // A game just ended gets its file now; one that cannot be written leaves its row without.
    for (std::size_t i = 0; i < offered.size(); ++i) {
        const std::string& identity = candidates[i].Identity;
        if (std::find(links.begin(), links.end(), identity) == links.end()) continue;
        ClearForWrite(held, ReplayFileName(identity));
        const QString why = WriteReplayFile(ReplayPath(identity), offeredTexts[i]);
        if (why.isEmpty()) continue;
        qCWarning(lcGame).noquote() << "a top-ten replay is not kept:" << why;
        for (std::string& link : links)
            if (link == identity) link.clear();
    }

    const std::vector<RankIndexEntry> index = IndexOfLinks(rows, links);
    ClearForWrite(held, std::string(IndexName.data(), IndexName.size()));
    const std::string text = RankIndexText(index);
    if (const QString why = WriteWholeFile(
            PathOf(IndexPath()), QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
        !why.isEmpty()) {
        // The old index still names its files: none is removed.
        qCWarning(lcGame).noquote() << "the top-ten replays' index is not written:" << why;
        return;
    }
    std::set<std::string> keep;
    for (const RankIndexEntry& entry : index)
        keep.insert(entry.Identity);
    std::set<std::string> dropped;
    for (const RankIndexEntry& entry : old)
        dropped.insert(entry.Identity);
    RemoveUnlinked(held, keep, dropped);
}

RankedReplays TopTenReplayStore::Rows() {
    ScoreTable stored(table);
    stored.LoadScores();
    RankedReplays ranked;
    for (int rank = 1; rank <= TopScoreRows; ++rank)
        ranked[static_cast<std::size_t>(rank)].Row = stored.Rows()[static_cast<std::size_t>(rank)];
    // Linked as a save links them, so rows another copy of the game moved still find theirs.
    const HeldFolder held(folder);
    const std::array<std::string, TopScoreRows + 1> links =
        LinkRows(stored.Rows(), ReadIndex(held));
    for (int rank = 1; rank <= TopScoreRows; ++rank) {
        RankedReplay& row = ranked[static_cast<std::size_t>(rank)];
        const std::string& identity = links[static_cast<std::size_t>(rank)];
        if (identity.empty() || !held.HoldsPlainFile(ReplayFileName(identity))) continue;
        const QString path = ReplayPath(identity);
        const ReplayFileRead read = ReadReplayFile(path);
        if (!read.Bytes) continue;
        const ReplayRead parsed = ParseReplay(*read.Bytes);
        // The file must hold the game the index names, with the row's score.
        if (!parsed.Replay || ReplayIdentity(*parsed.Replay) != identity || !row.Row.Score ||
            StoredRowScore(parsed.Replay->Result.Score) != StoredRowScore(*row.Row.Score))
            continue;
        row.File = path.toStdString();
    }
    return ranked;
}

std::optional<QString> TopTenReplayStore::ReplayOfRank(int rank) {
    if (rank < 1 || rank > TopScoreRows) return std::nullopt;
    const RankedReplays rows = Rows();
    const std::string& file = rows[static_cast<std::size_t>(rank)].File;
    if (file.empty()) return std::nullopt;
    return QString::fromStdString(file);
}

std::optional<QString> TopScoreReplayFile(int rank) {
    SettingsStore table;
    return TopTenReplayStore(table, TopTenReplaysFolder()).ReplayOfRank(rank);
}

QString ChooseTopScoreReplay(QWidget* owner) {
    SettingsStore table;
    return WatchTopScoreDialog::Choose(TopTenReplayStore(table, TopTenReplaysFolder()).Rows(),
                                       owner);
}

} // namespace grelk
