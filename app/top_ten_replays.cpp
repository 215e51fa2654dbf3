#include "app/top_ten_replays.h"

#include "app/replay_files.h"
#include "common/log.h"
#include "files/safe_file.h"
#include "replay/replay_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <set>
#include <string>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

std::vector<RankIndexEntry> ReadIndex(const QString& path) {
    const TextRead read = ReadRegularFile(PathOf(path), MaxRankIndexBytes);
    if (!read.Text) {
        if (read.Failure != ReadFailure::Missing)
            qCWarning(lcGame).noquote()
                << "the top-ten replays' index is not used:" << ReadFailureWords(read);
        return {};
    }
    return ParseRankIndex(*read.Text);
}

// Removes the replay files of ours in `folder` that `keep` does not name: at once those the
// index has just let go (`dropped`), others once they are old enough to be leftovers. Only
// names of our own form are touched, and only inside the folder itself: a folder that is a
// link is left alone, and a link in it is removed as a link, never what it leads to.
void RemoveUnlinked(const QString& folder, const std::set<std::string>& keep,
                    const std::set<std::string>& dropped) {
    const int dir = ::open(QFile::encodeName(folder).constData(),
                           O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir < 0) return;
    const int listed = ::dup(dir);
    DIR* entries = listed < 0 ? nullptr : ::fdopendir(listed);
    if (!entries) {
        if (listed >= 0) ::close(listed);
        ::close(dir);
        return;
    }
    const auto now = std::chrono::system_clock::now();
    std::vector<std::string> doomed;
    while (const dirent* entry = ::readdir(entries)) {
        const std::string name = entry->d_name;
        const std::string identity = IdentityOfFileName(name);
        if (identity.empty() || keep.contains(identity)) continue;
        struct stat info {};
        if (::fstatat(dir, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISDIR(info.st_mode)) continue;
        const bool old = now - std::chrono::system_clock::from_time_t(info.st_mtime) >= LeftoverAge;
        if (dropped.contains(identity) || old) doomed.push_back(name);
    }
    ::closedir(entries);
    for (const std::string& name : doomed)
        if (::unlinkat(dir, name.c_str(), 0) != 0)
            qCWarning(lcGame) << "a top-ten replay could not be removed:" << name.c_str()
                              << std::strerror(errno);
    ::close(dir);
}

} // namespace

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

std::string TopTenReplayStore::WriteAll(const std::vector<StoreValue>& values) {
    std::string failure = table.WriteAll(values);
    if (!failure.empty()) return failure;
    // The table is saved; whatever happens to the replays now, the save stands.
    if (const std::optional<TopScoreTable> rows = RowsOfTableWrite(values)) KeepReplays(*rows);
    offered.clear();
    return failure;
}

void TopTenReplayStore::KeepReplays(const TopScoreTable& rows) {
    const std::vector<RankIndexEntry> old = ReadIndex(IndexPath());
    // The games just ended first: each entered above the rows it equals.
    std::vector<RankIndexEntry> candidates;
    std::vector<std::string> offeredTexts;
    for (const Replay& replay : offered) {
        offeredTexts.push_back(ReplayText(replay));
        candidates.push_back(
            {0, StoredRowScore(replay.Result.Score), ReplayIdentity(replay), replay.Name});
    }
    candidates.insert(candidates.end(), old.begin(), old.end());
    std::array<std::string, TopScoreRows + 1> links = LinkRows(rows, candidates);

    // A game just ended gets its file now; one that cannot be written leaves its row without.
    for (std::size_t i = 0; i < offered.size(); ++i) {
        const std::string& identity = candidates[i].Identity;
        if (std::find(links.begin(), links.end(), identity) == links.end()) continue;
        const QString why = WriteReplayFile(ReplayPath(identity), offeredTexts[i]);
        if (why.isEmpty()) continue;
        qCWarning(lcGame).noquote() << "a top-ten replay is not kept:" << why;
        for (std::string& link : links)
            if (link == identity) link.clear();
    }

    const std::vector<RankIndexEntry> index = IndexOfLinks(rows, links);
    const QString text = QString::fromStdString(RankIndexText(index));
    if (const QString why = WriteWholeFile(PathOf(IndexPath()), text.toUtf8(), MissingFolder::Make);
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
    RemoveUnlinked(folder, keep, dropped);
}

RankedReplays TopTenReplayStore::Rows() {
    ScoreTable stored(table);
    stored.LoadScores();
    RankedReplays ranked;
    for (int rank = 1; rank <= TopScoreRows; ++rank)
        ranked[static_cast<std::size_t>(rank)].Row = stored.Rows()[static_cast<std::size_t>(rank)];
    // Linked as a save links them, so rows another copy of the game moved still find theirs.
    const std::array<std::string, TopScoreRows + 1> links =
        LinkRows(stored.Rows(), ReadIndex(IndexPath()));
    for (int rank = 1; rank <= TopScoreRows; ++rank) {
        RankedReplay& row = ranked[static_cast<std::size_t>(rank)];
        const std::string& identity = links[static_cast<std::size_t>(rank)];
        if (identity.empty()) continue;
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

} // namespace grelk
