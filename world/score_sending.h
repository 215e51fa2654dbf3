#pragma once

#include "world/score_sender.h"

#include <QObject>
#include <QString>

#include <memory>
#include <string>

namespace grelk {

// Sends a score on a thread of its own, so the game goes on while the network takes its time;
// the answer comes back as Finished on the thread that owns this object. One score at a time.
class ScoreSending : public QObject {
    Q_OBJECT
public:
    explicit ScoreSending(QObject* parent = nullptr);
    // A send still under way is left to end on its own; its answer goes nowhere.
    ~ScoreSending() override;
    ScoreSending(const ScoreSending&) = delete;
    ScoreSending& operator=(const ScoreSending&) = delete;
    ScoreSending(ScoreSending&&) = delete;
    ScoreSending& operator=(ScoreSending&&) = delete;

    // Returns at once; false when a score is on its way already.
    bool Send(const QString& address, std::string replayText, SendLimits limits = {});
    bool Busy() const { return busy; }

Q_SIGNALS:
    void Finished(const grelk::SentScore& result);

private:
    struct Mailbox;
    std::shared_ptr<Mailbox> mailbox;
    bool busy = false;
};

} // namespace grelk
