#pragma once

#include <QObject>

#include <array>
#include <memory>

class QSocketNotifier;

namespace grelk {

// SIGTERM, SIGHUP and SIGINT (logout, kill, Ctrl+C) as a Qt signal on the event loop, so the
// program can end in order rather than at once. The handler itself only writes the signal's
// number to a pipe, the one thing it may safely do; the rest runs on the event loop. One object
// at a time; while it lives, these signals no longer end the program by themselves. It outlives
// the application objects of a run (a zoom builds one anew): a signal that comes while none
// listens waits in the pipe for the next.
class EndingSignals final : public QObject {
    Q_OBJECT
public:
    explicit EndingSignals(QObject* parent = nullptr);
    ~EndingSignals() override;
    EndingSignals(const EndingSignals&) = delete;
    EndingSignals& operator=(const EndingSignals&) = delete;

    // Whether the handlers are in place; without a pipe the signals keep their usual effect.
    bool Installed() const { return installed; }
    // Hears the signals on the running application's event loop (done at construction when
    // there is one already).
    void Listen();
    // Stops hearing them before the application goes; they wait for the next Listen.
    void StopListening();

Q_SIGNALS:
    void Received(int signalNumber);

private:
    void OnReadable();

    std::array<int, 2> pipe{-1, -1};
    std::unique_ptr<QSocketNotifier> notifier;
    bool installed = false;
};

} // namespace grelk
