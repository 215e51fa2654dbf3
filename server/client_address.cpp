#include "server/client_address.h"

#include <arpa/inet.h>

#include <algorithm>
#include <array>

namespace grelk {

namespace {

bool IsAddress(const std::string& text) {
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
