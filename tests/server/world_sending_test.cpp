// The game's sending of a score, against servers the test starts on the loopback: the real
// world list, one that is down, one that holds its answer, and the link's host, which never
// resolves.

#include "app/game_assembly.h"
#include "app/replay_files.h"
#include "app/world_commands.h"
#include "preferences/live_preferences.h"
#include "preferences/world_address.h"
#include "tests/server/server_fixture.h"
#include "tests/support/fakes.h"
#include "tests/support/game_window.h"
#include "ui/further_commands.h"
#include "ui/main_window.h"
#include "ui/web_link.h"
#include "world/score_sending.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace grelk::testing {
namespace {

QString ScoresAt(int port) {
    return QStringLiteral("http://127.0.0.1:%1/api/scores").arg(port);
}

// A server that takes the request and answers only once the test lets it.
class HeldServer {
public:
    HeldServer() {
        server.Post("/api/scores", [this](const httplib::Request&, httplib::Response& response) {
            Arrived = true;
            std::unique_lock lock(guard);
            letGo.wait(lock, [this] { return released; });
            response.status = 201;
            response.set_content(R"({"message":"kept","id":"ab"})", "application/json");
        });
        Port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        for (int i = 0; i < 500 && !server.is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ~HeldServer() {
        Release();
        server.stop();
        thread.join();
    }
    HeldServer(const HeldServer&) = delete;
    HeldServer& operator=(const HeldServer&) = delete;
    HeldServer(HeldServer&&) = delete;
    HeldServer& operator=(HeldServer&&) = delete;

    void Release() {
        {
            const std::lock_guard lock(guard);
            released = true;
        }
        letGo.notify_all();
    }

    int Port = 0;
    std::atomic<bool> Arrived{false};

private:
    httplib::Server server;
    std::thread thread;
    std::mutex guard;
    std::condition_variable letGo;
    bool released = false;
};

// A port that nothing listens on: a server's, just stopped.
int StoppedPort(ScoreService& service) {
    ApiSettings settings;
    settings.Log = false;
    const LiveServer gone(service, settings);
    return gone.Port;
}

TEST(SendScore, TheWorldListKeepsAGoodScoreAndRefusesABadOneInItsOwnWords) {
    SqliteService s;
    ApiSettings settings;
    settings.Log = false;
    const LiveServer live(s.service, settings);

    const SentScore kept = SendScore(ScoresAt(live.Port), GoodReplayText());
    EXPECT_EQ(kept.Outcome, SendOutcome::Kept) << kept.Words.toStdString();
    EXPECT_EQ(kept.Page, QStringLiteral("http://127.0.0.1:%1/top10").arg(live.Port));
    ASSERT_EQ(s.database.Best(10).size(), 1U);
    EXPECT_EQ(s.database.Best(10)[0].Name, "Ann");
    // The same game again is the same entry, and still a success for the player.
    EXPECT_EQ(SendScore(ScoresAt(live.Port), GoodReplayText()).Outcome, SendOutcome::Kept);
    EXPECT_EQ(s.database.Best(10).size(), 1U);

    Replay practice = GoodReplay();
    practice.LevelFolder = "/home/ann/levels";
    const SentScore refused = SendScore(ScoresAt(live.Port), ReplayText(practice));
    EXPECT_EQ(refused.Outcome, SendOutcome::Refused);
    EXPECT_TRUE(refused.Words.contains(QStringLiteral("practice game")))
        << refused.Words.toStdString();
    EXPECT_TRUE(refused.Page.isEmpty());
}

TEST(SendScore, AServerThatCannotTakeAScoreNowIsToldApartFromARefusal) {
    ServiceLimits none;
    none.SubmissionsPerMinute = 0;
    SqliteService s(none);
    ApiSettings settings;
    settings.Log = false;
    const LiveServer live(s.service, settings);
    const SentScore busy = SendScore(ScoresAt(live.Port), GoodReplayText());
    EXPECT_EQ(busy.Outcome, SendOutcome::NotNow);
    EXPECT_TRUE(busy.Words.contains(QStringLiteral("Too many"))) << busy.Words.toStdString();
}

TEST(SendScore, SaysWhyWhenNoServerCanBeReached) {
    SqliteService s;
    const SentScore down = SendScore(ScoresAt(StoppedPort(s.service)), GoodReplayText());
    EXPECT_EQ(down.Outcome, SendOutcome::NotReached) << down.Words.toStdString();
    EXPECT_TRUE(down.Words.contains(QStringLiteral("127.0.0.1"))) << down.Words.toStdString();

    // Until a real server is named, the link's host is the address, and it never resolves.
    const SentScore nowhere = SendScore(ScoresAddressOn(PublisherAddress), GoodReplayText());
    EXPECT_EQ(nowhere.Outcome, SendOutcome::NotFound) << nowhere.Words.toStdString();
    EXPECT_TRUE(nowhere.Words.contains(QStringLiteral("grelk.example")));

    // A server that takes the request and never answers is given up at the limit.
    HeldServer held;
    SendLimits quick;
    quick.Read = std::chrono::milliseconds(300);
    const SentScore late = SendScore(ScoresAt(held.Port), GoodReplayText(), quick);
    EXPECT_TRUE(held.Arrived);
    EXPECT_EQ(late.Outcome, SendOutcome::TimedOut) << late.Words.toStdString();
}

// A server that answers with more than any answer needs is not read to its end.
TEST(SendScore, AnAnswerFarTooLongIsNotKept) {
    httplib::Server server;
    server.Post("/api/scores", [](const httplib::Request&, httplib::Response& response) {
        response.status = 201;
        response.set_content(std::string(std::size_t{4} << 20, 'x'), "application/json");
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread([&server] { server.listen_after_bind(); });
    for (int i = 0; i < 500 && !server.is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    const SentScore flood = SendScore(ScoresAt(port), GoodReplayText());
    server.stop();
    thread.join();
    EXPECT_EQ(flood.Outcome, SendOutcome::Failed);
    EXPECT_TRUE(flood.Words.contains(QStringLiteral("too long"))) << flood.Words.toStdString();
}

TEST(ScoreSending, TheWindowsEventsGoOnWhileTheServerHoldsItsAnswer) {
    HeldServer held;
    ScoreSending sending;
    QSignalSpy finished(&sending, &ScoreSending::Finished);
    ASSERT_TRUE(sending.Send(ScoresAt(held.Port), GoodReplayText()));
    EXPECT_TRUE(sending.Busy());
    EXPECT_FALSE(sending.Send(ScoresAt(held.Port), GoodReplayText()));
    // The event loop runs, a timer among its events, while the request waits at the server.
    bool ticked = false;
    QTimer::singleShot(0, &sending, [&ticked] { ticked = true; });
    QTRY_VERIFY_WITH_TIMEOUT(ticked && held.Arrived, 10'000);
    EXPECT_TRUE(finished.isEmpty());
    held.Release();
    ASSERT_TRUE(finished.wait(10'000));
    EXPECT_EQ(finished[0][0].value<SentScore>().Outcome, SendOutcome::Kept);
    EXPECT_FALSE(sending.Busy());
}

// The menu's command over the game's window, with the player's answers scripted.
struct WorldCommandsTest : ::testing::Test {
    WorldCommandsTest() {
        qputenv("XDG_DATA_HOME", data.Path().string().c_str());
        folder.Write("01.lev", OpenLevelText());
        commands.Confirm = [this](QWidget*, const QString& question) {
            asked << question;
            return confirm;
        };
        commands.Tell = [this](QWidget*, const QString& text, bool offerRetry) {
            told << text;
            retries << offerRetry;
            return false;
        };
    }
    void SendTo(const QString& address) {
        Preferences values = assembly.Window().Preferences().Values();
        values.WorldAddress = address.toStdString();
        assembly.Window().Preferences().Set(values);
    }
    // Runs the menu's entry and waits for the player to be told, when anything was sent.
    void Choose() {
        QAction* entry = nullptr;
        for (QAction* action : assembly.Window().Commands().Menu()->actions())
            if (action->text() == QStringLiteral("Send to the World Top Ten…")) entry = action;
        ASSERT_NE(entry, nullptr);
        QSignalSpy done(&commands, &WorldCommands::Told);
        const qsizetype before = asked.size();
        entry->trigger();
        if (asked.size() > before && confirm) {
            ASSERT_TRUE(done.wait(20'000));
        }
    }
    static QString Unsent() {
        const ReplayFileRead read = ReadReplayFile(UnsentReplayPath());
        return read.Bytes ? QString::fromStdString(*read.Bytes) : QString();
    }

    TempFolder data;
    TempFolder folder;
    RecordingSounds sounds;
    ScriptedRandom random;
    MemoryScoreStore store;
    GameAssembly assembly{sounds, random, store, folder.Path()};
    WorldCommands commands{assembly.Window(), assembly.TheGame()};
    bool confirm = true;
    QStringList asked;
    QStringList told;
    // Whether each telling offered Try Again: after a failure worth another try.
    QList<bool> retries;
};

TEST_F(WorldCommandsTest, NothingIsSentUnaskedAndTheQuestionShowsNameScoreAndAddress) {
    SqliteService s;
    ApiSettings settings;
    settings.Log = false;
    const LiveServer live(s.service, settings);
    SendTo(ScoresAt(live.Port));
    // No game yet, then a game that did not rank: told why, nothing asked.
    Choose();
    Replay unranked = GoodReplay();
    unranked.Name.clear();
    KeepLastGameReplay(unranked);
    Choose();
    EXPECT_TRUE(asked.isEmpty());
    ASSERT_EQ(told.size(), 2);
    EXPECT_TRUE(told[1].contains(QStringLiteral("did not enter the top ten")));

    KeepLastGameReplay(GoodReplay());
    confirm = false;
    Choose();
    ASSERT_EQ(asked.size(), 1);
    const QString score = QString::number(GoodReplay().Result.Score);
    for (const QString& shown : {QStringLiteral("Ann"), score, ScoresAt(live.Port)})
        EXPECT_TRUE(asked[0].contains(shown)) << asked[0].toStdString();
    EXPECT_TRUE(s.database.Best(10).empty());

    confirm = true;
    Choose();
    ASSERT_EQ(s.database.Best(10).size(), 1U);
    EXPECT_FALSE(retries.back());
    EXPECT_TRUE(told.back().contains(QStringLiteral("http://127.0.0.1:%1/top10").arg(live.Port)));
}

TEST_F(WorldCommandsTest, AFailedScoreIsKeptAsideAndSentBeforeTheNextGame) {
    SqliteService s;
    // The default address: the link's host, which never resolves.
    KeepLastGameReplay(GoodReplay());
    EXPECT_EQ(commands.Address(), QStringLiteral("https://grelk.example/api/scores"));
    Choose();
    ASSERT_TRUE(retries.back());
    EXPECT_TRUE(told.back().contains(QStringLiteral("grelk.example"))) << told.back().toStdString();
    EXPECT_EQ(Unsent(), QString::fromStdString(GoodReplayText()));

    // A server that is down: told, and the kept replay stays.
    SendTo(ScoresAt(StoppedPort(s.service)));
    Replay next = GoodReplay();
    next.Name = "Bea";
    KeepLastGameReplay(next);
    Choose();
    ASSERT_TRUE(retries.back());
    EXPECT_TRUE(asked.back().contains(QStringLiteral("Ann"))) << asked.back().toStdString();
    EXPECT_EQ(Unsent(), QString::fromStdString(GoodReplayText()));

    // Once a server answers, the kept game goes and its copy is gone; then the last game.
    ApiSettings settings;
    settings.Log = false;
    const LiveServer live(s.service, settings);
    SendTo(ScoresAt(live.Port));
    Choose();
    EXPECT_FALSE(retries.back()) << told.back().toStdString();
    EXPECT_TRUE(Unsent().isEmpty());
    Choose();
    EXPECT_TRUE(asked.back().contains(QStringLiteral("Bea")));
    // The same game under another name is the same entry: the server says so, as a success.
    EXPECT_FALSE(retries.back());
    EXPECT_TRUE(told.back().contains(QStringLiteral("already"))) << told.back().toStdString();
    EXPECT_EQ(s.database.Best(10).size(), 1U);
}

// A kept replay the server reads and turns down for good is dropped: it would block every
// later game's, and trying again cannot help.
TEST_F(WorldCommandsTest, AKeptReplayTheServerTurnsDownIsDropped) {
    SqliteService s;
    Replay tampered = GoodReplay();
    tampered.Result.Score += 10;
    KeepLastGameReplay(tampered);
    SendTo(ScoresAt(StoppedPort(s.service)));
    Choose();
    ASSERT_TRUE(retries.back());
    ASSERT_FALSE(Unsent().isEmpty());

    ApiSettings settings;
    settings.Log = false;
    const LiveServer live(s.service, settings);
    SendTo(ScoresAt(live.Port));
    Choose();
    EXPECT_FALSE(retries.back()) << "no Try Again for a refusal";
    EXPECT_TRUE(told.back().contains(QStringLiteral("does not end as it says")))
        << told.back().toStdString();
    EXPECT_TRUE(Unsent().isEmpty());
    EXPECT_TRUE(s.database.Best(10).empty());
}

struct SendingDuringPlay : ::testing::Test, GameWindow {};

// An answer that comes while the worm moves waits until it stops: play is never broken into.
TEST_F(SendingDuringPlay, TheAnswerWaitsUntilTheWormStops) {
    TempFolder data;
    qputenv("XDG_DATA_HOME", data.Path().string().c_str());
    KeepLastGameReplay(GoodReplay());
    HeldServer held;
    WorldCommands commands(window, TheGame());
    Preferences values = window.Preferences().Values();
    values.WorldAddress = ScoresAt(held.Port).toStdString();
    window.Preferences().Set(values);
    commands.Confirm = [](QWidget*, const QString&) { return true; };
    QStringList told;
    commands.Tell = [&told](QWidget*, const QString& text, bool) {
        told << text;
        return false;
    };
    auto* sending = commands.findChild<ScoreSending*>();
    ASSERT_NE(sending, nullptr);
    QSignalSpy arrived(sending, &ScoreSending::Finished);
    QSignalSpy toldSpy(&commands, &WorldCommands::Told);
    commands.Send();
    QTRY_VERIFY_WITH_TIMEOUT(held.Arrived, 10'000);

    Activate();
    StartMoving();
    held.Release();
    ASSERT_TRUE(arrived.wait(10'000));
    QCoreApplication::processEvents();
    EXPECT_TRUE(told.isEmpty());
    EXPECT_EQ(TheGame().Phase(), GamePhase::Running);
    TheGame().Tick();
    EXPECT_EQ(TheGame().Phase(), GamePhase::Running);

    QTest::mouseClick(Button(QStringLiteral("Pause")), Qt::LeftButton);
    ASSERT_TRUE(toldSpy.wait(10'000));
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains(QStringLiteral("has the score now"))) << told[0].toStdString();
}

} // namespace
} // namespace grelk::testing
