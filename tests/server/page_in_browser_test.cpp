// The world list's page as a browser shows it: headless Chromium, run against a server on the
// loopback. Skipped, in words, where Chromium is not installed.

#include "app/game_assembly.h"
#include "app/replay_files.h"
#include "app/world_commands.h"
#include "preferences/live_preferences.h"
#include "tests/server/server_fixture.h"
#include "tests/support/fakes.h"
#include "ui/further_commands.h"
#include "ui/main_window.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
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

// The whole road: a game recorded here, sent from the game's own menu with the player's click,
// checked by the server on the loopback and shown on its page in the browser.
TEST(PageInBrowser, AGameSentFromTheMenuIsOnThePage) {
    const QString chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
    if (chromium.isEmpty()) GTEST_SKIP() << "chromium is not installed (scripts/setup installs it)";
    SqliteService s;
    ApiSettings settings;
    settings.Log = false;
    LiveServer live(s.service, settings);

    TempFolder data;
    qputenv("XDG_DATA_HOME", data.Path().string().c_str());
    TempFolder folder;
    folder.Write("01.lev", OpenLevelText());
    RecordingSounds sounds;
    ScriptedRandom random;
    MemoryScoreStore store;
    GameAssembly assembly{sounds, random, store, folder.Path()};
    MainWindow& window = assembly.Window();
    WorldCommands commands(window, assembly.TheGame());
    Preferences values = window.Preferences().Values();
    values.WorldAddress = "http://127.0.0.1:" + std::to_string(live.Port);
    window.Preferences().Set(values);
    // The game as the recorder keeps it when it ends, entered in the top ten as "Cy & Dee".
    Replay played = GoodReplay();
    played.Name = "Cy & Dee";
    KeepLastGameReplay(played);
    int confirmed = 0;
    commands.Confirm = [&confirmed](QWidget*, const QString&) { return ++confirmed > 0; };
    QStringList told;
    commands.Tell = [&told](QWidget*, const QString& text, bool) {
        told << text;
        return false;
    };
    QSignalSpy done(&commands, &WorldCommands::Told);
    for (QAction* action : window.Commands().Menu()->actions())
        if (action->text() == QStringLiteral("Send to the World Top Ten…")) action->trigger();
    ASSERT_EQ(confirmed, 1);
    ASSERT_TRUE(done.wait(20'000));
    ASSERT_EQ(told.size(), 1);
    const std::string page = "http://127.0.0.1:" + std::to_string(live.Port) + "/top10";
    EXPECT_TRUE(told[0].contains(QString::fromStdString(page))) << told[0].toStdString();

    QTemporaryDir profile;
    const std::string dom =
        Chromium(chromium, profile.path(), {QStringLiteral("--dump-dom")}, page);
    ASSERT_FALSE(dom.empty()) << "chromium gave no page";
    EXPECT_NE(dom.find("Cy &amp; Dee"), std::string::npos) << dom;
    EXPECT_NE(dom.find(std::to_string(played.Result.Score)), std::string::npos) << dom;
}

} // namespace
} // namespace grelk::testing
