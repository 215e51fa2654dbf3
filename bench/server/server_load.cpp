// Loads grelk-server's routes on the loopback and reports requests a second with p50 and p99:
// verified submissions (POST /api/scores) and the page (GET /top10). Bounded in count and in
// time; talks to 127.0.0.1 only. The rate limit is raised for the run, so it measures
// throughput, not the limit.
//
//   server_load [--database FILE|postgresql://...] [--clients N]
//   server_load --ports PORT,PORT... [--clients N]
//
// The second form loads grelk-server processes already listening on 127.0.0.1 (started with
// --submissions-per-minute raised), the clients spread over them.

#include "server/http_api.h"
#include "server/score_database.h"
#include "server/score_service.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The sorted time of each request made, failed ones included, the failure count, and the wall time
// of the whole load.
struct Outcome {
    std::vector<double> Milliseconds;
    int Failed = 0;
    double Seconds = 0;
};

// `clients` threads, each with its own kept-alive connection, make up to `count` requests in
// all, stopping at `limit`.
template <typename Request>
Outcome Load(const std::vector<int>& ports, int clients, int count, std::chrono::seconds limit,
             Request request) {
    // A shared ticket: each `next++` claims one request, so all threads together make at most
    // `count`.
    std::atomic<int> next{0};
    // One list per thread, so threads record without locking; they are merged after the join.
    std::vector<std::vector<double>> times(clients);
    std::atomic<int> failed{0};
    const Clock::time_point start = Clock::now();
    std::vector<std::thread> threads;
    threads.reserve(static_cast<std::size_t>(clients));
    for (int c = 0; c < clients; ++c)
        threads.emplace_back([&, c] {
            // Clients go round the ports in turn, e.g. 4 clients on 2 ports use ports 0, 1, 0, 1;
            // `ports` must not be empty.
            httplib::Client client("127.0.0.1", ports[c % ports.size()]);
            client.set_keep_alive(true);
            client.set_tcp_nodelay(true);
            client.set_connection_timeout(2);
            client.set_read_timeout(10);
            // The limit is checked only before a request, so the run can pass it by one request's
            // time.
            while (next++ < count && Clock::now() - start < limit) {
                const Clock::time_point sent = Clock::now();
                // A failed request is still timed and counted in the rate.
                if (!request(client)) ++failed;
                times[c].push_back(
                    std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    Outcome outcome;
    // Taken after the join, so it covers connecting and the last requests.
    outcome.Seconds = std::chrono::duration<double>(Clock::now() - start).count();
    for (const auto& some : times)
        outcome.Milliseconds.insert(outcome.Milliseconds.end(), some.begin(), some.end());
    // Sorted so that Report can take percentiles by index.
    std::sort(outcome.Milliseconds.begin(), outcome.Milliseconds.end());
    outcome.Failed = failed;
    return outcome;
}

void Report(const char* what, const Outcome& outcome) {
    const auto& ms = outcome.Milliseconds;
    // Nothing made: no rate or percentile to give.
    if (ms.empty()) return;
    const auto at = [&ms](double share) {
        // Nearest rank, index floor(share × n) capped at n − 1: with 150 times, p50 is index 75
        // and p99 index 148.
        return ms[std::min(ms.size() - 1, static_cast<std::size_t>(share * ms.size()))];
    };
    std::printf("%-28s %6zu requests in %5.2f s: %8.1f /s, p50 %6.2f ms, p99 %6.2f ms, %d failed\n",
                what, ms.size(), outcome.Seconds, static_cast<double>(ms.size()) / outcome.Seconds,
                at(0.50), at(0.99), outcome.Failed);
}

// A missing file gives an empty text.
std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Submissions first (up to 2000 in 15 s), then the page (up to 40000 in 15 s); 200 and 201 both
// count as success.
void Run(const std::vector<int>& port, int clients, const std::string& replay) {
    Report("POST /api/scores (verified)",
           Load(port, clients, 2000, std::chrono::seconds(15), [&replay](httplib::Client& c) {
               const auto answer = c.Post("/api/scores", replay, "application/x-grelk-replay");
               return answer && (answer->status == 201 || answer->status == 200);
           }));
    Report("GET /top10",
           Load(port, clients, 40000, std::chrono::seconds(15), [](httplib::Client& c) {
               const auto answer = c.Get("/top10");
               return answer && answer->status == 200;
           }));
}

} // namespace

int main(int argc, char* argv[]) {
    const QCoreApplication application(argc, argv);
    QTemporaryDir folder;
    std::string location = folder.path().toStdString() + "/scores.db";
    int clients = 4;
    std::vector<int> ports;
    // Options come in pairs; an option last on the line, with no value after it, is ignored.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--database") location = argv[i + 1];
        // Non-numbers read as 0 and become 1.
        if (option == "--clients") clients = std::clamp(std::atoi(argv[i + 1]), 1, 64);
        if (option == "--ports") {
            std::istringstream list(argv[i + 1]);
            for (std::string port; std::getline(list, port, ',');)
                ports.push_back(std::clamp(std::atoi(port.c_str()), 1, 65535));
        }
    }
    const std::filesystem::path source = GRELK_SOURCE_DIR;
    const std::string replay =
        FileText(source / "tests/fixtures/replays/run_game_1_game-over.grelk-replay");

    // With ports given, processes already running are loaded; no database or server is set up
    // here.
    if (!ports.empty()) {
        std::printf("grelk-server load on 127.0.0.1, %d clients over %zu processes\n", clients,
                    ports.size());
        Run(ports, clients, replay);
        return 0;
    }
    grelk::ScoreDatabase database(location);
    grelk::ServiceLimits limits;
    limits.SubmissionsPerMinute = 1'000'000;
    grelk::ScoreService service(database, source / "data/levels", limits);
    grelk::ApiSettings settings;
    settings.Log = false;
    httplib::Server server;
    grelk::InstallRoutes(server, service, settings);
    // A free loopback port, held in a vector so Run takes one port the same way as many.
    const std::vector<int> port = {server.bind_to_any_port("127.0.0.1")};
    std::thread serving([&server] { server.listen_after_bind(); });
    // Waits until the server listens, so the first requests do not fail.
    while (!server.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));

    // Ten rows on the page, as a full list has.
    for (int i = 0; i < 10; ++i)
        database.Store({"row" + std::to_string(i), "Player " + std::to_string(i), 1000 - i, 9, 0},
                       replay);

    std::printf("grelk-server load on 127.0.0.1, %d clients, database %s\n", clients,
                location.starts_with("postgres") ? "PostgreSQL" : "SQLite");
    Run(port, clients, replay);
    // Stopping first lets `listen_after_bind` return, so the join can finish.
    server.stop();
    serving.join();
    return 0;
}
