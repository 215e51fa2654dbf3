#pragma once

// What the server's tests share: an application object for Qt SQL's drivers, the shipped
// levels, replays from the fixtures, and a database in a folder of its own.

#include "replay/replay_text.h"
#include "server/http_api.h"
#include "server/score_database.h"
#include "server/score_service.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

namespace grelk::testing {

// Qt SQL loads its drivers only with an application object.
class QtApplication final : public ::testing::Environment {
public:
    void SetUp() override {
        // A test of the game's windows has its QApplication already.
        if (QCoreApplication::instance() != nullptr) return;
        static int argc = 1;
        static char name[] = "server_test";
        static char* argv[] = {name, nullptr};
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    void TearDown() override { application.reset(); }

private:
    std::unique_ptr<QCoreApplication> application;
};

inline ::testing::Environment* const qtApplication =
    ::testing::AddGlobalTestEnvironment(new QtApplication); // NOLINT: GoogleTest owns it

inline std::filesystem::path ShippedLevels() {
    const char* source = std::getenv("GRELK_SOURCE_DIR");
    return std::filesystem::path(source ? source : ".") / "data" / "levels";
}

inline std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A ranked game of the shipped levels, played to its game over and entered under "Ann".
inline std::string GoodReplayText() {
    const char* fixtures = std::getenv("GRELK_FIXTURES");
    return FileText(std::filesystem::path(fixtures ? fixtures : "tests/fixtures") / "replays" /
                    "run_game_1_game-over.grelk-replay");
}

inline Replay GoodReplay() {
    return *ParseReplay(GoodReplayText()).Replay;
}

inline std::string WithName(const std::string& name) {
    Replay replay = GoodReplay();
    replay.Name = name;
    return ReplayText(replay);
}

// A SQLite database in a folder of its own, and a service over it.
struct SqliteService {
    QTemporaryDir folder;
    std::filesystem::path file = std::filesystem::path(folder.path().toStdString()) / "scores.db";
    ScoreDatabase database{file.string()};
    std::int64_t now = 1'800'000'000;
    ScoreService service;

    explicit SqliteService(ServiceLimits limits = {})
        : service(database, ShippedLevels(), limits, [this] { return now; }) {}
};

// The routes served on 127.0.0.1 at a port of the system's choosing, for the test's length.
class LiveServer {
public:
    LiveServer(ScoreService& service, const ApiSettings& settings) {
        InstallRoutes(server, service, settings);
        server.set_read_timeout(5);
        Port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        for (int i = 0; i < 500 && !server.is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ~LiveServer() {
        server.stop();
        thread.join();
    }
    LiveServer(const LiveServer&) = delete;
    LiveServer& operator=(const LiveServer&) = delete;
    LiveServer(LiveServer&&) = delete;
    LiveServer& operator=(LiveServer&&) = delete;

    httplib::Client Client() const {
        httplib::Client client("127.0.0.1", Port);
        client.set_connection_timeout(2);
        client.set_read_timeout(10);
        return client;
    }

    int Port = 0;

private:
    httplib::Server server;
    std::thread thread;
};

} // namespace grelk::testing
