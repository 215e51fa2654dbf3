/*
 * Checks a submitted replay before it enters the world list, and passes reads and removals through
 * to the database. Submit counts the request first, then refuses oversized, unreadable, practice,
 * badly named and over-long replays. Only then does it rerun the replay with ReplayRunner, and it
 * stores a score only when the run ends as the replay claims. NameFault and LooksLikeId check text
 * from outside: the player's name and the ids in requests.
 */
#include "server/score_service.h"

#include "replay/replay.h"
#include "replay/replay_runner.h"
#include "replay/replay_text.h"
#include "server/client_address.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringDecoder>

#include <chrono>
#include <utility>

namespace grelk {

namespace {

// The name entry's field holds this many characters.
constexpr qsizetype MaxNameCharacters = 20;

std::int64_t SystemSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

SubmitResult Refused(int status, std::string why) {
    return {status, std::move(why), {}};
}

} // namespace

std::string NameFault(std::string_view name) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // A stateless decoder makes hasError report invalid UTF-8 within this one buffer.
    const QString text = decoder(QByteArrayView(name.data(), static_cast<qsizetype>(name.size())));
    if (decoder.hasError()) return "The name is not valid UTF-8.";
    const QList<uint> characters = text.toUcs4();
    if (text.trimmed().isEmpty()) return "The replay carries no name.";
    // Counted in code points from toUcs4, so "é" counts as one character although it is two UTF-8
    // bytes.
    if (characters.size() > MaxNameCharacters) return "The name is longer than 20 characters.";
    for (const uint c : characters)
        if (!QChar::isPrint(static_cast<char32_t>(c))) return "The name holds a control character.";
    return {};
}

bool LooksLikeId(std::string_view id) {
    // Up to 128 characters, the width of the id column, and only lower-case hex: "ab12" passes,
    // "AB12" does not.
    if (id.empty() || id.size() > 128) return false;
    for (const char c : id)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

ScoreService::ScoreService(ScoreDatabase& database_, std::filesystem::path levels_,
                           ServiceLimits limits_, std::function<std::int64_t()> clock_)
    : database(database_), levels(std::move(levels_)), limits(limits_), clock(std::move(clock_)) {
    // An empty clock falls back to system time.
    if (!clock) clock = SystemSeconds;
}

SubmitResult ScoreService::Submit(std::string_view body, const std::string& address) {
    try {
        const std::int64_t now = clock();
        // Counted before any work: a flood of bad replays costs checks as much as good ones.
        if (database.CountSubmission(LimitKey(address), now / 60) > limits.SubmissionsPerMinute)
            return Refused(429, "Too many scores from your address; try again in a minute.");
        if (body.size() > MaxReplayBytes)
            return Refused(413, "The replay is larger than a replay can be.");
        const ReplayRead read = ParseReplay(body);
        if (!read.Replay)
            return Refused(400, "This is not a replay the server can read: " + read.Error);
        const Replay& replay = *read.Replay;
        if (replay.CutShort)
            return Refused(422, "The replay was cut short, so it cannot be checked.");
        if (!replay.LevelFolder.empty())
            return Refused(422, "A practice game (played on other levels than the game's own) "
                                "does not enter the world list.");
        if (replay.TakenOver)
            return Refused(422, "A practice game (taken over from a replay) does not enter the "
                                "world list.");
        if (const std::string fault = NameFault(replay.Name); !fault.empty())
            return Refused(422, fault);
        if (replay.Steps > limits.MaxCheckedSteps)
            return Refused(422, "The replay is longer than the server checks.");
        // Comes after every cheaper refusal, since it plays the whole replay, bounded by
        // MaxCheckedSteps.
        const ReplayCheck check = ReplayRunner(replay, levels).Run();
        if (!check.Matches)
            return Refused(422, "The replay does not end as it says: " + check.Difference);
        const std::string id = ReplayIdentity(replay);
        // Received is the server's clock at submission, not a time taken from the replay.
        const StoredScore score{id, replay.Name, replay.Result.Score, replay.Result.Level, now};
        // false from Store means this id is already kept, so a resent game gets 200 with the same
        // id and adds no second row.
        if (database.Store(score, ReplayText(replay)))
            return {201, "The score is in the world list.", id};
        return {200, "The world list already holds this game.", id};
    } catch (const DatabaseUnavailable&) {
        return Refused(503, "The world list cannot be reached just now; try again later.");
    }
}

std::vector<StoredScore> ScoreService::TopTen() {
    return database.Best(10);
}

std::optional<std::string> ScoreService::ReplayOf(const std::string& id) {
    // A malformed id gives nullopt without a query.
    if (!LooksLikeId(id)) return std::nullopt;
    return database.ReplayText(id);
}

bool ScoreService::Remove(const std::string& id) {
    // The && skips the database for a malformed id.
    return LooksLikeId(id) && database.Remove(id);
}

bool ScoreService::Healthy() {
    return database.Reachable();
}

} // namespace grelk
