#include "server/http_api.h"

#include "replay/replay_text.h"
#include "server/client_address.h"
#include "server/server_options.h"
#include "server/top_page.h"
#include "tests/server/server_fixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

namespace grelk::testing {
namespace {

constexpr const char* ReplayType = "application/x-grelk-replay";

ApiSettings Quiet() {
    ApiSettings settings;
    settings.Log = false;
    settings.AdminToken = "correct-horse-battery-staple";
    return settings;
}

TEST(HttpApi, ServesASubmittedScoreOnTheListThePageAndAsAReplay) {
    SqliteService s;
    const ApiSettings settings = Quiet();
    LiveServer live(s.service, settings);
    httplib::Client client = live.Client();

    const auto posted = client.Post("/api/scores", GoodReplayText(), ReplayType);
    ASSERT_TRUE(posted);
    EXPECT_EQ(posted->status, 201) << posted->body;
    const QJsonObject answer =
        QJsonDocument::fromJson(QByteArray::fromStdString(posted->body)).object();
    const std::string id = answer.value(QStringLiteral("id")).toString().toStdString();
    EXPECT_EQ(id, ReplayIdentity(GoodReplay()));

    const auto listed = client.Get("/api/top10");
    ASSERT_TRUE(listed);
    EXPECT_EQ(listed->status, 200);
    EXPECT_EQ(listed->get_header_value("Content-Type"), "application/json");
    const QJsonArray rows =
        QJsonDocument::fromJson(QByteArray::fromStdString(listed->body)).array();
    ASSERT_EQ(rows.size(), 1);
    const QJsonObject row = rows[0].toObject();
    EXPECT_EQ(row.value(QStringLiteral("name")).toString(), QStringLiteral("Ann"));
    EXPECT_EQ(row.value(QStringLiteral("score")).toInteger(), 1140);
    EXPECT_EQ(row.value(QStringLiteral("level")).toInt(), 10);
    EXPECT_EQ(row.value(QStringLiteral("received")).toString().toStdString(), IsoTime(s.now));
    EXPECT_EQ(row.value(QStringLiteral("id")).toString().toStdString(), id);

    const auto replay = client.Get("/api/replays/" + id);
    ASSERT_TRUE(replay);
    EXPECT_EQ(replay->status, 200);
    EXPECT_EQ(ParseReplay(replay->body).Replay, GoodReplay());
    EXPECT_EQ(client.Get("/api/replays/" + std::string(64, 'a'))->status, 404);
    EXPECT_EQ(client.Get("/api/replays/..%2f..%2fetc%2fpasswd")->status, 404);

    const auto page = client.Get("/top10");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    EXPECT_NE(page->body.find("<td class=\"name\">Ann</td>"), std::string::npos);
    EXPECT_NE(page->body.find("name=\"viewport\""), std::string::npos);
    EXPECT_EQ(page->body.find("<script"), std::string::npos);

    EXPECT_EQ(client.Get("/healthz")->status, 200);
}

TEST(HttpApi, ShowsANameWithMarkupAsText) {
    SqliteService s;
    const ApiSettings settings = Quiet();
    LiveServer live(s.service, settings);
    httplib::Client client = live.Client();
    ASSERT_EQ(client.Post("/api/scores", WithName("<script>x</script>"), ReplayType)->status, 201);
    const auto page = client.Get("/top10");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->body.find("<script"), std::string::npos);
    EXPECT_NE(page->body.find("<td class=\"name\">&lt;script&gt;x&lt;/script&gt;</td>"),
              std::string::npos);
    EXPECT_NE(page->get_header_value("Content-Security-Policy").find("default-src 'none'"),
              std::string::npos);
}

TEST(HttpApi, ThePageSpeaksTheVisitorsLanguageWhereTheGameHasOne) {
    SqliteService s;
    const ApiSettings settings = Quiet();
    LiveServer live(s.service, settings);
    httplib::Client client = live.Client();
    ASSERT_EQ(client.Post("/api/scores", WithName("Ann"), ReplayType)->status, 201);
    const auto german = client.Get("/top10", {{"Accept-Language", "de-AT,de;q=0.9,en;q=0.8"}});
    ASSERT_TRUE(german);
    EXPECT_EQ(german->get_header_value("Content-Language"), "de");
    EXPECT_EQ(german->get_header_value("Vary"), "Accept-Language");
    EXPECT_NE(german->body.find("<html lang=\"de\">"), std::string::npos);
    EXPECT_NE(german->body.find("<th class=\"n\">Punkte</th>"), std::string::npos);
    EXPECT_NE(german->body.find("Ann"), std::string::npos);
    const auto plain = client.Get("/top10");
    ASSERT_TRUE(plain);
    EXPECT_NE(plain->body.find("<html lang=\"en\">"), std::string::npos);
}

// The most preferred language the game speaks; a region falls back to its language, anything
// the game lacks to English.
TEST(PageWordsFor, TakesTheVisitorsMostPreferredLanguageTheGameHas) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "en"},
        {"de", "de"},
        {"fr-CA", "fr"},
        {"PT-br", "pt-BR"},
        {"pt", "pt-BR"},
        {"ja, ru;q=0.5", "ru"},
        {"fr;q=0.1, pl;q=0.7, it;q=0.3", "pl"},
        {"es;q=0, it", "it"},
        {"ja, zh-CN", "en"},
        {"*", "en"},
        {"de;q=abc", "en"},
        {"de;q=1.5", "en"},
        {" it ; q=0.800 , es;q=0.8", "it"},
        {",,;;=,q=", "en"},
    };
    for (const auto& [header, code] : cases)
        EXPECT_EQ(PageWordsFor(header).Code, code) << header;
}

