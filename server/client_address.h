#pragma once

#include <string>
#include <vector>

namespace grelk {

// The address a request is counted against: the connection's own, or, when the connection
// comes from a trusted reverse proxy, the last address that proxy put in X-Forwarded-For (the
// ones before it are the client's own say, and anyone can write them).
std::string ClientAddress(const std::string& connection, const std::string& forwardedFor,
                          const std::vector<std::string>& trustedProxies);

} // namespace grelk
