#pragma once

#include <QObject>

#include <array>
#include <memory>

class QSocketNotifier;

namespace grelk {

// SIGTERM, SIGHUP and SIGINT (logout, kill, Ctrl+C) as a Qt signal on the event loop, so the
// program can end in order rather than at once. The handler itself only writes the signal's
// number to a pipe, the one thing it may safely do; the rest runs on the event loop. One object
// at a time; while it lives, these signals no longer end the program by themselves.
class EndingSignals final : public QObject {
    Q_OBJECT
public:
    explicit EndingSignals(QObject* parent = nullptr);
    ~EndingSignals() override;
    EndingSignals(const EndingSignals&) = delete;
    EndingSignals& operator=(const EndingSignals&) = delete;

    // Whether the handlers are in place; without a pipe the signals keep their usual effect.
    bool Installed() const { return installed; }

Q_SIGNALS:
    void Received(int signalNumber);

private:
    void OnReadable();

    std::array<int, 2> pipe{-1, -1};
    std::unique_ptr<QSocketNotifier> notifier;
    bool installed = false;
};

} // namespace grelk
