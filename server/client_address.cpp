/*
 * Picks the address a request is counted against and the key a rate limit counts it under.
 * ClientAddress keeps the connection's own address unless X-Forwarded-For is set and the
 * connection is one of the trusted proxies; then it takes the header's last entry, if that parses
 * as an IPv4 or IPv6 address. LimitKey turns an IPv4-mapped IPv6 address into dotted IPv4, cuts
 * other IPv6 addresses to their /64, and returns anything that does not parse as IPv6 unchanged.
 */
#include "server/client_address.h"

#include <arpa/inet.h>

#include <algorithm>
#include <array>

namespace grelk {

namespace {

bool IsAddress(const std::string& text) {
    // Sixteen bytes hold either family's result; only whether the parse succeeds is used.
    std::array<unsigned char, 16> bytes{};
    return inet_pton(AF_INET, text.c_str(), bytes.data()) == 1 ||
           inet_pton(AF_INET6, text.c_str(), bytes.data()) == 1;
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

} // namespace

std::string LimitKey(const std::string& address) {
    std::array<unsigned char, 16> bytes{};
    if (inet_pton(AF_INET6, address.c_str(), bytes.data()) != 1) return address;
    // An IPv4 address written as IPv6 (::ffff:192.0.2.1) is that IPv4 address.
    const std::array<unsigned char, 12> mapped = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
    if (std::equal(mapped.begin(), mapped.end(), bytes.begin()))
        return std::to_string(bytes[12]) + "." + std::to_string(bytes[13]) + "." +
               std::to_string(bytes[14]) + "." + std::to_string(bytes[15]);
    // Zeroing the last eight bytes keeps the /64 prefix: 2001:db8:1:2:aa:bb:cc:dd gives
    // "2001:db8:1:2::/64".
    std::fill(bytes.begin() + 8, bytes.end(), 0);
    std::array<char, INET6_ADDRSTRLEN> text{};
    inet_ntop(AF_INET6, bytes.data(), text.data(), text.size());
    return std::string(text.data()) + "/64";
}

std::string ClientAddress(const std::string& connection, const std::string& forwardedFor,
                          const std::vector<std::string>& trustedProxies) {
    if (forwardedFor.empty() ||
        std::find(trustedProxies.begin(), trustedProxies.end(), connection) == trustedProxies.end())
        return connection;
    const auto comma = forwardedFor.rfind(',');
    const std::string last =
        Trimmed(comma == std::string::npos ? forwardedFor : forwardedFor.substr(comma + 1));
    return IsAddress(last) ? last : connection;
}

} // namespace grelk
