#include "app/program_folder.h"
#include "packaging/install_dirs.h"
#include "server/http_api.h"
#include "server/score_database.h"
#include "server/score_service.h"
#include "server/server_options.h"

#include <QCoreApplication>

#include <httplib.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <thread>
#include <unistd.h>

int main(int argc, char* argv[]) {
    // Qt SQL loads its drivers through the application object.
    const QCoreApplication application(argc, argv);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const grelk::ServerOptionsRead read = grelk::ReadServerOptions(arguments);
    if (!read.Options) {
        if (read.Error == "help") {
            std::fputs(grelk::ServerUsage, stdout);
            return 0;
        }
        std::fprintf(stderr, "grelk-server: %s\n%s", read.Error.c_str(), grelk::ServerUsage);
        return 2;
    }
    const grelk::ServerOptions& options = *read.Options;

    grelk::ApiSettings settings;
    settings.TrustedProxies = options.TrustedProxies;
    if (!options.AdminTokenFile.empty()) {
        std::string error;
        settings.AdminToken = grelk::ReadAdminToken(options.AdminTokenFile, &error);
        if (settings.AdminToken.empty()) {
            std::fprintf(stderr, "grelk-server: %s\n", error.c_str());
            return 2;
        }
        std::error_code unknown;
        const auto permissions =
            std::filesystem::status(options.AdminTokenFile, unknown).permissions();
        using std::filesystem::perms;
        if (!unknown && (permissions & (perms::group_all | perms::others_all)) != perms::none)
            std::fprintf(stderr,
                         "grelk-server: warning: others may read the admin token file %s; "
                         "chmod 600 it\n",
                         options.AdminTokenFile.c_str());
    }

    const std::filesystem::path levels =
        options.Levels.empty()
            ? grelk::FindProgramFolder(QCoreApplication::applicationFilePath().toStdString(),
                                       grelk::DataFolderFromExecutable)
            : std::filesystem::path(options.Levels);
    std::error_code missing;
    if (!std::filesystem::is_regular_file(levels / "01.lev", missing)) {
        std::fprintf(stderr, "grelk-server: no level files in %s; name them with --levels\n",
                     levels.c_str());
        return 2;
    }

    // A password in the URL would stand in every process listing: libpq reads it from
    // ~/.pgpass (or PGPASSFILE) instead, or the socket's peer authentication needs none.
    if (options.Database.find("://") != std::string::npos &&
        options.Database.find('@') != std::string::npos &&
        options.Database.substr(0, options.Database.find('@')).find(':', 13) != std::string::npos)
        std::fprintf(stderr, "grelk-server: warning: the database URL holds a password, which "
                             "any user can see in the process list; use ~/.pgpass instead\n");
    grelk::ScoreDatabase database(options.Database);
    // The server starts without its database and answers 503 until it comes.
    if (!database.Reachable())
        std::fprintf(stderr, "grelk-server: the database cannot be reached yet\n");
    grelk::ServiceLimits limits;
    limits.SubmissionsPerMinute = options.SubmissionsPerMinute;
    grelk::ScoreService service(database, levels, limits);

    // Signals are taken by a thread of their own, which stops the server in order.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    httplib::Server server;
    server.set_read_timeout(10);
    server.set_write_timeout(10);
    grelk::InstallRoutes(server, service, settings);
    // Port 0 takes any free port, told in the line below (for tests and benchmarks).
    const int port = options.Port == 0 ? server.bind_to_any_port(options.Host)
                     : server.bind_to_port(options.Host, options.Port) ? options.Port
                                                                       : -1;
    if (port <= 0) {
        std::fprintf(stderr, "grelk-server: cannot listen on %s:%d\n", options.Host.c_str(),
                     options.Port);
        return 1;
    }
    std::thread stopper([&server, &signals] {
        int taken = 0;
        sigwait(&signals, &taken);
        server.stop();
    });
    std::fprintf(stderr, "grelk-server: listening on %s:%d, levels from %s\n", options.Host.c_str(),
                 port, levels.c_str());
    server.listen_after_bind();
    // Listening ended without a signal (the socket failed): let the signal thread go too.
    kill(getpid(), SIGTERM);
    stopper.join();
    return 0;
}
