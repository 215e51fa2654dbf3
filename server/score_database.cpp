/*
 * Keeps the world list in SQLite or PostgreSQL through Qt SQL, giving each thread its own named
 * connection per ScoreDatabase object. Parts holds the location and uses a thread-local map from
 * instance number to connection name. Each public method hands a statement-running lambda to With,
 * which gets a connection from Connection, runs the lambda, and retries once when a reused
 * connection fails. Connection opens and configures connections on first use in a thread, and
 * makes the tables once per object under schemaMutex. Failures go through Fail, which drops this
 * thread's connection before throwing DatabaseUnavailable.
 */
#include "server/score_database.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QUrl>
#include <QUrlQuery>
#include <QVariant>

#include <atomic>
#include <map>
#include <mutex>
#include <utility>

namespace grelk {

namespace {

// Instance numbers key the thread-local map, so two database objects on one thread get separate
// connections. Connection numbers make each name unique, since Qt's registry of connection names
// is process-wide.
std::atomic<std::uint64_t> nextInstance{1};
std::atomic<std::uint64_t> nextConnection{1};

// This thread's connections, one per database object; removed when the thread ends.
struct ThreadConnections {
    std::map<std::uint64_t, QString> Names;
    ThreadConnections() = default;
    ThreadConnections(const ThreadConnections&) = delete;
    ThreadConnections& operator=(const ThreadConnections&) = delete;
    ThreadConnections(ThreadConnections&&) = delete;
    ThreadConnections& operator=(ThreadConnections&&) = delete;
    // At thread exit, removes every connection this thread still names. This is the only place
    // where another thread's connection of a destroyed ScoreDatabase is removed.
    ~ThreadConnections() {
        for (const auto& [instance, name] : Names)
            QSqlDatabase::removeDatabase(name);
    }
};

// Each thread sees only its own map, so Names is read and written without a lock.
thread_local ThreadConnections threadConnections;

// Both dialects take these as written.
constexpr const char* Schema[] = {
    ("CREATE TABLE IF NOT EXISTS scores (id VARCHAR(128) PRIMARY KEY, name TEXT NOT NULL, "
     "score BIGINT NOT NULL, level INTEGER NOT NULL, received BIGINT NOT NULL, "
     "replay TEXT NOT NULL)"),
    "CREATE INDEX IF NOT EXISTS scores_best ON scores (score DESC, received, id)",
    ("CREATE TABLE IF NOT EXISTS submissions (address VARCHAR(64) NOT NULL, "
     "minute BIGINT NOT NULL, tally INTEGER NOT NULL, PRIMARY KEY (address, minute))"),
};

} // namespace

struct ScoreDatabase::Parts {
    std::string location;
    bool postgres = false;
    std::uint64_t instance = nextInstance++;
    // schemaReady is read without the lock first; the mutex only makes the first creation happen
    // once across threads.
    std::atomic<bool> schemaReady{false};
    std::mutex schemaMutex;

    [[noreturn]] void Fail(const QString& what) {
        Forget();
        throw DatabaseUnavailable(what.toStdString());
    }

    // Drops this thread's connection, so the next call opens a fresh one (the database may
    // have restarted).
    void Forget() {
        const auto found = threadConnections.Names.find(instance);
        if (found == threadConnections.Names.end()) return;
        // The name is copied before erase, since found->second goes with the entry.
        const QString name = found->second;
        threadConnections.Names.erase(found);
        QSqlDatabase::removeDatabase(name);
    }

    void Configure(QSqlDatabase& db) const {
        if (!postgres) {
            // For SQLite the location is used as the file name. The busy timeout of 5000 ms makes
            // a statement wait that long for another connection's lock instead of failing at once.
            db.setDatabaseName(QString::fromStdString(location));
            db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
            return;
        }
        const QUrl url(QString::fromStdString(location));
        const QUrlQuery query(url);
        // A socket folder may be named as libpq names it: ?host=/run/postgresql.
        QString host = url.host();
        if (query.hasQueryItem(QStringLiteral("host")))
            host = query.queryItemValue(QStringLiteral("host"), QUrl::FullyDecoded);
        // Qt's QUrl gives -1 for an absent port, so the port is set only when the URL names one.
        db.setHostName(host);
        if (url.port() > 0) db.setPort(url.port());
        db.setUserName(url.userName(QUrl::FullyDecoded));
        db.setPassword(url.password(QUrl::FullyDecoded));
        // A path "/grelk" becomes database "grelk"; mid(1) drops the leading slash.
        db.setDatabaseName(url.path(QUrl::FullyDecoded).mid(1));
        // Notices ("already exists, skipping") are not for the server's log.
        db.setConnectOptions(
            QStringLiteral("connect_timeout=3;options='-c client_min_messages=warning'"));
    }

