#pragma once

#include <optional>
#include <string>
#include <vector>

namespace grelk {

// grelk-server's command line.
struct ServerOptions {
    std::string Host;
    int Port = 0;
    // A SQLite file, or a postgresql:// URL.
    std::string Database;
    // Empty: the game's installed levels.
    std::string Levels;
    std::string AdminTokenFile;
    std::vector<std::string> TrustedProxies;
    // Submissions an address may make in a minute.
    int SubmissionsPerMinute = 10;
};

struct ServerOptionsRead {
    std::optional<ServerOptions> Options;
    // Why the command line is refused; empty when it is not. "help" when help was asked for.
    std::string Error;
};

inline constexpr const char* ServerUsage =
    "Usage: grelk-server --listen HOST:PORT --database FILE|postgresql://... [--levels DIR]\n"
    "                    [--admin-token-file FILE] [--trusted-proxy ADDR]...\n"
    "                    [--submissions-per-minute N]\n";

ServerOptionsRead ReadServerOptions(const std::vector<std::string>& arguments);

// The admin token: the file's first line. Empty with `error` set when it cannot be read or
// holds no token.
std::string ReadAdminToken(const std::string& file, std::string* error);

} // namespace grelk
