#pragma once

#include "replay/replay.h"
#include "server/score_service.h"

#include <cstddef>
#include <string>
#include <vector>

namespace httplib {
class Server;
}

namespace grelk {

struct ApiSettings {
    // Empty: deleting scores is switched off.
    std::string AdminToken;
    // Connections from these addresses may name the client in X-Forwarded-For.
    std::vector<std::string> TrustedProxies;
    // One line a request on the standard error: address, method, path, status.
    bool Log = true;
};

// The largest request body taken: a replay at its bound and a little room.
inline constexpr std::size_t MaxRequestBytes = MaxReplayBytes + 4096;

// The server's routes, thin over the service: they read the request and write the answer.
void InstallRoutes(httplib::Server& server, ScoreService& service, const ApiSettings& settings);

// Compares a presented token with the admin's in time that does not depend on where they
// differ.
bool TokenMatches(const std::string& presented, const std::string& expected);

} // namespace grelk