TEST(HttpApi, RefusesABodyPastItsBoundAndATamperedReplayInWords) {
    SqliteService s;
    const ApiSettings settings = Quiet();
    LiveServer live(s.service, settings);
    httplib::Client client = live.Client();
    const auto large =
        client.Post("/api/scores", std::string(MaxRequestBytes + 1, 'x'), ReplayType);
    ASSERT_TRUE(large);
    EXPECT_EQ(large->status, 413);
    Replay tampered = GoodReplay();
    tampered.Result.Score += 10;
    const auto refused = client.Post("/api/scores", ReplayText(tampered), ReplayType);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 422);
    EXPECT_NE(refused->body.find("does not end as it says"), std::string::npos) << refused->body;
    EXPECT_TRUE(s.service.TopTen().empty());
}

TEST(HttpApi, DeletesAScoreOnlyWithTheAdminToken) {
    SqliteService s;
    ApiSettings settings = Quiet();
    LiveServer live(s.service, settings);
    httplib::Client client = live.Client();
    const std::string id = s.service.Submit(GoodReplayText(), "192.0.2.1").Id;
    ASSERT_FALSE(id.empty());
    const std::string path = "/api/scores/" + id;
    EXPECT_EQ(client.Delete(path)->status, 401);
    EXPECT_EQ(
        client.Delete(path, {{"Authorization", "Bearer correct-horse-battery-stapl"}})->status,
        401);
    EXPECT_EQ(
        client.Delete(path, {{"Authorization", "Bearer correct-horse-battery-staplex"}})->status,
        401);
    EXPECT_EQ(s.service.TopTen().size(), 1U);
    EXPECT_EQ(
        client.Delete(path, {{"Authorization", "Bearer correct-horse-battery-staple"}})->status,
        200);
    EXPECT_EQ(
        client.Delete(path, {{"Authorization", "Bearer correct-horse-battery-staple"}})->status,
        404);
    EXPECT_TRUE(s.service.TopTen().empty());

    // No token file given: deleting is off, whatever is presented.
    SqliteService other;
    ApiSettings off = Quiet();
    off.AdminToken.clear();
    LiveServer closed(other.service, off);
    EXPECT_EQ(closed.Client().Delete(path, {{"Authorization", "Bearer "}})->status, 403);
}

