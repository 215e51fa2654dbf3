#include "app/ending_signals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace grelk {

namespace {

// SIGHUP last, so a caught SIGHUP tells an onlooker that all three are in place.
constexpr std::array<int, 3> EndingSignalNumbers = {SIGTERM, SIGINT, SIGHUP};

// The pipe's write end, for the handler; a lock-free atomic is safe to read there.
std::atomic<int> HandlerPipe{-1};

extern "C" void OnEndingSignal(int signalNumber) {
    const int savedErrno = errno;
    const auto number = static_cast<unsigned char>(signalNumber);
    // A full pipe already holds a signal waiting to be read; this one adds nothing.
    [[maybe_unused]] const ssize_t written = ::write(HandlerPipe.load(), &number, 1);
    errno = savedErrno;
}

} // namespace

EndingSignals::EndingSignals(QObject* parent) : QObject(parent) {
    static_assert(std::atomic<int>::is_always_lock_free);
    if (::pipe2(pipe.data(), O_CLOEXEC | O_NONBLOCK) != 0) return;
    HandlerPipe.store(pipe[1]);

    struct sigaction action {};
    action.sa_handler = OnEndingSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : EndingSignalNumbers)
        sigaction(number, &action, nullptr);
    installed = true;
    if (QCoreApplication::instance() != nullptr) Listen();
}

EndingSignals::~EndingSignals() {
    if (installed) {
        struct sigaction action {};
        action.sa_handler = SIG_DFL;
        sigemptyset(&action.sa_mask);
        for (const int number : EndingSignalNumbers)
            sigaction(number, &action, nullptr);
    }
    notifier.reset();
    HandlerPipe.store(-1);
    for (const int end : pipe)
        if (end != -1) ::close(end);
}

void EndingSignals::Listen() {
    if (!installed) return;
    notifier = std::make_unique<QSocketNotifier>(pipe[0], QSocketNotifier::Read);
    connect(notifier.get(), &QSocketNotifier::activated, this, &EndingSignals::OnReadable);
}

void EndingSignals::StopListening() {
    notifier.reset();
}

void EndingSignals::OnReadable() {
    unsigned char numbers[16];
    const ssize_t count = ::read(pipe[0], numbers, sizeof numbers);
    // Several signals in a row end the program once.
    if (count > 0) Q_EMIT Received(numbers[0]);
}

} // namespace grelk
