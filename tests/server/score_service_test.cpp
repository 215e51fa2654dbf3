#include "server/score_service.h"

#include "replay/replay_text.h"
#include "tests/server/server_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace grelk::testing {
namespace {

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(ScoreService, KeepsAVerifiedScoreOnceAndListsIt) {
    SqliteService s;
    const SubmitResult first = s.service.Submit(GoodReplayText(), "192.0.2.1");
    ASSERT_EQ(first.Status, 201) << first.Message;
    EXPECT_EQ(first.Id, ReplayIdentity(GoodReplay()));
    // The same game again, even under another name, is the same entry.
    const SubmitResult again = s.service.Submit(WithName("Bob"), "192.0.2.1");
    EXPECT_EQ(again.Status, 200) << again.Message;
    EXPECT_EQ(again.Id, first.Id);

    const std::vector<StoredScore> best = s.service.TopTen();
    ASSERT_EQ(best.size(), 1U);
    EXPECT_EQ(best[0].Name, "Ann");
    EXPECT_EQ(best[0].Score, 1140);
    EXPECT_EQ(best[0].Level, 10);
    EXPECT_EQ(best[0].Received, s.now);
    EXPECT_EQ(best[0].Id, first.Id);

    // The kept replay is the game as it was sent, ready for "Open Replay…".
    const auto text = s.service.ReplayOf(first.Id);
    ASSERT_TRUE(text);
    EXPECT_EQ(ParseReplay(*text).Replay, GoodReplay());

    EXPECT_TRUE(s.service.Remove(first.Id));
    EXPECT_FALSE(s.service.Remove(first.Id));
    EXPECT_TRUE(s.service.TopTen().empty());
    EXPECT_FALSE(s.service.ReplayOf(first.Id));
}

TEST(ScoreService, KeepsTheDatabaseAcrossRestarts) {
    SqliteService s;
    ASSERT_EQ(s.service.Submit(GoodReplayText(), "192.0.2.1").Status, 201);
    ScoreDatabase reopened(s.file.string());
    EXPECT_EQ(reopened.Best(10).size(), 1U);
}

TEST(ScoreService, RefusesATamperedReplay) {
    const std::string good = GoodReplayText();
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"claimed score raised", Replaced(good, "\nresult 1140 ", "\nresult 1150 ")},
        {"checkpoint score raised",
         Replaced(good, "checkpoint 1491 1130 ", "checkpoint 1491 1230 ")},
        {"a key moved a step", Replaced(good, "\nevent 6 key-up\n", "\nevent 7 key-up\n")},
        {"a level hash changed",
         Replaced(good, "f6b06f284b8dc8631e6d20a2a440022eaa3d8c88bac6ad01688dd7331fd8afca",
                  "06b06f284b8dc8631e6d20a2a440022eaa3d8c88bac6ad01688dd7331fd8afca")},
    };
    for (const auto& c : cases) {
        SqliteService s;
        const SubmitResult result = s.service.Submit(c.text, "192.0.2.1");
        EXPECT_EQ(result.Status, 422) << c.what << ": " << result.Message;
        EXPECT_TRUE(s.service.TopTen().empty()) << c.what;
    }
}

TEST(ScoreService, RefusesAReplayOfChangedLevelFiles) {
    QTemporaryDir levels;
    const std::filesystem::path folder = levels.path().toStdString();
    for (const auto& entry : std::filesystem::directory_iterator(ShippedLevels()))
        std::filesystem::copy_file(entry.path(), folder / entry.path().filename());
    std::ofstream(folder / "01.lev", std::ios::app) << "\n";
    QTemporaryDir data;
    ScoreDatabase database(data.path().toStdString() + "/scores.db");
    ScoreService service(database, folder);
    const SubmitResult result = service.Submit(GoodReplayText(), "192.0.2.1");
    EXPECT_EQ(result.Status, 422);
    EXPECT_NE(result.Message.find("01.lev"), std::string::npos) << result.Message;
    EXPECT_TRUE(service.TopTen().empty());
}

TEST(ScoreService, RefusesWhatIsNoCheckedRankedGameInWords) {
    Replay practice = GoodReplay();
    practice.LevelFolder = "/home/ann/levels";
    Replay cutShort = GoodReplay();
    cutShort.CutShort = true;
    cutShort.CutShortAt = 1000;
    // Watched, then played on by the viewer: practice, whatever its levels.
    Replay takenOver = GoodReplay();
    takenOver.TakenOver = true;
    takenOver.TakenOverAt = 10;
    const struct {
        std::string text;
        int status;
        const char* words;
    } cases[] = {
        {"not a replay", 400, "not a replay"},
        {"", 400, "not a replay"},
        {Replaced(GoodReplayText(), "grelk-replay 1", "grelk-replay 9"), 400, "not a replay"},
        {ReplayText(practice), 422, "practice"},
        {ReplayText(cutShort), 422, "cut short"},
        {ReplayText(takenOver), 422, "taken over"},
        {WithName(""), 422, "no name"},
        {WithName("   "), 422, "no name"},
        {WithName("ABCDEFGHIJKLMNOPQRSTU"), 422, "longer than 20"},
        // The reader already refuses control bytes and broken UTF-8 in a name...
        {WithName("Ann\x1b[31m"), 400, "plain text"},
        {WithName("Ann\xff"), 400, "plain text"},
        // ...and the list refuses the characters that turn text about on a page.
        {WithName("Ann\u202e"), 422, "control character"},
        {WithName("\u200bAnn"), 422, "control character"},
    };
    for (const auto& c : cases) {
        SqliteService s;
        const SubmitResult result = s.service.Submit(c.text, "192.0.2.1");
        EXPECT_EQ(result.Status, c.status) << c.words << ": " << result.Message;
        EXPECT_NE(result.Message.find(c.words), std::string::npos) << result.Message;
        EXPECT_TRUE(s.service.TopTen().empty());
    }
}

