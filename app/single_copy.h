#pragma once

#include "app/copy_request.h"

#include "files/file_descriptor.h"

#include <QLockFile>
#include <QObject>
#include <QPointer>
#include <QString>

#include <deque>
#include <functional>
#include <memory>

class QSocketNotifier;
class QWidget;

namespace grelk {

// What taking the one-copy lock found.
enum class LockOutcome {
    Taken,   // this is the only running copy
    Running, // another copy holds the lock
    Failed,  // the lock could not be taken for another reason (see SingleCopy::Failure)
};

// One running copy of the game per user. The first copy holds a lock file and listens on a
// local socket beside it; a later copy finds the lock taken, asks the running copy to bring its
// window forward, and ends. Both live in a folder that belongs to the user alone (the runtime
// folder, else a private folder of the game's under the user's cache), so no other account can
// take the lock first or reach the socket.
class SingleCopy : public QObject {
    Q_OBJECT
public:
    // `runtimeFolder` empty: the lock goes to the user's private folder (UserPrivateFolder).
    explicit SingleCopy(const QString& runtimeFolder);
    ~SingleCopy() override;
    Q_DISABLE_COPY_MOVE(SingleCopy)

    // On Taken this copy keeps the lock until it ends, and listens for later copies at once,
    // so one started meanwhile is heard once the event loop runs.
    LockOutcome Lock();
    // Why the lock could not be taken, in words; empty when nothing failed.
    const QString& Failure() const { return failure; }
    // A later copy: asks the running copy to bring its window forward. True when the running
    // copy took the request; false, after a short wait at most, when no running copy answers.
    bool AskRunningCopyToComeForward() const;
    // A later copy: hands the running copy a level file to open in its editor, by its absolute
    // path. True when the running copy took the request.
    bool AskRunningCopyToEdit(const QString& absolutePath) const;
    // A later copy: hands the running copy a replay to watch, by its absolute path. True when
    // the running copy took the request.
    bool AskRunningCopyToWatch(const QString& absolutePath) const;
    // The running copy: from now on a later copy brings `window` forward.
    void BringForwardOnRequest(QWidget* window);
    // The running copy: a later copy's edit request calls `edit` with an absolute path, which
    // came from outside and is to be opened through the editor's own reader only.
    void EditOnRequest(std::function<void(const QString&)> edit);
    // The running copy: a later copy's watch request calls `watch` with an absolute path, which
    // came from outside and is to be read through the replay reader only.
    void WatchOnRequest(std::function<void(const QString&)> watch);
    // Stops hearing later copies, keeping the lock and the socket: the application is taken
    // down to be built again, and BringForwardOnRequest hears them again from the next one.
    void StopServing();
    // Gives up the lock and the socket, for a program that leaves without unwinding.
    void Release();

private:
    void Listen();
    void Serve();
    bool Ask(const QByteArray& request) const;
    void Handle(const QByteArray& request);
    void TakeRequests();

    QString failure;
    QString socketPath;
    std::unique_ptr<QLockFile> lock;
    // The listening socket: a plain Unix socket, as Qt's own would cost every start-up the
    // loading of its whole network library.
    FileDescriptor listener;
    QSocketNotifier* incoming = nullptr;
    QPointer<QWidget> mainWindow;
    std::function<void(const QString&)> editRequested;
    std::function<void(const QString&)> watchRequested;
    // Levels to edit and replays to watch asked for, not yet opened, oldest first; whether one
    // is being opened.
    std::deque<CopyRequest> requests;
    bool takingRequests = false;
    // The later copies being heard, oldest first.
    std::deque<QPointer<QObject>> peers;
};

// Restores `window` if minimised, raises it and activates it (or the dialog it is showing);
// where the desktop does not hand over the focus, asks for the user's attention instead.
void BringWindowForward(QWidget* window);

} // namespace grelk
