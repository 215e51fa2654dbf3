#pragma once

#include "common/game_phase.h"
#include "world/score_sender.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace grelk {

class Game;
class MainWindow;
class ScoreSending;

// Send to the World Top Ten…: the one way a score leaves the machine, only on the player's
// click and after they have seen the name, the score and the address. A score that could not
// be sent is kept aside for the next try.
class WorldCommands : public QObject {
    Q_OBJECT
public:
    WorldCommands(MainWindow& window, Game& game);

    // Asks whether to send; replaceable for tests.
    std::function<bool(QWidget* parent, const QString& question)> Confirm;
    // Tells how it went; with `offerRetry`, returns true when the player asks to try again.
    std::function<bool(QWidget* parent, const QString& text, bool offerRetry)> Tell;
    // How long the connection and the answer may take.
    SendLimits Limits;

    void Send();
    // Where scores go now: the player's address or the one the main window's link names.
    QString Address() const;
    bool Sending() const;

Q_SIGNALS:
    // A send has ended and the player has been told.
    void Told(const grelk::SentScore& result);

private:
    void Start();
    void Arrived(const SentScore& arrived);
    void ShowResult(const SentScore& result);

    MainWindow& window;
    Game& game;
    ScoreSending* sending = nullptr;
    // What is on its way, and whether it came from the kept copy.
    std::string sent;
    bool sentFromKept = false;
    // An answer that came while the worm moved waits for the game to stop.
    std::optional<SentScore> waiting;
    GamePhase phase = GamePhase::Idle;
};

} // namespace grelk