TEST(HttpApi, SlowsAFloodAndTrustsForwardedAddressesOnlyFromItsProxy) {
    ServiceLimits limits;
    limits.SubmissionsPerMinute = 2;
    {
        SqliteService s(limits);
        const ApiSettings settings = Quiet();
        LiveServer live(s.service, settings);
        httplib::Client client = live.Client();
        // A client that names itself anew each time is still the connection's address.
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(client
                          .Post("/api/scores",
                                {{"X-Forwarded-For", "198.51.100." + std::to_string(i)}}, "junk",
                                ReplayType)
                          ->status,
                      400);
        const auto flooded = client.Post("/api/scores", {{"X-Forwarded-For", "198.51.100.9"}},
                                         GoodReplayText(), ReplayType);
        ASSERT_TRUE(flooded);
        EXPECT_EQ(flooded->status, 429);
        EXPECT_EQ(flooded->get_header_value("Retry-After"), "60");
    }
    {
        SqliteService s(limits);
        ApiSettings settings = Quiet();
        settings.TrustedProxies = {"127.0.0.1"};
        LiveServer live(s.service, settings);
        httplib::Client client = live.Client();
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(
                client
                    .Post("/api/scores",
                          {{"X-Forwarded-For", "203.0.113.7, 198.51.100." + std::to_string(i)}},
                          "junk", ReplayType)
                    ->status,
                400);
        // The first of them has now made its second and third.
        for (const int status : {400, 429})
            EXPECT_EQ(
                client
                    .Post("/api/scores", {{"X-Forwarded-For", "198.51.100.0"}}, "junk", ReplayType)
                    ->status,
                status);
    }
}

TEST(HttpApi, AnswersUnavailableWhileTheDatabaseIsAwayAndRecovers) {
    QTemporaryDir data;
    const std::filesystem::path folder = std::filesystem::path(data.path().toStdString()) / "gone";
    ScoreDatabase database((folder / "scores.db").string());
    ScoreService service(database, ShippedLevels());
    const ApiSettings settings = Quiet();
    LiveServer live(service, settings);
    httplib::Client client = live.Client();
    for (const char* path : {"/api/top10", "/top10", "/healthz"}) {
        const auto away = client.Get(path);
        ASSERT_TRUE(away) << path;
        EXPECT_EQ(away->status, 503) << path;
    }
    EXPECT_EQ(client.Post("/api/scores", GoodReplayText(), ReplayType)->status, 503);
    std::filesystem::create_directory(folder);
    EXPECT_EQ(client.Get("/healthz")->status, 200);
    EXPECT_EQ(client.Post("/api/scores", GoodReplayText(), ReplayType)->status, 201);
    EXPECT_EQ(client.Get("/top10")->status, 200);
}

