#include "world/score_sending.h"

#include "world/sender_module.h"

#include <mutex>
#include <thread>
#include <utility>

namespace grelk {

// What the worker and the object share: the worker posts its answer only while the object
// lives, so neither waits for the other.
struct ScoreSending::Mailbox {
    std::mutex Guard;
    ScoreSending* Receiver = nullptr;
};

ScoreSending::ScoreSending(QObject* parent)
    : QObject(parent), mailbox(std::make_shared<Mailbox>()) {
    mailbox->Receiver = this;
}

ScoreSending::~ScoreSending() {
    const std::lock_guard lock(mailbox->Guard);
    mailbox->Receiver = nullptr;
}

bool ScoreSending::Send(const QString& address, std::string replayText, SendLimits limits) {
    if (busy) return false;
    busy = true;
    // Detached: a server that never answers must not hold up the window's closing.
    std::thread([box = mailbox, modules = SenderModuleFiles(), address,
                 text = std::move(replayText), limits] {
        SentScore result = SendScoreThroughModule(modules, address, text, limits);
        const std::lock_guard lock(box->Guard);
        if (box->Receiver == nullptr) return;
        ScoreSending* receiver = box->Receiver;
        // Queued to the receiver's thread; Qt drops it if the receiver goes first.
        QMetaObject::invokeMethod(
            receiver,
            [receiver, answer = std::move(result)] {
                receiver->busy = false;
                Q_EMIT receiver->Finished(answer);
            },
            Qt::QueuedConnection);
    }).detach();
    return true;
}

} // namespace grelk
