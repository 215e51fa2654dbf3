#pragma once

#include <string>
#include <vector>

namespace grelk {

// The address a request is counted against: the connection's own, or, when the connection
// comes from a trusted reverse proxy, the last address that proxy put in X-Forwarded-For (the
// ones before it are the client's own say, and anyone can write them).
std::string ClientAddress(const std::string& connection, const std::string& forwardedFor,
                          const std::vector<std::string>& trustedProxies);

// What the limit counts an address under: an IPv4 address as it is; an IPv6 address by its /64,
// the block one subscriber is given, so that walking through it gains nothing.
std::string LimitKey(const std::string& address);

} // namespace grelk
