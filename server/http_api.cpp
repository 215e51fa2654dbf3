/*
 * Binds the score service to HTTP routes and shapes their answers. Answer writes each status and
 * text as a compact JSON object. The routes that read the database turn DatabaseUnavailable into a
 * 503 with Retry-After through Unavailable. Deleting needs a Bearer token checked by TokenMatches.
 * A request logger is installed last, and only when the settings ask for one.
 */
#include "server/http_api.h"

#include "server/client_address.h"
#include "server/top_page.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <httplib.h>

#include <cstdio>

namespace grelk {

namespace {

constexpr const char* JsonType = "application/json";

std::string Json(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

void Answer(httplib::Response& response, int status, const std::string& message,
            const std::string& id = {}) {
    // The key follows the status: 200 gives {"message":…}, while 404 gives {"error":"No such
    // replay."}.
    QJsonObject object{
        {QString::fromLatin1(status < 300 ? "message" : "error"), QString::fromStdString(message)}};
    if (!id.empty()) object.insert(QStringLiteral("id"), QString::fromStdString(id));
    response.status = status;
    response.set_content(Json(object), JsonType);
}

void Unavailable(httplib::Response& response) {
    Answer(response, 503, "The world list cannot be reached just now; try again later.");
    response.set_header("Retry-After", "10");
}

} // namespace

bool TokenMatches(const std::string& presented, const std::string& expected) {
    // An empty expected token never matches, so an empty presented one cannot pass.
    if (expected.empty()) return false;
    // A length mismatch sets the result up front: "abc" against "abcd" differs only by length, and
    // "abcde" differs past the end of the loop.
    unsigned char difference = presented.size() == expected.size() ? 0 : 1;
    // Runs over the expected token whatever was presented, so the time tells nothing of it.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Characters past the end of the presented token compare as '\0'.
        const char given = i < presented.size() ? presented[i] : '\0';
        difference |= static_cast<unsigned char>(given ^ expected[i]);
    }
    return difference == 0;
}

void InstallRoutes(httplib::Server& server, ScoreService& service, const ApiSettings& settings) {
    // The library refuses larger bodies before any route runs.
    server.set_payload_max_length(MaxRequestBytes);
    // Answers are small and whole: waiting to fill a packet would only add delayed-ACK stalls.
    server.set_tcp_nodelay(true);

    // The handlers capture service and settings by reference, so both must outlive the server.
    server.Post("/api/scores", [&service, &settings](const httplib::Request& request,
                                                     httplib::Response& response) {
        const std::string address =
            ClientAddress(request.remote_addr, request.get_header_value("X-Forwarded-For"),
                          settings.TrustedProxies);
        const SubmitResult result = service.Submit(request.body, address);
        Answer(response, result.Status, result.Message, result.Id);
        // The wait for 429 is longer than the 10 seconds Unavailable gives for 503.
        if (result.Status == 429) response.set_header("Retry-After", "60");
        if (result.Status == 503) response.set_header("Retry-After", "10");
    });

    server.Get("/api/top10", [&service](const httplib::Request&, httplib::Response& response) {
        try {
            response.set_content(TopJson(service.TopTen()), JsonType);
        } catch (const DatabaseUnavailable&) {
            Unavailable(response);
        }
    });

    server.Get("/top10", [&service](const httplib::Request& request, httplib::Response& response) {
        try {
            // In the visitor's language where the game has one; caches keep one per language.
            const PageWords& words = PageWordsFor(request.get_header_value("Accept-Language"));
            response.set_content(TopPage(service.TopTen(), words), "text/html; charset=utf-8");
            response.set_header("Content-Language", std::string(words.Code));
            response.set_header("Vary", "Accept-Language");
            response.set_header("Content-Security-Policy",
                                "default-src 'none'; style-src 'unsafe-inline'");
        } catch (const DatabaseUnavailable&) {
            Unavailable(response);
        }
    });

    // The pattern takes one path segment as the id, which becomes matches[1].
    server.Get(R"(/api/replays/([^/]+))",
               [&service](const httplib::Request& request, httplib::Response& response) {
                   try {
                       const std::optional<std::string> text = service.ReplayOf(request.matches[1]);
                       if (!text) return Answer(response, 404, "No such replay.");
                       response.set_content(*text, "application/x-grelk-replay");
                       response.set_header("Content-Disposition", "attachment; filename=\"" +
                                                                      request.matches[1].str() +
                                                                      ".grelk-replay\"");
                   } catch (const DatabaseUnavailable&) {
                       Unavailable(response);
                   }
               });

    server.Delete(R"(/api/scores/([^/]+))", [&service, &settings](const httplib::Request& request,
                                                                  httplib::Response& response) {
        // A server without a token answers 403 before looking at any Authorization header.
        if (settings.AdminToken.empty())
            return Answer(response, 403, "Deleting scores is switched off on this server.");
        const std::string authorization = request.get_header_value("Authorization");
        const std::string prefix = "Bearer ";
        // The "Bearer " prefix is matched case-sensitively, and the token is compared without
        // trimming.
        if (!authorization.starts_with(prefix) ||
            !TokenMatches(authorization.substr(prefix.size()), settings.AdminToken))
            return Answer(response, 401, "The admin token is missing or wrong.");
        try {
            if (!service.Remove(request.matches[1])) return Answer(response, 404, "No such score.");
            Answer(response, 200, "The score is removed.");
        } catch (const DatabaseUnavailable&) {
            Unavailable(response);
        }
    });

    server.Get("/healthz", [&service](const httplib::Request&, httplib::Response& response) {
        // The status stays at its default of 200 when the database answers.
        if (service.Healthy()) return response.set_content("ok\n", "text/plain");
        response.status = 503;
        response.set_content("the database cannot be reached\n", "text/plain");
    });

    // What went on, never what was sent: no bodies, no tokens.
    if (!settings.Log) return;
    server.set_logger([](const httplib::Request& request, const httplib::Response& response) {
        // Only the first 200 bytes of the path are logged.
        std::string path = request.path.substr(0, 200);
        // A path is the client's to write: no line of the log may come from it.
        for (char& c : path)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
        std::fprintf(stderr, "grelk-server: %s %s %s %d\n", request.remote_addr.c_str(),
                     request.method.c_str(), path.c_str(), response.status);
    });
}

} // namespace grelk
