#include "app/single_copy.h"

#include "app/copy_request.h"
#include "files/safe_file.h"

#include "common/log.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <utility>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

namespace grelk {

namespace {

// A peer that says nothing useful is dropped after this long, so it holds nothing open.
constexpr int PeerPatienceMs = 1000;
// How long a later copy waits for the running one to take its request: a copy still building
// its window hears it once its event loop runs.
constexpr int AskPatienceMs = 5000;
// Peers heard at once; a crowd of silent ones beyond this drops the oldest, so they cannot use
// up the game's file descriptors.
constexpr std::size_t MaxPeers = 8;
// When accepting fails (no descriptor left, say), the pending peer stays and the socket reads
// ready for ever: listening pauses this long instead of spinning.
constexpr int AcceptPauseMs = 250;
// How long the desktop has to hand the focus over before the window asks for attention.
constexpr int ActivationGraceMs = 300;
// Later copies that may queue up at once; any more are refused until the first are heard.
constexpr int Backlog = 4;
// Levels asked for that wait to be opened; any more are dropped until these are.
constexpr std::size_t MaxQueuedEdits = 8;

// The socket's address, or false when the path is too long for one.
bool AddressOf(const QString& path, sockaddr_un& address) {
    const QByteArray bytes = QFile::encodeName(path);
    address = {};
    address.sun_family = AF_UNIX;
    if (bytes.isEmpty() || static_cast<std::size_t>(bytes.size()) >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return true;
}

// One later copy heard by the running one: read until its request line is in, then dropped.
// What it sends is not trusted: a line longer than any request is dropped unheard.
class Peer : public QObject {
public:
    Peer(int socket, QObject* parent, std::function<void(const QByteArray&)> request)
        : QObject(parent), fd(socket), notifier(socket, QSocketNotifier::Read, this),
          onRequest(std::move(request)) {
        connect(&notifier, &QSocketNotifier::activated, this, [this] { Read(); });
        QTimer::singleShot(PeerPatienceMs, this, [this] { Drop(); });
    }
    ~Peer() override { notifier.setEnabled(false); }
    Q_DISABLE_COPY_MOVE(Peer)

private:
    void Read() {
        char bytes[512];
        const auto room = static_cast<std::size_t>(MaxCopyRequestBytes - received.size());
        const ssize_t got = ::recv(fd.Get(), bytes, std::min(sizeof(bytes), room), 0);
        if (got < 0 && (errno == EAGAIN || errno == EINTR)) return;
        if (got <= 0) return Drop();
        received.append(bytes, got);
        // A peer that is not saying one of the requests is not heard any further.
        if (!MayBeCopyRequest(received)) return Drop();
        const qsizetype end = received.indexOf('\n');
        if (end < 0) {
            if (received.size() >= MaxCopyRequestBytes) Drop();
            return;
        }
        const QByteArray line = received.left(end + 1);
        // Answered at once, by hanging up: what the request asks may wait for a dialog, and the
        // later copy must not take that for a copy that does not answer.
        notifier.setEnabled(false);
        fd.Reset();
        Drop();
        onRequest(line);
    }
    void Drop() {
        notifier.setEnabled(false);
        deleteLater();
    }

    FileDescriptor fd;
    QSocketNotifier notifier;
    QByteArray received;
    std::function<void(const QByteArray&)> onRequest;
};

} // namespace

SingleCopy::SingleCopy(const QString& runtimeFolder) {
    QString folder = runtimeFolder;
    if (folder.isEmpty()) folder = UserPrivateFolder(&failure);
    if (folder.isEmpty()) return;
    lock = std::make_unique<QLockFile>(QDir(folder).filePath(QStringLiteral("grelk.lock")));
    socketPath = QDir(folder).filePath(QStringLiteral("grelk.socket"));
}

SingleCopy::~SingleCopy() {
    Release();
}

void SingleCopy::Release() {
    if (listener.Valid()) {
        delete incoming;
        incoming = nullptr;
        listener.Reset();
        QFile::remove(socketPath);
    }
    peers.clear();
    if (lock) lock->unlock();
}

void SingleCopy::StopServing() {
    delete incoming;
    incoming = nullptr;
    for (const QPointer<QObject>& peer : peers)
        delete peer.data();
    peers.clear();
    mainWindow = nullptr;
}

LockOutcome SingleCopy::Lock() {
    if (!lock) return LockOutcome::Failed;
    // QLockFile reads what it finds there: a named pipe would hold the start for ever, and a
    // folder is no copy's lock.
    if (const QString fault = LockFileFault(PathOf(lock->fileName())); !fault.isEmpty()) {
        failure = fault;
        return LockOutcome::Failed;
    }
    if (lock->tryLock(0)) {
        Listen();
        return LockOutcome::Taken;
    }
    if (lock->error() == QLockFile::LockFailedError) {
        // A running copy writes its process number there; anything else is no copy's lock.
        qint64 process = 0;
        QString host;
        QString application;
        if (lock->getLockInfo(&process, &host, &application)) return LockOutcome::Running;
        failure = lock->fileName() + QStringLiteral(" is not a lock a copy of the game made");
        return LockOutcome::Failed;
    }
    // Qt names no cause; making a file there ourselves finds the system's own words for it.
    const QString words = WhyNoFileCanBeMade(PathOf(lock->fileName() + QStringLiteral(".probe")));
    failure = lock->fileName() + QStringLiteral(" could not be made (") +
              (words.isEmpty() ? QStringLiteral("its folder may be full") : words) +
              QLatin1Char(')');
    return LockOutcome::Failed;
}

bool SingleCopy::AskRunningCopyToComeForward() const {
    return Ask(ComeForwardLine());
}

bool SingleCopy::AskRunningCopyToEdit(const QString& absolutePath) const {
    const QByteArray request = EditLine(absolutePath);
    return !request.isEmpty() && Ask(request);
}

bool SingleCopy::AskRunningCopyToWatch(const QString& absolutePath) const {
    const QByteArray request = WatchLine(absolutePath);
    return !request.isEmpty() && Ask(request);
}

bool SingleCopy::Ask(const QByteArray& request) const {
    sockaddr_un address;
    if (socketPath.isEmpty() || !AddressOf(socketPath, address)) return false;
    const FileDescriptor socket{::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)};
    if (!socket.Valid()) return false;
    // Every wait below, the connect included, gives up after the patience.
    const timeval patience{AskPatienceMs / 1000, (AskPatienceMs % 1000) * 1000};
    ::setsockopt(socket.Get(), SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof(patience));
    ::setsockopt(socket.Get(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof(patience));
    if (::connect(socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0)
        return false;
    if (::send(socket.Get(), request.constData(), static_cast<std::size_t>(request.size()),
               MSG_NOSIGNAL) != request.size())
        return false;
    // The running copy hangs up once it has the request: leaving earlier could lose it. One
    // that never hangs up (stuck, or not the game) is no running copy to rely on.
    char answer;
    for (;;) {
        const ssize_t got = ::recv(socket.Get(), &answer, 1, 0);
        if (got == 0) return true;
        if (got < 0 && errno != EINTR) return false;
    }
}

void SingleCopy::EditOnRequest(std::function<void(const QString&)> edit) {
    editRequested = std::move(edit);
}

void SingleCopy::WatchOnRequest(std::function<void(const QString&)> watch) {
    watchRequested = std::move(watch);
}

void SingleCopy::Handle(const QByteArray& line) {
    const CopyRequest request = ReadCopyRequest(line);
    switch (request.What) {
    case CopyRequest::Kind::ComeForward:
        if (!mainWindow) return;
        qCDebug(lcGame) << "a second copy asked for the window";
        BringWindowForward(mainWindow);
        return;
    case CopyRequest::Kind::Edit:
    case CopyRequest::Kind::Watch:
        qCDebug(lcGame) << "a second copy asked to"
                        << (request.What == CopyRequest::Kind::Edit ? "edit" : "watch")
                        << request.Path;
        if (!(request.What == CopyRequest::Kind::Edit ? editRequested : watchRequested)) return;
        // Queued, and taken one at a time from the event loop: a request that waits on a dialog
        // (a warning, a question about unsaved work) holds the next ones back, rather than
        // stacking a dialog for each. A crowd of them is cut short.
        if (std::none_of(requests.begin(), requests.end(),
                         [&request](const CopyRequest& queued) {
                             return queued.What == request.What && queued.Path == request.Path;
                         }) &&
            requests.size() < MaxQueuedEdits)
            requests.push_back(request);
        QTimer::singleShot(0, this, &SingleCopy::TakeRequests);
        return;
    case CopyRequest::Kind::None:
        qCDebug(lcGame) << "a second copy's request was not understood";
        return;
    }
}

void SingleCopy::TakeRequests() {
    if (takingRequests) return;
    takingRequests = true;
    while (!requests.empty()) {
        const CopyRequest request = requests.front();
        requests.pop_front();
        const auto& take = request.What == CopyRequest::Kind::Edit ? editRequested : watchRequested;
        if (take) take(request.Path);
    }
    takingRequests = false;
}

void SingleCopy::BringForwardOnRequest(QWidget* window) {
    mainWindow = window;
    if (!listener.Valid() || incoming) return;
    incoming = new QSocketNotifier(listener.Get(), QSocketNotifier::Read, this);
    connect(incoming, &QSocketNotifier::activated, this, &SingleCopy::Serve);
}

void SingleCopy::Listen() {
    sockaddr_un address;
    if (socketPath.isEmpty() || listener.Valid() || !lock->isLocked()) return;
    if (!AddressOf(socketPath, address)) {
        qCDebug(lcGame) << "cannot listen for later copies: the runtime folder's path is too long";
        return;
    }
    FileDescriptor socket{::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)};
    // We hold the lock, so a socket file left there is one a crashed copy left behind.
    ::unlink(address.sun_path);
    // Only the user may connect: the socket is made private before anyone can reach it.
    const mode_t oldMask = ::umask(0077);
    const bool bound =
        socket.Valid() &&
        ::bind(socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::umask(oldMask);
    if (!bound || ::listen(socket.Get(), Backlog) != 0) {
        qCDebug(lcGame) << "cannot listen for later copies:" << std::strerror(errno);
        if (bound) ::unlink(address.sun_path);
        return;
    }
    listener = std::move(socket);
}

void SingleCopy::Serve() {
    for (;;) {
        FileDescriptor peer{
            ::accept4(listener.Get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK)};
        if (!peer.Valid()) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK) {
                qCDebug(lcGame) << "later copies unheard for a moment:" << std::strerror(errno);
                incoming->setEnabled(false);
                QTimer::singleShot(AcceptPauseMs, this, [this] {
                    if (incoming) incoming->setEnabled(true);
                });
            }
            return;
        }
        // A peer of another account cannot get here through the private folder; one that
        // somehow does is turned away all the same.
        ucred credentials{};
        socklen_t length = sizeof(credentials);
        if (::getsockopt(peer.Get(), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0 ||
            credentials.uid != ::geteuid())
            continue;
        std::erase_if(peers, [](const QPointer<QObject>& heard) { return heard.isNull(); });
        if (peers.size() >= MaxPeers) {
            delete peers.front();
            peers.pop_front();
        }
        peers.emplace_back(
            new Peer(peer.Release(), this, [this](const QByteArray& request) { Handle(request); }));
    }
}

void BringWindowForward(QWidget* window) {
    if (window->isMinimized())
        window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->show();
    window->raise();
    window->activateWindow();
    // A modal dialog in front (the name entry, say) keeps the focus it had.
    QWidget* front = QApplication::activeModalWidget();
    if (front && front != window) {
        front->raise();
        front->activateWindow();
    } else {
        front = window;
    }
    QPointer<QWidget> target = front;
    QTimer::singleShot(ActivationGraceMs, window, [target] {
        if (target && !target->isActiveWindow()) QApplication::alert(target);
    });
}

} // namespace grelk
