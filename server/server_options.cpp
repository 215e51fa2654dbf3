/*
 * Turns command-line arguments into ServerOptions and reads the admin token file.
 * ReadServerOptions accepts only options that take a value, and stops at the first bad one with a
 * message. It checks --listen and --database only after the loop. An error of "help" signals a
 * help request rather than a fault.
 */
#include "server/server_options.h"

#include "files/read_file.h"

#include <charconv>

namespace grelk {

namespace {

// from_chars must consume the whole text, so "80x", " 80" and "" fail; low and high are inclusive.
bool ReadNumber(const std::string& text, int low, int high, int* value) {
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, *value);
    return error == std::errc() && last == end && *value >= low && *value <= high;
}

} // namespace

ServerOptionsRead ReadServerOptions(const std::vector<std::string>& arguments) {
    ServerOptions options;
    std::string listen;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        // Help wins only if reached before an error: "--bogus --help" reports the unknown option.
        if (option == "--help" || option == "-h") return {std::nullopt, "help"};
        const bool takesValue = option == "--listen" || option == "--database" ||
                                option == "--levels" || option == "--admin-token-file" ||
                                option == "--trusted-proxy" || option == "--submissions-per-minute";
        if (!takesValue) return {std::nullopt, "unknown option " + option};
        if (i + 1 >= arguments.size()) return {std::nullopt, option + " needs a value"};
        // A repeated option overwrites the earlier value, except --trusted-proxy, whose values
        // accumulate.
        const std::string& value = arguments[++i];
        if (option == "--listen") {
            listen = value;
        } else if (option == "--database") {
            options.Database = value;
        } else if (option == "--levels") {
            options.Levels = value;
        } else if (option == "--admin-token-file") {
            options.AdminTokenFile = value;
        } else if (option == "--trusted-proxy") {
            options.TrustedProxies.push_back(value);
        } else if (!ReadNumber(value, 1, 1'000'000, &options.SubmissionsPerMinute)) {
            return {std::nullopt, "--submissions-per-minute needs a number from 1 to 1000000"};
        }
    }
    if (listen.empty()) return {std::nullopt, "--listen is needed"};
    if (options.Database.empty()) return {std::nullopt, "--database is needed"};
    // rfind takes the last colon, so "[::1]:8080" splits before 8080. A colon at 0 (":8080") has
    // no host and is refused; port 0 is accepted.
    const auto colon = listen.rfind(':');
    if (colon == std::string::npos || colon == 0 ||
        !ReadNumber(listen.substr(colon + 1), 0, 65535, &options.Port))
        return {std::nullopt, "--listen needs HOST:PORT, such as 127.0.0.1:8080"};
    options.Host = listen.substr(0, colon);
    // [::1]:8080 names an IPv6 address.
    if (options.Host.size() > 2 && options.Host.front() == '[' && options.Host.back() == ']')
        options.Host = options.Host.substr(1, options.Host.size() - 2);
    return {options, {}};
}

std::string ReadAdminToken(const std::string& file, std::string* error) {
    // Read as the game reads its files: a regular file only, never a pipe that would hold the
    // start, and bounded.
    constexpr std::size_t tokenFileBytes = 4096;
    const TextRead read = ReadRegularFile(file, tokenFileBytes);
    if (!read.Text) {
        *error = "the admin token file " + file + " cannot be read";
        return {};
    }
    // Only the first line counts. Trailing CR and spaces are dropped, so a file written with CRLF
    // reads the same; leading spaces are kept.
    std::string token = read.Text->substr(0, read.Text->find('\n'));
    while (!token.empty() && (token.back() == '\r' || token.back() == ' '))
        token.pop_back();
    // A short token could be guessed over the network.
    if (token.size() < 16) {
        *error = "the admin token in " + file + " is shorter than 16 characters";
        return {};
    }
    return token;
}

} // namespace grelk
