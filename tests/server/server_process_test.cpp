#include "replay/replay_text.h"
#include "tests/server/server_fixture.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace grelk::testing {
namespace {

// grelk-server itself, on 127.0.0.1 at a port of its choosing, over a database of the test's.
class ServerProcess {
public:
    // Port stays 0 if the listening line is not seen within 20 seconds or the process exits first,
    // so every caller must check Port before use. The very high submission limit keeps the
    // server's rate limit from refusing the test's flood of posts.
    explicit ServerProcess(const std::string& database) {
        process.setProcessChannelMode(QProcess::SeparateChannels);
        // Standard error is the read channel, so waitForReadyRead wakes when the server writes
        // there.
        process.setReadChannel(QProcess::StandardError);
        process.start(QStringLiteral(GRELK_SERVER_PROGRAM),
                      {QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"),
                       QStringLiteral("--database"), QString::fromStdString(database),
                       QStringLiteral("--levels"), QString::fromStdString(ShippedLevels().string()),
                       QStringLiteral("--submissions-per-minute"), QStringLiteral("100000")});
        const QRegularExpression listening(QStringLiteral("listening on 127\\.0\\.0\\.1:(\\d+)"));
        QString told;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (Port == 0 && std::chrono::steady_clock::now() < until &&
               process.state() != QProcess::NotRunning) {
            process.waitForReadyRead(200);
            // All output so far is kept, so a listening line split across two reads still matches.
            told += QString::fromLocal8Bit(process.readAllStandardError());
            const QRegularExpressionMatch match = listening.match(told);
            if (match.hasMatch()) Port = match.captured(1).toInt();
        }
    }
    // A kill, not a polite stop: the process gets no chance to finish its work.
    ~ServerProcess() {
        process.kill();
        process.waitForFinished(10'000);
    }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    ServerProcess(ServerProcess&&) = delete;
    ServerProcess& operator=(ServerProcess&&) = delete;

    QProcess process;
    int Port = 0;
};

TEST(ServerProcess, KilledDuringSubmissionsLeavesTheDatabaseWhole) {
    QTemporaryDir folder;
    const std::string file = folder.path().toStdString() + "/scores.db";
    const char* fixtures = std::getenv("GRELK_FIXTURES");
    const std::filesystem::path replays =
        std::filesystem::path(fixtures ? fixtures : "tests/fixtures") / "replays";
    // Three different games are sent. Posting the same game again makes the same entry, so the
    // database should end with exactly three rows however many posts succeed.
    Replay unnamed = *ParseReplay(FileText(replays / "run_game_2_new-game.grelk-replay")).Replay;
    unnamed.Name = "Cy";
    const std::vector<std::string> games = {
        GoodReplayText(), FileText(replays / "closed_with_the_window.grelk-replay"),
        ReplayText(unnamed)};
    {
        ServerProcess server(file);
        ASSERT_NE(server.Port, 0) << "grelk-server did not start";
        std::atomic<bool> going{true};
        std::atomic<int> answered{0};
        std::vector<std::thread> clients;
        clients.reserve(3);
        for (int c = 0; c < 3; ++c)
            clients.emplace_back([&, c] {
                httplib::Client client("127.0.0.1", server.Port);
                client.set_connection_timeout(1);
                client.set_read_timeout(2);
                // Bounded: the kill comes long before.
                for (int i = 0; going && i < 2000; ++i)
                    if (client.Post("/api/scores", games[(c + i) % games.size()],
                                    "application/x-grelk-replay"))
                        ++answered;
            });
        // Waits for 30 answered posts, or at most 10 seconds, so the kill lands while writes are
        // under way.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (answered < 30 && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        server.process.kill();
        server.process.waitForFinished(10'000);
        // Cleared only after the kill, so clients go on posting into a dead server. Their posts
        // then fail within the short timeouts and the loops end.
        going = false;
        for (std::thread& client : clients)
            client.join();
        EXPECT_GE(answered, 30);
    }
    {
        // A named connection keeps this check apart from any default one. It is removed only after
        // this block ends, because Qt needs the QSqlDatabase object gone before removeDatabase.
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(QString::fromStdString(file));
        ASSERT_TRUE(db.open());
        QSqlQuery check(db);
        ASSERT_TRUE(check.exec(QStringLiteral("PRAGMA integrity_check")) && check.next());
        EXPECT_EQ(check.value(0).toString(), QStringLiteral("ok"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    // Every row kept is whole: its replay is the game it is listed under.
    ScoreDatabase database(file);
    const std::vector<StoredScore> best = database.Best(10);
    EXPECT_EQ(best.size(), games.size());
    for (const StoredScore& row : best) {
        const auto text = database.ReplayText(row.Id);
        ASSERT_TRUE(text);
        const ReplayRead read = ParseReplay(*text);
        ASSERT_TRUE(read.Replay) << read.Error;
        // A row's Id is the identity of its replay, so the stored replay must be exactly the game
        // listed under it.
        EXPECT_EQ(ReplayIdentity(*read.Replay), row.Id);
        EXPECT_EQ(read.Replay->Result.Score, row.Score);
        EXPECT_EQ(read.Replay->Name, row.Name);
    }
    // And a server started on it again carries on.
    ServerProcess again(file);
    ASSERT_NE(again.Port, 0);
    httplib::Client client("127.0.0.1", again.Port);
    const auto answer = client.Post("/api/scores", GoodReplayText(), "application/x-grelk-replay");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
}

// Each list is bad in a different way: no arguments, no database, a missing levels folder, and a
// missing admin token file.
TEST(ServerProcess, RefusesABadCommandLineWithItsUsage) {
    for (const QStringList& arguments :
         {QStringList{}, QStringList{QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0")},
          QStringList{QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"),
                      QStringLiteral("--database"), QStringLiteral("x.db"),
                      QStringLiteral("--levels"), QStringLiteral("/nonexistent")},
          QStringList{QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"),
                      QStringLiteral("--database"), QStringLiteral("x.db"),
                      QStringLiteral("--admin-token-file"), QStringLiteral("/nonexistent")}}) {
        QProcess process;
        process.start(QStringLiteral(GRELK_SERVER_PROGRAM), arguments);
        // A server that began listening instead of refusing would not finish, and this wait would
        // fail.
        ASSERT_TRUE(process.waitForFinished(20'000));
        EXPECT_EQ(process.exitCode(), 2) << arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_FALSE(process.readAllStandardError().isEmpty());
    }
}

} // namespace
} // namespace grelk::testing
