// What grelk-server reads from a client besides the replay itself: an X-Forwarded-For header,
// an Accept-Language header, a name for the list and the page. None may crash; the counted address
// is always an address or the connection's own; escaped text never carries markup.

#include "server/client_address.h"
#include "server/page_language.h"
#include "server/score_service.h"
#include "server/top_page.h"

#include <arpa/inet.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string proxy = "10.0.0.5";
    const std::string counted = grelk::ClientAddress(proxy, text, {proxy});
    std::array<unsigned char, 16> bytes{};
    if (counted != proxy && inet_pton(AF_INET, counted.c_str(), bytes.data()) != 1 &&
        inet_pton(AF_INET6, counted.c_str(), bytes.data()) != 1)
        std::abort();
    if (grelk::ClientAddress("192.0.2.1", text, {proxy}) != "192.0.2.1") std::abort();

    (void)grelk::NameFault(text);
    // An Accept-Language header always gives one of the page's languages.
    if (grelk::PageWordsFor(text).Title.empty()) std::abort();
    const std::string escaped = grelk::HtmlEscaped(text);
    if (escaped.find_first_of("<>\"'") != std::string::npos) std::abort();
    return 0;
}
