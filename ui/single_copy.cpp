#include "ui/single_copy.h"

#include "flow/log.h"

#include <QApplication>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>

namespace grelk {

namespace {

const QByteArray ComeForward = QByteArrayLiteral("come forward\n");
// A peer that says nothing useful is dropped after this long, so it holds nothing open.
constexpr int PeerPatienceMs = 2000;
// How long a later copy waits for the running one to take its request.
constexpr int AskPatienceMs = 1000;
// How long the desktop has to hand the focus over before the window asks for attention.
constexpr int ActivationGraceMs = 300;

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
    if (server) server->close();
    if (lock) lock->unlock();
}

bool SingleCopy::Lock() {
    return lock->tryLock(0);
}

void SingleCopy::AskRunningCopyToComeForward() const {
    if (socketPath.isEmpty()) return;
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(AskPatienceMs)) return;
    socket.write(ComeForward);
    if (socket.waitForBytesWritten(AskPatienceMs)) socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(AskPatienceMs);
}

void SingleCopy::BringForwardOnRequest(QWidget* window) {
    mainWindow = window;
    if (socketPath.isEmpty() || server || !lock->isLocked()) return;
    server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    // We hold the lock, so a socket file left there is one a crashed copy left behind.
    QLocalServer::removeServer(socketPath);
    if (!server->listen(socketPath)) {
        qCDebug(lcGame) << "cannot listen for later copies:" << server->errorString();
        return;
    }
    connect(server, &QLocalServer::newConnection, this, &SingleCopy::Serve);
}

void SingleCopy::Serve() {
    while (QLocalSocket* peer = server->nextPendingConnection()) {
        connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
        QTimer::singleShot(PeerPatienceMs, peer, [peer] { peer->abort(); });
        connect(peer, &QLocalSocket::readyRead, this, [this, peer] {
            // Only the one request is understood; anything longer or different is dropped.
            if (peer->bytesAvailable() < ComeForward.size()) return;
            const bool asked = peer->read(ComeForward.size()) == ComeForward;
            peer->abort();
            if (!asked || !mainWindow) return;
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