TEST(ScoreService, TakesNamesAsTheNameEntryDoes) {
    for (const std::string name : {"A", "ÄÖÜäöüßÄÖÜäöüßÄÖÜäö", "Zoë the Great", "名前"}) {
        SqliteService s;
        const SubmitResult result = s.service.Submit(WithName(name), "192.0.2.1");
        EXPECT_EQ(result.Status, 201) << name << ": " << result.Message;
    }
}

TEST(ScoreService, RefusesAReplayLongerThanItChecks) {
    ServiceLimits limits;
    limits.MaxCheckedSteps = 1000;
    SqliteService s(limits);
    const SubmitResult result = s.service.Submit(GoodReplayText(), "192.0.2.1");
    EXPECT_EQ(result.Status, 422);
    EXPECT_NE(result.Message.find("longer"), std::string::npos) << result.Message;
}

TEST(ScoreService, SlowsAFloodFromOneAddressForAMinute) {
    ServiceLimits limits;
    limits.SubmissionsPerMinute = 3;
    SqliteService s(limits);
    s.now = 1'800'000'000 - 1'800'000'000 % 60;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(s.service.Submit("junk", "192.0.2.1").Status, 400);
    // Counted whatever the submission was: good ones too are turned away now.
    const SubmitResult flooded = s.service.Submit(GoodReplayText(), "192.0.2.1");
    EXPECT_EQ(flooded.Status, 429);
    EXPECT_NE(flooded.Message.find("try again"), std::string::npos);
    EXPECT_EQ(s.service.Submit(GoodReplayText(), "192.0.2.2").Status, 201);
    // One IPv6 subscriber's block is one address.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(s.service.Submit("junk", "2001:db8::" + std::to_string(i + 1)).Status, 400);
    EXPECT_EQ(s.service.Submit("junk", "2001:db8::ffff").Status, 429);
    s.now += 60;
    EXPECT_EQ(s.service.Submit(GoodReplayText(), "192.0.2.1").Status, 200);
}

TEST(ScoreService, SharesTheLimitThroughTheDatabase) {
    ServiceLimits limits;
    limits.SubmissionsPerMinute = 2;
    SqliteService s(limits);
    // A second process over the same database: its count is the first's.
    ScoreDatabase other(s.file.string());
    ScoreService second(other, ShippedLevels(), limits, [&s] { return s.now; });
    EXPECT_EQ(s.service.Submit("junk", "192.0.2.1").Status, 400);
    EXPECT_EQ(second.Submit("junk", "192.0.2.1").Status, 400);
    EXPECT_EQ(s.service.Submit("junk", "192.0.2.1").Status, 429);
}

TEST(ScoreService, AnswersUnavailableWhileTheDatabaseIsAwayAndRecovers) {
    QTemporaryDir data;
    const std::filesystem::path folder = std::filesystem::path(data.path().toStdString()) / "gone";
    ScoreDatabase database((folder / "scores.db").string());
    ScoreService service(database, ShippedLevels());
    const SubmitResult away = service.Submit(GoodReplayText(), "192.0.2.1");
    EXPECT_EQ(away.Status, 503);
    EXPECT_FALSE(away.Message.empty());
    EXPECT_FALSE(service.Healthy());
    EXPECT_THROW(service.TopTen(), DatabaseUnavailable);

    std::filesystem::create_directory(folder);
    EXPECT_TRUE(service.Healthy());
    EXPECT_EQ(service.Submit(GoodReplayText(), "192.0.2.1").Status, 201);
    EXPECT_EQ(service.TopTen().size(), 1U);
}

TEST(ScoreService, OrdersTheBestTenByScoreThenByArrival) {
    QTemporaryDir data;
    ScoreDatabase database(data.path().toStdString() + "/scores.db");
    for (int i = 0; i < 12; ++i)
        ASSERT_TRUE(database.Store(
            {"id" + std::to_string(i), "P" + std::to_string(i), (i % 4) * 100, 1, 1000 - i},
            "text"));
    const std::vector<StoredScore> best = database.Best(10);
    ASSERT_EQ(best.size(), 10U);
    EXPECT_EQ(best[0].Score, 300);
    // Of equal scores, the one that came first.
    EXPECT_EQ(best[0].Id, "id11");
    EXPECT_EQ(best[8].Score, 100);
    EXPECT_EQ(best[9].Score, 0);
}

} // namespace
} // namespace grelk::testing
