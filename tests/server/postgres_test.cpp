#include "server/score_service.h"

#include "tests/server/server_fixture.h"

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/types.h>
#include <unistd.h>

#include <pwd.h>

#include <filesystem>
#include <memory>
#include <string>

namespace grelk::testing {
namespace {

// PostgreSQL 15's own programs: Debian keeps them off the PATH.
const QString PostgresBin = QStringLiteral("/usr/lib/postgresql/15/bin/");

// A PostgreSQL server of the test's own in a temporary folder, listening on a socket in that
// folder only (no TCP at all). initdb refuses root, so as root it runs as nobody.
class Postgres {
public:
    Postgres() {
        if (!std::filesystem::exists((PostgresBin + QStringLiteral("initdb")).toStdString())) {
            Why = "PostgreSQL 15 is not installed";
            return;
        }
        folder = std::make_unique<QTemporaryDir>(QStringLiteral("/tmp/grelk-pg-XXXXXX"));
        if (!folder->isValid()) {
            Why = "no temporary folder";
            return;
        }
        Folder = folder->path();
        if (geteuid() == 0) {
            const passwd* nobody = getpwnam("nobody");
            if (nobody == nullptr ||
                chown(Folder.toLocal8Bit().constData(), nobody->pw_uid, nobody->pw_gid) != 0) {
                Why = "cannot hand the folder to nobody";
                return;
            }
            asNobody = true;
        }
        if (!Run(QStringLiteral("initdb"),
                 {QStringLiteral("-D"), Folder + QStringLiteral("/data"), QStringLiteral("-U"),
                  QStringLiteral("grelk"), QStringLiteral("-A"), QStringLiteral("trust"),
                  QStringLiteral("-E"), QStringLiteral("UTF8"), QStringLiteral("--locale=C"),
                  QStringLiteral("--no-sync")})) {
            Why = "initdb failed: " + output;
            return;
        }
        if (!Start()) {
            Why = "the server did not start: " + output;
            return;
        }
        Url = "postgresql://grelk@/postgres?host=" + Folder.toStdString();
    }
    ~Postgres() {
        if (!Url.empty()) Stop();
    }
    Postgres(const Postgres&) = delete;
    Postgres& operator=(const Postgres&) = delete;
    Postgres(Postgres&&) = delete;
    Postgres& operator=(Postgres&&) = delete;

    bool Start() {
        return Run(QStringLiteral("pg_ctl"),
                   {QStringLiteral("-D"), Folder + QStringLiteral("/data"), QStringLiteral("-l"),
                    Folder + QStringLiteral("/log"), QStringLiteral("-w"), QStringLiteral("-t"),
                    QStringLiteral("30"), QStringLiteral("-o"),
                    QStringLiteral("-k ") + Folder + QStringLiteral(" -c listen_addresses=''"),
                    QStringLiteral("start")});
    }
    bool Stop() {
        return Run(QStringLiteral("pg_ctl"),
                   {QStringLiteral("-D"), Folder + QStringLiteral("/data"), QStringLiteral("-w"),
                    QStringLiteral("-m"), QStringLiteral("fast"), QStringLiteral("stop")});
    }

    // Empty when the server is up; why not, when it is not.
    std::string Why;
    std::string Url;
    QString Folder;

private:
    std::unique_ptr<QTemporaryDir> folder;
    bool asNobody = false;
    std::string output;

    bool Run(const QString& program, QStringList arguments) {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.setWorkingDirectory(Folder);
        if (asNobody) {
            arguments.prepend(PostgresBin + program);
            arguments =
                QStringList{QStringLiteral("-u"), QStringLiteral("nobody"), QStringLiteral("--")} +
                arguments;
            process.start(QStringLiteral("runuser"), arguments);
        } else {
            process.start(PostgresBin + program, arguments);
        }
        const bool done = process.waitForFinished(60'000);
        output = process.readAll().toStdString();
        if (!done) process.kill();
        return done && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }
};

class PostgresService : public ::testing::Test {
protected:
    static void SetUpTestSuite() { server = std::make_unique<Postgres>(); }
    static void TearDownTestSuite() { server.reset(); }
    void SetUp() override {
        if (!server->Why.empty()) GTEST_SKIP() << "no PostgreSQL to test with: " << server->Why;
    }
    static std::unique_ptr<Postgres> server;
};

std::unique_ptr<Postgres> PostgresService::server;

TEST_F(PostgresService, KeepsListsAndLimitsAsSqliteDoes) {
    ScoreDatabase database(server->Url);
    ServiceLimits limits;
    limits.SubmissionsPerMinute = 3;
    std::int64_t now = 1'800'000'000 - 1'800'000'000 % 60;
    ScoreService service(database, ShippedLevels(), limits, [&now] { return now; });
    const SubmitResult first = service.Submit(GoodReplayText(), "192.0.2.1");
    ASSERT_EQ(first.Status, 201) << first.Message;
    EXPECT_EQ(service.Submit(WithName("Bob"), "192.0.2.1").Status, 200);
    Replay tampered = GoodReplay();
    tampered.Result.Score += 10;
    EXPECT_EQ(service.Submit(ReplayText(tampered), "192.0.2.1").Status, 422);
    EXPECT_EQ(service.Submit(GoodReplayText(), "192.0.2.1").Status, 429);

    const std::vector<StoredScore> best = service.TopTen();
    ASSERT_EQ(best.size(), 1U);
    EXPECT_EQ(best[0].Name, "Ann");
    EXPECT_EQ(best[0].Score, 1140);
    EXPECT_EQ(ParseReplay(*service.ReplayOf(first.Id)).Replay, GoodReplay());
    EXPECT_TRUE(service.Remove(first.Id));
    EXPECT_TRUE(service.TopTen().empty());
}

TEST_F(PostgresService, AnswersUnavailableWhileItIsStoppedAndRecovers) {
    ScoreDatabase database(server->Url);
    ScoreService service(database, ShippedLevels());
    ASSERT_TRUE(service.Healthy());
    ASSERT_TRUE(server->Stop());
    EXPECT_FALSE(service.Healthy());
    EXPECT_EQ(service.Submit(GoodReplayText(), "192.0.2.1").Status, 503);
    EXPECT_THROW(service.TopTen(), DatabaseUnavailable);
    ASSERT_TRUE(server->Start());
    EXPECT_TRUE(service.Healthy());
    EXPECT_EQ(service.Submit(GoodReplayText(), "192.0.2.1").Status, 201);
    EXPECT_EQ(service.TopTen().size(), 1U);
}

} // namespace
} // namespace grelk::testing
