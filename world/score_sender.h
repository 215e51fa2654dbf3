#pragma once

#include <QMetaType>
#include <QString>

#include <chrono>
#include <cstddef>
#include <string>

namespace grelk {

// How a score's sending ended.
enum class SendOutcome {
    // The world list holds the score now (or held this very game already).
    Kept,
    // The server read the replay and said no, in its own words: sending it again will not help.
    Refused,
    // The server is there but cannot take a score now (too many from this address, its
    // database away), in its own words.
    NotNow,
    // The server's name does not resolve: no such server, or no network to ask.
    NotFound,
    // Nothing answered at the address: the server is down, or the network is off.
    NotReached,
    // The server took longer than the limit to connect or to answer.
    TimedOut,
    // Anything else: a broken answer, a certificate that does not check out.
    Failed,
};

struct SentScore {
    SendOutcome Outcome = SendOutcome::Failed;
    // What the player is told, in their language, the server's own words among them.
    QString Words;
    // The world list's page on that server, for a score it keeps.
    QString Page;
};

struct SendLimits {
    std::chrono::milliseconds Connect{10'000};
    std::chrono::milliseconds Read{10'000};
    // The server's answer is a line of JSON; a longer one is not read to its end.
    std::size_t AnswerBytes = std::size_t{64} << 10;
};

// Sends a replay's text to the world list's API at `address` (http or https) and waits for
// the answer, within `limits` (the name's lookup too). Blocks: it runs on a worker thread, never on
// the window's.
SentScore SendScore(const QString& address, const std::string& replayText,
                    const SendLimits& limits = {});

// The client module's one entry, SendScore with C linkage for loading by name.
using SendScoreEntry = void(const QString* address, const std::string* replayText,
                            const SendLimits* limits, SentScore* result);
inline constexpr const char* SendScoreEntryName = "grelk_send_score";

} // namespace grelk

Q_DECLARE_METATYPE(grelk::SentScore)
