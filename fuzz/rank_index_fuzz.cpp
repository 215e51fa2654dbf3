// Top-ten replay index texts of any bytes: what reads is a handful of good entries (ranks 1 to 10
// once each, a replay identity, a one-line name), written and read again it is the same, and
// linking the rows to it never links a row to an entry of another name or score.
#include "replay/rank_index.h"

#include <cstdlib>
#include <set>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<grelk::RankIndexEntry> entries = grelk::ParseRankIndex(text);
    if (entries.size() > grelk::TopScoreRows) std::abort();
    std::set<std::int32_t> ranks;
    grelk::TopScoreTable rows;
    for (const grelk::RankIndexEntry& entry : entries) {
        if (entry.Rank < 1 || entry.Rank > grelk::TopScoreRows || !ranks.insert(entry.Rank).second)
            std::abort();
        if (!grelk::IsReplayIdentity(entry.Identity) || !grelk::IsIndexableName(entry.Name))
            std::abort();
        rows[static_cast<std::size_t>(entry.Rank)] = {QString::fromStdString(entry.Name),
                                                      entry.Score};
    }
    if (grelk::ParseRankIndex(grelk::RankIndexText(entries)) != entries) std::abort();

    const auto links = grelk::LinkRows(rows, entries);
    for (int rank = 1; rank <= grelk::TopScoreRows; ++rank) {
        const std::string& identity = links[static_cast<std::size_t>(rank)];
        if (identity.empty()) continue;
        bool fits = false;
        for (const grelk::RankIndexEntry& entry : entries)
            fits = fits || (entry.Identity == identity &&
                            entry.Name == rows[static_cast<std::size_t>(rank)].Name.toStdString() &&
                            entry.Score == rows[static_cast<std::size_t>(rank)].Score);
        if (!fits) std::abort();
    }
    return 0;
}
