#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace grelk {

// The database could not be reached or refused a statement: the request is answered 503 and
// the next one tries a fresh connection.
class DatabaseUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A verified score as the world list keeps it.
struct StoredScore {
    // The replay's identity.
    std::string Id;
    std::string Name;
    std::int64_t Score = 0;
    std::int32_t Level = 0;
    // When the server received it, in seconds since 1970 (UTC).
    std::int64_t Received = 0;
};

// The world list's database: SQLite (a file) or PostgreSQL (a postgresql:// URL), through Qt
// SQL with one connection per thread and prepared statements only. Every method may throw
// DatabaseUnavailable; it is safe to call from any thread.
class ScoreDatabase {
public:
    explicit ScoreDatabase(std::string location);
    ~ScoreDatabase();
    ScoreDatabase(const ScoreDatabase&) = delete;
    ScoreDatabase& operator=(const ScoreDatabase&) = delete;
    ScoreDatabase(ScoreDatabase&&) = delete;
    ScoreDatabase& operator=(ScoreDatabase&&) = delete;

    // Keeps a score with its replay; false when a score of that identity is already kept.
    bool Store(const StoredScore& score, const std::string& replayText);
    // The best `count` scores, best first; of equal scores the earlier received first.
    std::vector<StoredScore> Best(int count);
    std::optional<std::string> ReplayText(const std::string& id);
    // False when no score of that identity is kept.
    bool Remove(const std::string& id);
    // Counts one submission from `address` in the minute `minute`, and returns how many that
    // address has made in it so far. Kept in the database, so every server process shares it.
    int CountSubmission(const std::string& address, std::int64_t minute);
    // The database answers.
    bool Reachable();

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

} // namespace grelk