    // This thread's connection, opened (and the tables made) when needed.
    QSqlDatabase Connection(bool* fresh) {
        *fresh = false;
        const auto found = threadConnections.Names.find(instance);
        if (found != threadConnections.Names.end()) {
            // false here means "do not open": a connection found closed is forgotten and replaced
            // below.
            QSqlDatabase db = QSqlDatabase::database(found->second, false);
            if (db.isOpen()) return db;
            Forget();
        }
        const QString name = QStringLiteral("grelk-server-%1").arg(nextConnection++);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(
                postgres ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE"), name);
            // Recorded before any check, so Fail's Forget also removes a connection that fails to
            // open.
            threadConnections.Names[instance] = name;
            if (!db.isValid()) {
                // The handle, and the query where there is one, are emptied before Fail, because
                // Fail removes the connection by name and Qt expects no QSqlDatabase or QSqlQuery
                // to refer to it then.
                db = QSqlDatabase();
                Fail(QStringLiteral("no Qt SQL driver for this database"));
            }
            Configure(db);
            if (!db.open()) {
                const QString why = db.lastError().text();
                db = QSqlDatabase();
                Fail(QStringLiteral("cannot open the database: ") + why);
            }
            if (!postgres) {
                // Readers go on while one writer writes; a kill leaves the last commit whole.
                QSqlQuery pragma(db);
                if (!pragma.exec(QStringLiteral("PRAGMA journal_mode=WAL")) ||
                    !pragma.exec(QStringLiteral("PRAGMA synchronous=NORMAL"))) {
                    pragma = QSqlQuery();
                    db = QSqlDatabase();
                    Fail(QStringLiteral("cannot set up the database"));
                }
            }
        }
        *fresh = true;
        // Fetched again by name after the inner scope has closed its own handle.
        QSqlDatabase db = QSqlDatabase::database(name, false);
        MakeSchema(db);
        return db;
    }

    void MakeSchema(QSqlDatabase& db) {
        if (schemaReady) return;
        const std::lock_guard lock(schemaMutex);
        if (schemaReady) return;
        QSqlQuery query(db);
        for (const char* statement : Schema)
            if (!query.exec(QString::fromLatin1(statement))) {
                const QString why = query.lastError().text();
                query = QSqlQuery();
                db = QSqlDatabase();
                Fail(QStringLiteral("cannot make the tables: ") + why);
            }
        schemaReady = true;
    }