TEST(ClientAddress, IsTheConnectionsUnlessATrustedProxyNamesAnother) {
    const std::vector<std::string> proxies = {"10.0.0.5", "::1"};
    const struct {
        const char* connection;
        const char* forwarded;
        const char* counted;
    } cases[] = {
        {"192.0.2.1", "", "192.0.2.1"},
        {"192.0.2.1", "198.51.100.1", "192.0.2.1"},
        {"10.0.0.5", "", "10.0.0.5"},
        {"10.0.0.5", "198.51.100.1", "198.51.100.1"},
        // The proxy appends what it saw; what came before is the client's own say.
        {"10.0.0.5", "203.0.113.9, 198.51.100.1", "198.51.100.1"},
        {"10.0.0.5", " 2001:db8::1 ", "2001:db8::1"},
        {"::1", "198.51.100.1", "198.51.100.1"},
        {"10.0.0.5", "not-an-address", "10.0.0.5"},
        {"10.0.0.5", "198.51.100.1,", "10.0.0.5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClientAddress(c.connection, c.forwarded, proxies), c.counted)
            << c.connection << " / " << c.forwarded;
}

TEST(LimitKey, CountsAnIpv6SubscriberByItsBlock) {
    const struct {
        const char* address;
        const char* key;
    } cases[] = {
        {"192.0.2.1", "192.0.2.1"},
        {"::ffff:192.0.2.1", "192.0.2.1"},
        {"2001:db8:1:2:3:4:5:6", "2001:db8:1:2::/64"},
        {"2001:db8:1:2::ffff", "2001:db8:1:2::/64"},
        {"::1", "::/64"},
        {"not an address", "not an address"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LimitKey(c.address), c.key) << c.address;
}

TEST(TokenMatches, OnlyTheWholeToken) {
    EXPECT_TRUE(TokenMatches("abcdefghijklmnop", "abcdefghijklmnop"));
    EXPECT_FALSE(TokenMatches("abcdefghijklmno", "abcdefghijklmnop"));
    EXPECT_FALSE(TokenMatches("abcdefghijklmnopq", "abcdefghijklmnop"));
    EXPECT_FALSE(TokenMatches("bbcdefghijklmnop", "abcdefghijklmnop"));
    EXPECT_FALSE(TokenMatches("", ""));
}

TEST(ServerOptions, ReadsTheCommandLineAndRefusesInWords) {
    const ServerOptionsRead read = ReadServerOptions(
        {"--listen", "[::1]:8080", "--database", "postgresql://grelk@/grelk", "--levels", "/l",
         "--trusted-proxy", "10.0.0.5", "--trusted-proxy", "10.0.0.6", "--admin-token-file", "/t"});
    ASSERT_TRUE(read.Options) << read.Error;
    EXPECT_EQ(read.Options->Host, "::1");
    EXPECT_EQ(read.Options->Port, 8080);
    EXPECT_EQ(read.Options->Database, "postgresql://grelk@/grelk");
    EXPECT_EQ(read.Options->Levels, "/l");
    EXPECT_EQ(read.Options->TrustedProxies, (std::vector<std::string>{"10.0.0.5", "10.0.0.6"}));
    EXPECT_EQ(read.Options->AdminTokenFile, "/t");

    const struct {
        std::vector<std::string> arguments;
        const char* words;
    } refused[] = {
        {{"--database", "x"}, "--listen is needed"},
        {{"--listen", "127.0.0.1:8080"}, "--database is needed"},
        {{"--listen", "127.0.0.1", "--database", "x"}, "HOST:PORT"},
        {{"--listen", "127.0.0.1:99999", "--database", "x"}, "HOST:PORT"},
        {{"--listen", "127.0.0.1:80", "--database", "x", "--admin-token", "secret"},
         "unknown option"},
        {{"--listen"}, "needs a value"},
    };
    for (const auto& c : refused) {
        const ServerOptionsRead bad = ReadServerOptions(c.arguments);
        EXPECT_FALSE(bad.Options);
        EXPECT_NE(bad.Error.find(c.words), std::string::npos) << bad.Error;
    }
}

TEST(ServerOptions, ReadsTheAdminTokenFromItsFileOnly) {
    QTemporaryDir folder;
    const std::string file = folder.path().toStdString() + "/token";
    std::string error;
    EXPECT_TRUE(ReadAdminToken(file, &error).empty());
    EXPECT_NE(error.find("cannot be read"), std::string::npos);
    std::ofstream(file) << "short\n";
    EXPECT_TRUE(ReadAdminToken(file, &error).empty());
    EXPECT_NE(error.find("shorter than 16"), std::string::npos);
    std::ofstream(file) << "0123456789abcdef0123\n";
    EXPECT_EQ(ReadAdminToken(file, &error), "0123456789abcdef0123");
}

} // namespace
} // namespace grelk::testing
