/*
 * Posts a replay's text to the world top-ten server and turns every ending into a SendOutcome with
 * a translated message for the player. SendScore checks that the address is http or https, then
 * resolves the host with a time limit on a detached thread. It then posts through httplib with
 * timeouts, no redirects and a capped answer, and maps transport errors and HTTP statuses to
 * outcomes. ServerWords cleans the server's own message, and grelk_send_score exposes SendScore
 * with C linkage so it can be looked up by name.
 */
#include "world/score_sender.h"

#include "common/version.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <httplib.h>

#include <cstddef>
#include <cstdint>
#include <future>
#include <memory>
#include <netdb.h>
#include <sys/socket.h>
#include <thread>

namespace grelk {

namespace {

// TooSlow means the lookup thread had not answered within the limit; whatever it finds later is
// discarded.
enum class Lookup { Found, NotFound, TooSlow };

// Whether the host's name resolves (a literal address always does), within `limit`: the system's
// lookup has no timeout of its own, so it runs on a thread that is left to end by itself.
Lookup Resolve(const QString& host, std::chrono::milliseconds limit) {
    // Shared ownership keeps the promise alive for the detached thread after Resolve has returned
    // on a timeout; a promise owned by this frame would be gone by the time set_value runs.
    auto answer = std::make_shared<std::promise<bool>>();
    std::future<bool> resolved = answer->get_future();
    std::thread([name = host.toStdString(), answer] {
        addrinfo hints{};
        hints.ai_family = AF_UNSPEC;
        hints.ai_socktype = SOCK_STREAM;
        addrinfo* found = nullptr;
        // No service is given: only whether the name yields stream addresses matters, so the list
        // is freed at once.
        const int failure = getaddrinfo(name.c_str(), nullptr, &hints, &found);
        if (found) freeaddrinfo(found);
        answer->set_value(failure == 0);
    }).detach();
    if (resolved.wait_for(limit) != std::future_status::ready) return Lookup::TooSlow;
    return resolved.get() ? Lookup::Found : Lookup::NotFound;
}

// The server's words from its JSON answer, as plain text of a sensible length: they come from
// outside and are shown to the player.
QString ServerWords(const std::string& body) {
    // A body that is not a JSON object parses to an empty object, which leaves the words empty.
    // "error" is preferred, and "message" is read only when it is absent or empty.
    const QJsonObject answer = QJsonDocument::fromJson(QByteArray::fromStdString(body)).object();
    QString words = answer.value(QStringLiteral("error")).toString();
    if (words.isEmpty()) words = answer.value(QStringLiteral("message")).toString();
    constexpr qsizetype MaxWords = 300;
    // Truncating first bounds the loop below at 300 characters.
    words.truncate(MaxWords);
    // Control characters such as newlines and tabs become spaces, so the text shows as one line;
    // trimmed then drops any spaces left at either end.
    for (QChar& c : words)
        if (c.category() == QChar::Other_Control) c = QLatin1Char(' ');
    return words.trimmed();
}

void SetTimeout(httplib::Client& client, std::chrono::milliseconds connect,
                std::chrono::milliseconds read) {
    // Milliseconds are split into seconds and microseconds; for example, 2500 ms becomes 2 s and
    // 500 × 1000 = 500000 µs. The write timeout reuses the read limit.
    const auto seconds = [](std::chrono::milliseconds span) {
        return static_cast<time_t>(span.count() / 1000);
    };
    const auto micros = [](std::chrono::milliseconds span) {
        return static_cast<time_t>(span.count() % 1000 * 1000);
    };
    client.set_connection_timeout(seconds(connect), micros(connect));
    client.set_read_timeout(seconds(read), micros(read));
    client.set_write_timeout(seconds(read), micros(read));
}

} // namespace

SentScore SendScore(const QString& address, const std::string& replayText,
                    const SendLimits& limits) {
    const QUrl url(address);
    const QString host = url.host();
    const bool secure = url.scheme() == QLatin1String("https");
    if (!url.isValid() || host.isEmpty() || (!secure && url.scheme() != QLatin1String("http")))
        return {SendOutcome::Failed,
                QCoreApplication::translate("ScoreSender",
                                            "%1 is not a web address the game can send to.")
                    .arg(address),
                {}};
    // The lookup is bounded by the connect limit, so a network that is off shows up as TimedOut
    // rather than hanging.
    const Lookup lookup = Resolve(host, limits.Connect);
    if (lookup == Lookup::TooSlow)
        return {SendOutcome::TimedOut,
                QCoreApplication::translate("ScoreSender",
                                            "The name %1 could not be looked up in time: the "
                                            "network may be off.")
                    .arg(host),
                {}};
    if (lookup == Lookup::NotFound)
        return {SendOutcome::NotFound,
                QCoreApplication::translate(
                    "ScoreSender",
                    "The server %1 cannot be found: its name does not resolve. Check the world top "
                    "ten's address in the Preferences, and the network.")
                    .arg(host),
                {}};
    // When the address names no port, the scheme's default is used.
    const int port = url.port(secure ? 443 : 80);
    const QString bracketed =
        host.contains(QLatin1Char(':')) ? QStringLiteral("[%1]").arg(host) : host;
    const QString origin = QStringLiteral("%1://%2:%3").arg(url.scheme(), bracketed).arg(port);
    httplib::Client client(origin.toStdString());
    SetTimeout(client, limits.Connect, limits.Read);
    // A score goes where the player said, nowhere else.
    client.set_follow_location(false);
    const httplib::Headers headers{
        {"User-Agent", std::string("Grelk/") + std::string(GameVersion)}};
    const std::string path = url.path(QUrl::FullyEncoded).isEmpty()
                                 ? std::string("/")
                                 : url.path(QUrl::FullyEncoded).toStdString();
    // The start time lets a read failure be told apart as a timeout or as a broken connection.
    const auto started = std::chrono::steady_clock::now();
    httplib::Request request;
    request.method = "POST";
    request.path = path;
    request.headers = headers;
    request.headers.emplace("Content-Type", "application/x-grelk-replay");
    request.body = replayText;
    // Whatever a server sends back, the game keeps no more of it than an answer needs.
    std::string body;
    bool tooLong = false;
    // Returning false aborts the transfer. For example, with the 64 KiB limit, 60000 bytes held
    // and an 8000-byte chunk arriving, the total 68000 exceeds 65536, so reading stops and the
    // body never grows past the limit.
    request.content_receiver = [&](const char* data, std::size_t length, std::uint64_t,
                                   std::uint64_t) {
        if (body.size() + length > limits.AnswerBytes) {
            tooLong = true;
            return false;
        }
        body.append(data, length);
        return true;
    };
    const httplib::Result answer = client.send(request);
    // This is checked before the result because the abort above also makes send report an error,
    // and the real cause is the length.
    if (tooLong)
        return {SendOutcome::Failed,
                QCoreApplication::translate(
                    "ScoreSender", "The server at %1 gave an answer far too long for a reply.")
                    .arg(origin),
                {}};
    if (!answer) {
        // For example, with a 10 s read limit, a read error after 10 s counts as TimedOut, while
        // one after 2 s means the server broke off.
        const auto waited = std::chrono::steady_clock::now() - started;
        switch (answer.error()) {
        case httplib::Error::ConnectionTimeout:
            return {SendOutcome::TimedOut,
                    QCoreApplication::translate(
                        "ScoreSender", "The server %1 did not take the connection in time.")
                        .arg(host),
                    {}};
        case httplib::Error::Read:
        case httplib::Error::Write:
            // A read that gives up at the limit is a server that never answered.
            if (waited >= limits.Read)
                return {SendOutcome::TimedOut,
                        QCoreApplication::translate("ScoreSender",
                                                    "The server %1 did not answer in time.")
                            .arg(host),
                        {}};
            return {SendOutcome::Failed,
                    QCoreApplication::translate(
                        "ScoreSender", "The server %1 broke off the connection before it answered.")
                        .arg(host),
                    {}};
        case httplib::Error::Connection:
            return {SendOutcome::NotReached,
                    QCoreApplication::translate(
                        "ScoreSender",
                        "Nothing answers at %1: the server may be down, or the network off.")
                        .arg(origin),
                    {}};
        case httplib::Error::SSLConnection:
        case httplib::Error::SSLLoadingCerts:
        case httplib::Error::SSLServerVerification:
            return {SendOutcome::Failed,
                    QCoreApplication::translate(
                        "ScoreSender",
                        "The secure connection to %1 could not be made: its certificate does not "
                        "check out.")
                        .arg(host),
                    {}};
        default:
            return {SendOutcome::Failed,
                    QCoreApplication::translate("ScoreSender", "The score could not be sent to %1.")
                        .arg(host),
                    {}};
        }
    }
    // The words are used only by the non-success branches below.
    const QString words = ServerWords(body);
    // 201 means a newly stored score and 200 means the game was already there. The page link keeps
    // the rest of the address but replaces its path with /top10.
    if (answer->status == 200 || answer->status == 201) {
        QUrl page(url);
        page.setPath(QStringLiteral("/top10"));
        return {
            SendOutcome::Kept,
            answer->status == 201
                ? QCoreApplication::translate("ScoreSender", "The world top ten has the score now.")
                : QCoreApplication::translate("ScoreSender",
                                              "The world top ten had this game already."),
            page.toString()};
    }
    // Without readable words from the server, the HTTP status is shown instead.
    if (words.isEmpty())
        return {SendOutcome::Failed,
                QCoreApplication::translate(
                    "ScoreSender",
                    "The server at %1 gave an answer the game does not understand (HTTP status "
                    "%2).")
                    .arg(origin)
                    .arg(answer->status),
                {}};
    // Too many scores from here, or the list's database away: worth another try later.
    const bool later = answer->status == 429 || answer->status >= 500;
    // Statuses 429 and 5xx become NotNow; any other status that comes with words, such as 400,
    // becomes Refused.
    return {
        later ? SendOutcome::NotNow : SendOutcome::Refused,
        QCoreApplication::translate("ScoreSender", "The world top ten did not take the score: %1")
            .arg(words),
        {}};
}

// Every pointer must be valid, and the result is overwritten. The signature matches
// SendScoreEntry, and the exported name matches SendScoreEntryName.
extern "C" __attribute__((visibility("default"))) void
grelk_send_score(const QString* address, const std::string* replayText, const SendLimits* limits,
                 SentScore* result) {
    *result = SendScore(*address, *replayText, *limits);
}

} // namespace grelk
