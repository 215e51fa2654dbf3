#pragma once

#include <QLockFile>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QSocketNotifier;
class QWidget;

namespace grelk {

// One running copy of the game per user. The first copy holds a lock file and listens on a
// local socket beside it; a later copy finds the lock taken, asks the running copy to bring its
// window forward, and ends. Both live in the user's runtime folder, which no one else may
// enter, so only the user's own programs can reach the socket.
class SingleCopy : public QObject {
    Q_OBJECT
public:
    // `runtimeFolder` empty: the lock goes to the shared temporary folder, and no socket is
    // opened there, so a later copy simply ends.
    explicit SingleCopy(const QString& runtimeFolder);
    ~SingleCopy() override;

    // True when this is the only running copy; it then keeps the lock until it ends.
    bool Lock();
    // A later copy: asks the running copy to bring its window forward. Returns at once, silently,
    // when no running copy answers.
    void AskRunningCopyToComeForward() const;
    // The running copy: from now on a later copy brings `window` forward.
    void BringForwardOnRequest(QWidget* window);
    // Gives up the lock and the socket, for a program that leaves without unwinding.
    void Release();

private:
    void Serve();

    QString socketPath;
    std::unique_ptr<QLockFile> lock;
    // The listening socket: a plain Unix socket, as Qt's own would cost every start-up the
    // loading of its whole network library.
    int listener = -1;
    QSocketNotifier* incoming = nullptr;
    QPointer<QWidget> mainWindow;
};

// Restores `window` if minimised, raises it and activates it (or the dialog it is showing);
// where the desktop does not hand over the focus, asks for the user's attention instead.
void BringWindowForward(QWidget* window);

// The user's private runtime folder, or empty when there is none.
QString UserRuntimeFolder();

} // namespace grelk