    // Runs `work` with this thread's connection. A connection that had served before may have
    // lost its server since: one failure there is tried once more on a fresh connection.
    template <typename Work> auto With(Work work) {
        // Trace: a reused connection fails at attempt 0, so Forget runs and attempt 1 opens a
        // fresh one; a second failure throws. A failure on a fresh connection throws at once. The
        // work returns nullopt to signal failure, or its value to end the loop.
        for (int attempt = 0;; ++attempt) {
            bool fresh = false;
            QString why;
            {
                QSqlDatabase db = Connection(&fresh);
                QSqlQuery query(db);
                if (auto done = work(query)) return *done;
                // The error is read while the query still exists, before the scope ends.
                why = query.lastError().text();
            }
            if (fresh || attempt > 0) Fail(why);
            Forget();
        }
    }
};

ScoreDatabase::ScoreDatabase(std::string location) : parts(std::make_unique<Parts>()) {
    // Only these two URL schemes select PostgreSQL; any other location is taken as a SQLite file
    // name.
    parts->postgres = location.starts_with("postgresql://") || location.starts_with("postgres://");
    parts->location = std::move(location);
}

ScoreDatabase::~ScoreDatabase() {
    // Removes only the destroying thread's connection; other threads' connections remain until
    // those threads end.
    parts->Forget();
}

namespace {

bool Prepare(QSqlQuery& query, const char* statement) {
    return query.prepare(QString::fromLatin1(statement));
}

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

bool ScoreDatabase::Store(const StoredScore& score, const std::string& replayText) {
    // With ON CONFLICT DO NOTHING, a repeated id affects no rows, so Store returns false rather
    // than failing.
    return parts->With([&](QSqlQuery& query) -> std::optional<bool> {
        if (!Prepare(query, "INSERT INTO scores (id, name, score, level, received, replay) "
                            "VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT (id) DO NOTHING"))
            return std::nullopt;
        query.addBindValue(Text(score.Id));
        query.addBindValue(Text(score.Name));
        // The 64-bit fields are bound explicitly as qint64, which keeps them 64-bit for the BIGINT
        // columns.
        query.addBindValue(QVariant::fromValue<qint64>(score.Score));
        query.addBindValue(score.Level);
        query.addBindValue(QVariant::fromValue<qint64>(score.Received));
        query.addBindValue(Text(replayText));
        if (!query.exec()) return std::nullopt;
        return query.numRowsAffected() > 0;
    });
}

std::vector<StoredScore> ScoreDatabase::Best(int count) {
    return parts->With([&](QSqlQuery& query) -> std::optional<std::vector<StoredScore>> {
        query.setForwardOnly(true);
        if (!Prepare(query, "SELECT id, name, score, level, received FROM scores "
                            "ORDER BY score DESC, received, id LIMIT ?"))
            return std::nullopt;
        query.addBindValue(count);
        if (!query.exec()) return std::nullopt;
        std::vector<StoredScore> best;
        while (query.next())
            best.push_back({query.value(0).toString().toStdString(),
                            query.value(1).toString().toStdString(), query.value(2).toLongLong(),
                            query.value(3).toInt(), query.value(4).toLongLong()});
        return best;
    });
}

std::optional<std::string> ScoreDatabase::ReplayText(const std::string& id) {
    // The outer optional is With's failure signal; an empty inner one means no row has that id.
    return parts->With([&](QSqlQuery& query) -> std::optional<std::optional<std::string>> {
        query.setForwardOnly(true);
        if (!Prepare(query, "SELECT replay FROM scores WHERE id = ?")) return std::nullopt;
        query.addBindValue(Text(id));
        if (!query.exec()) return std::nullopt;
        if (!query.next()) return std::optional<std::string>();
        return std::optional<std::string>(query.value(0).toString().toStdString());
    });
}

bool ScoreDatabase::Remove(const std::string& id) {
    return parts->With([&](QSqlQuery& query) -> std::optional<bool> {
        if (!Prepare(query, "DELETE FROM scores WHERE id = ?")) return std::nullopt;
        query.addBindValue(Text(id));
        if (!query.exec()) return std::nullopt;
        return query.numRowsAffected() > 0;
    });
}

int ScoreDatabase::CountSubmission(const std::string& address, std::int64_t minute) {
    // One upsert statement counts the submission: the first in a minute inserts tally 1, and each
    // later one adds 1. RETURNING hands back the new tally, so the third call in a minute returns
    // 3.
    const int count = parts->With([&](QSqlQuery& query) -> std::optional<int> {
        query.setForwardOnly(true);
        if (!Prepare(query, "INSERT INTO submissions (address, minute, tally) VALUES (?, ?, 1) "
                            "ON CONFLICT (address, minute) DO UPDATE "
                            "SET tally = submissions.tally + 1 RETURNING tally"))
            return std::nullopt;
        query.addBindValue(Text(address));
        query.addBindValue(QVariant::fromValue<qint64>(minute));
        if (!query.exec() || !query.next()) return std::nullopt;
        return query.value(0).toInt();
    });
    // An address's first submission of a minute clears the minutes gone by, so the table stays
    // small without a task of its own.
    if (count == 1)
        parts->With([&](QSqlQuery& query) -> std::optional<bool> {
            if (!Prepare(query, "DELETE FROM submissions WHERE minute < ?")) return std::nullopt;
            // Keeps rows of the current and previous minute: at minute 100, rows of 99 and 100
            // stay and rows of 98 and earlier go. A failure here throws, although the count is
            // already stored.
            query.addBindValue(QVariant::fromValue<qint64>(minute - 1));
            if (!query.exec()) return std::nullopt;
            return true;
        });
    return count;
}

bool ScoreDatabase::Reachable() {
    try {
        // Turns DatabaseUnavailable into false; other exceptions pass through.
        return parts->With([](QSqlQuery& query) -> std::optional<bool> {
            if (!query.exec(QStringLiteral("SELECT 1")) || !query.next()) return std::nullopt;
            return true;
        });
    } catch (const DatabaseUnavailable&) {
        return false;
    }
}

} // namespace grelk
