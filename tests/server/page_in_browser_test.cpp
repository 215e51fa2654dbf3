// The world list's page as a browser shows it: headless Chromium, run against a server on the
// loopback. Skipped, in words, where Chromium is not installed.

#include "tests/server/server_fixture.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace grelk::testing {
namespace {

// Runs Chromium headless on `url` with `arguments` added; empty when it did not finish.
std::string Chromium(const QString& program, const QString& profile, QStringList arguments,
                     const std::string& url) {
    QProcess process;
    // As root it needs --no-sandbox; a profile of its own keeps it from the user's.
    arguments =
        QStringList{QStringLiteral("--headless"), QStringLiteral("--no-sandbox"),
                    QStringLiteral("--disable-gpu"), QStringLiteral("--user-data-dir=") + profile} +
        arguments + QStringList{QString::fromStdString(url)};
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, arguments);
    if (!process.waitForFinished(60'000)) {
        process.kill();
        process.waitForFinished(5'000);
        return {};
    }
    return process.readAllStandardOutput().toStdString();
}

TEST(PageInBrowser, ShowsTheTenBestAndNamesAsText) {
    const QString chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
    if (chromium.isEmpty()) GTEST_SKIP() << "chromium is not installed (scripts/setup installs it)";
    SqliteService s;
    // More rows than the page shows: one named with markup that would run if it were taken as
    // markup, and one sent as a player would.
    for (int i = 0; i < 11; ++i)
        ASSERT_TRUE(s.database.Store(
            {"row" + std::to_string(i), "Player " + std::to_string(i), 2000 - i, 12, s.now},
            "text"));
    ASSERT_TRUE(s.database.Store(
        {"marked", "<script>document.title='run'</script>", 1995, 11, s.now}, "text"));
    ASSERT_EQ(s.service.Submit(WithName("<b>Ann</b> & co"), "192.0.2.1").Status, 201);
    ApiSettings settings;
    settings.Log = false;
    LiveServer live(s.service, settings);
    const std::string url = "http://127.0.0.1:" + std::to_string(live.Port) + "/top10";
    QTemporaryDir profile;

    const std::string dom = Chromium(chromium, profile.path(), {QStringLiteral("--dump-dom")}, url);
    ASSERT_FALSE(dom.empty()) << "chromium gave no page";
    // The heading row and ten rows.
    const QString page = QString::fromStdString(dom);
    EXPECT_EQ(page.count(QRegularExpression(QStringLiteral("<tr>"))), 11) << dom;
    EXPECT_NE(dom.find("<title>Grelk world top 10</title>"), std::string::npos) << dom;
    EXPECT_NE(dom.find("&lt;script&gt;document.title='run'&lt;/script&gt;"), std::string::npos);
    EXPECT_EQ(dom.find("<script"), std::string::npos);
    EXPECT_EQ(dom.find("<b>"), std::string::npos);
    // Nine players and the marked name make the ten; the rest rank after them.
    EXPECT_NE(dom.find("Player 8"), std::string::npos);
    EXPECT_EQ(dom.find("Player 9"), std::string::npos);
    EXPECT_EQ(dom.find("Player 10"), std::string::npos);
    EXPECT_EQ(dom.find("Ann"), std::string::npos);

    // A phone's width; GRELK_PAGE_SCREENSHOT keeps the picture (docs/world-top-ten.png).
    const char* keep = std::getenv("GRELK_PAGE_SCREENSHOT");
    const QString picture =
        keep ? QString::fromLocal8Bit(keep) : profile.filePath(QStringLiteral("page.png"));
    Chromium(chromium, profile.path(),
             {QStringLiteral("--window-size=412,760"), QStringLiteral("--hide-scrollbars"),
              QStringLiteral("--screenshot=") + QDir(picture).absolutePath()},
             url);
    EXPECT_GT(QFileInfo(picture).size(), 1000);
}

} // namespace
} // namespace grelk::testing
