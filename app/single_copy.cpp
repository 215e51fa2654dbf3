#include "app/single_copy.h"

#include "common/log.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>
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

const QByteArray ComeForward = QByteArrayLiteral("come forward\n");
// A peer that says nothing useful is dropped after this long, so it holds nothing open.
constexpr int PeerPatienceMs = 2000;
// How long a later copy waits for the running one to take its request.
constexpr int AskPatienceMs = 1000;
// How long the desktop has to hand the focus over before the window asks for attention.
constexpr int ActivationGraceMs = 300;
// Later copies that may queue up at once; any more are refused until the first are heard.
constexpr int Backlog = 4;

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

// Closes the descriptor on every path out.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

// One later copy heard by the running one: read until its whole request is in, then dropped.
class Peer : public QObject {
public:
    Peer(int socket, QObject* parent, std::function<void()> comeForward)
        : QObject(parent), fd(socket), notifier(socket, QSocketNotifier::Read, this),
          onRequest(std::move(comeForward)) {
        connect(&notifier, &QSocketNotifier::activated, this, [this] { Read(); });
        QTimer::singleShot(PeerPatienceMs, this, [this] { Drop(); });
    }
    ~Peer() override {
        notifier.setEnabled(false);
        ::close(fd);
    }

private:
    void Read() {
        char bytes[64];
        const auto wanted = static_cast<std::size_t>(ComeForward.size() - received.size());
        const ssize_t got = ::recv(fd, bytes, std::min(sizeof(bytes), wanted), 0);
        if (got < 0 && (errno == EAGAIN || errno == EINTR)) return;
        if (got <= 0) return Drop();
        received.append(bytes, got);
        if (received.size() < ComeForward.size()) return;
        // Only the one request is understood; anything different is dropped unheard.
        const bool asked = received == ComeForward;
        Drop();
        if (asked) onRequest();
    }
    void Drop() {
        notifier.setEnabled(false);
        deleteLater();
    }

    int fd;
    QSocketNotifier notifier;
    QByteArray received;
    std::function<void()> onRequest;
};

} // namespace

QString UserRuntimeFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

SingleCopy::SingleCopy(const QString& runtimeFolder) {
    const QString folder = runtimeFolder.isEmpty() ? QDir::tempPath() : runtimeFolder;
    lock = std::make_unique<QLockFile>(QDir(folder).filePath(QStringLiteral("grelk.lock")));
    if (!runtimeFolder.isEmpty())
        socketPath = QDir(runtimeFolder).filePath(QStringLiteral("grelk.socket"));
}

SingleCopy::~SingleCopy() {
    Release();
}

void SingleCopy::Release() {
    if (listener >= 0) {
        delete incoming;
        incoming = nullptr;
        ::close(listener);
        listener = -1;
        QFile::remove(socketPath);
    }
    if (lock) lock->unlock();
}

bool SingleCopy::Lock() {
    return lock->tryLock(0);
}

void SingleCopy::AskRunningCopyToComeForward() const {
    sockaddr_un address;
    if (socketPath.isEmpty() || !AddressOf(socketPath, address)) return;
    const Descriptor socket{::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)};
    if (socket.fd < 0) return;
    // Every wait below, the connect included, gives up after the patience.
    const timeval patience{AskPatienceMs / 1000, (AskPatienceMs % 1000) * 1000};
    ::setsockopt(socket.fd, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof(patience));
    ::setsockopt(socket.fd, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof(patience));
    if (::connect(socket.fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0)
        return;
    if (::send(socket.fd, ComeForward.constData(), static_cast<std::size_t>(ComeForward.size()),
               MSG_NOSIGNAL) != ComeForward.size())
        return;
    // The running copy hangs up once it has the request: leaving earlier could lose it.
    char answer;
    while (::recv(socket.fd, &answer, 1, 0) > 0) {
    }
}

void SingleCopy::BringForwardOnRequest(QWidget* window) {
    mainWindow = window;
    sockaddr_un address;
    if (socketPath.isEmpty() || listener >= 0 || !lock->isLocked()) return;
    if (!AddressOf(socketPath, address)) {
        qCDebug(lcGame) << "cannot listen for later copies: the runtime folder's path is too long";
        return;
    }
    Descriptor socket{::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)};
    // We hold the lock, so a socket file left there is one a crashed copy left behind.
    ::unlink(address.sun_path);
    // Only the user may connect: the socket is made private before anyone can reach it.
    const mode_t oldMask = ::umask(0077);
    const bool bound =
        socket.fd >= 0 &&
        ::bind(socket.fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::umask(oldMask);
    if (!bound || ::listen(socket.fd, Backlog) != 0) {
        qCDebug(lcGame) << "cannot listen for later copies:" << std::strerror(errno);
        if (bound) ::unlink(address.sun_path);
        return;
    }
    listener = std::exchange(socket.fd, -1);
    incoming = new QSocketNotifier(listener, QSocketNotifier::Read, this);
    connect(incoming, &QSocketNotifier::activated, this, &SingleCopy::Serve);
}

void SingleCopy::Serve() {
    for (;;) {
        const int peer = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (peer < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            return;
        }
        // A peer of another account cannot get here through the private folder; one that
        // somehow does is turned away all the same.
        ucred credentials{};
        socklen_t length = sizeof(credentials);
        if (::getsockopt(peer, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0 ||
            credentials.uid != ::geteuid()) {
            ::close(peer);
            continue;
        }
        new Peer(peer, this, [this] {
            if (!mainWindow) return;
            qCDebug(lcGame) << "a second copy asked for the window";
            BringWindowForward(mainWindow);
        });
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
