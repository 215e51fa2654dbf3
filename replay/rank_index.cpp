/*
 * Reads and writes the text index that links top-ten rows to replay identities, and matches rows
 * to candidate entries. ParseRankIndex checks the header and version, then reads "row" lines up to
 * "end" or the text's end. It keeps the first good line for each rank and sorts by rank;
 * RankIndexText writes the same format back. LinkRows pairs each filled row with the first unused
 * candidate of equal name and stored score, and IndexOfLinks turns those links into the entries to
 * store.
 */
#include "replay/rank_index.h"

#include "scores/score_codec.h"

#include <algorithm>
#include <charconv>
#include <set>

namespace grelk {

namespace {

constexpr std::string_view Header = "grelk-top-ten-replays ";
constexpr std::size_t IdentityLength = 64;
constexpr std::size_t MaxNameBytes = 80;

// A decimal number without sign or leading zeros, within [0, most].
bool ReadNumber(std::string_view word, std::int64_t most, std::int64_t& value) {
    // Refusing leading zeros gives each number one spelling, and signs fail the digit test below.
    if (word.empty() || word.size() > 19 || (word.size() > 1 && word[0] == '0')) return false;
    if (!std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    // Nineteen digits can still pass the signed 64-bit maximum; from_chars then reports an error
    // and the word is refused.
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc() && end == word.data() + word.size() && value <= most;
}

// The next word of `line` up to a space, taken off it.
std::string_view TakeWord(std::string_view& line) {
    const std::size_t space = line.find(' ');
    const std::string_view word = line.substr(0, space);
    // With no space the whole rest is the word and the line becomes empty.
    line = space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
    return word;
}

// "row RANK SCORE IDENTITY[ NAME]"
bool ReadEntry(std::string_view line, RankIndexEntry& entry) {
    if (TakeWord(line) != "row") return false;
    std::int64_t rank = 0;
    std::int64_t score = 0;
    if (!ReadNumber(TakeWord(line), TopScoreRows, rank) || rank < 1) return false;
    // Noted before the score is taken: a line that ends right after the score has no identity and
    // is refused.
    const bool last = line.find(' ') == std::string_view::npos;
    if (!ReadNumber(TakeWord(line), MaxStoredScore, score)) return false;
    if (last) return false;
    const std::string_view identity = TakeWord(line);
    // The name is everything after the identity, spaces included; it may be empty, as in "row 1
    // 500 IDENTITY".
    if (!IsReplayIdentity(identity) || !IsIndexableName(line)) return false;
    entry = {static_cast<std::int32_t>(rank), score, std::string(identity), std::string(line)};
    return true;
}

} // namespace

bool IsReplayIdentity(std::string_view identity) {
    return identity.size() == IdentityLength &&
           std::all_of(identity.begin(), identity.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Bytes above 0x7f pass, so UTF-8 names stand; the limit counts bytes, not characters.
bool IsIndexableName(std::string_view name) {
    return name.size() <= MaxNameBytes && std::none_of(name.begin(), name.end(), [](char c) {
               return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
           });
}

// A negative score is stored as 0, and one above MaxStoredScore as MaxStoredScore.
std::int64_t StoredRowScore(std::int64_t score) {
    return std::clamp(score, std::int64_t{0}, std::int64_t{MaxStoredScore});
}

std::vector<RankIndexEntry> ParseRankIndex(std::string_view text) {
    std::vector<RankIndexEntry> entries;
    if (text.size() > MaxRankIndexBytes) return entries;
    std::string_view rest = text;
    const auto nextLine = [&rest] {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        return line;
    };
    std::string_view header = nextLine();
    // The header ends in a space, so "grelk-top-ten-replays 1" leaves "1" to read as the version.
    if (!header.starts_with(Header)) return entries;
    header.remove_prefix(Header.size());
    std::int64_t version = 0;
    // Version 0, a version above RankIndexVersion, or anything after the number gives no entries.
    if (!ReadNumber(header, RankIndexVersion, version) || version < 1) return entries;
    std::set<std::int32_t> ranks;
    while (!rest.empty()) {
        const std::string_view line = nextLine();
        // Lines after "end" are never read.
        if (line == "end") break;
        RankIndexEntry entry;
        // A bad line claims no rank; of two good lines with the same rank, the first wins.
        if (ReadEntry(line, entry) && ranks.insert(entry.Rank).second)
            entries.push_back(std::move(entry));
    }
    std::sort(entries.begin(), entries.end(),
              [](const RankIndexEntry& a, const RankIndexEntry& b) { return a.Rank < b.Rank; });
    return entries;
}

std::string RankIndexText(const std::vector<RankIndexEntry>& entries) {
    std::string text(Header);
    text += std::to_string(RankIndexVersion) + '\n';
    for (const RankIndexEntry& entry : entries) {
        text += "row " + std::to_string(entry.Rank) + ' ' + std::to_string(entry.Score) + ' ' +
                entry.Identity;
        // An empty name writes no trailing space, which ReadEntry reads back as an empty name.
        if (!entry.Name.empty()) text += ' ' + entry.Name;
        text += '\n';
    }
    text += "end\n";
    return text;
}

std::array<std::string, TopScoreRows + 1> LinkRows(const TopScoreTable& rows,
                                                   const std::vector<RankIndexEntry>& candidates) {
    std::array<std::string, TopScoreRows + 1> links;
    // Marks candidates already linked, so no identity lands on two rows.
    std::vector<bool> taken(candidates.size(), false);
    for (int rank = 1; rank <= TopScoreRows; ++rank) {
        const ScoreRow& row = rows[static_cast<std::size_t>(rank)];
        // An empty row holds no game.
        const std::string name = row.Name.toStdString();
        if (!row.Score || !IsIndexableName(name)) continue;
        // Compared in the clamped form, as the index holds it.
        const std::int64_t score = StoredRowScore(*row.Score);
        // First in the given order wins: with two rows "Ann" 500 at ranks 3 and 4 and candidates A
        // then B of that name and score, rank 3 gets A and rank 4 gets B.
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            const RankIndexEntry& candidate = candidates[i];
            // The identity is checked again, so a candidate of the wrong form never becomes a
            // link.
            if (taken[i] || candidate.Name != name || candidate.Score != score ||
                !IsReplayIdentity(candidate.Identity))
                continue;
            taken[i] = true;
            links[static_cast<std::size_t>(rank)] = candidate.Identity;
            break;
        }
    }
    return links;
}

std::vector<RankIndexEntry> IndexOfLinks(const TopScoreTable& rows,
                                         const std::array<std::string, TopScoreRows + 1>& links) {
    std::vector<RankIndexEntry> entries;
    for (int rank = 1; rank <= TopScoreRows; ++rank) {
        const auto at = static_cast<std::size_t>(rank);
        // Each entry takes the row's rank in `rows` and its current name, so a row that moved is
        // stored under its new rank.
        if (links[at].empty() || !rows[at].Score) continue;
        entries.push_back(
            {rank, StoredRowScore(*rows[at].Score), links[at], rows[at].Name.toStdString()});
    }
    return entries;
}

} // namespace grelk
