#include "common/log.h"
#include "flow/game.h"

namespace grelk {

namespace {

// The heading a cursor key asks for; None for Space and the other keys.
Heading Wanted(KeyCommand key) {
    switch (key) {
    case KeyCommand::Up:
        return Heading::Up;
    case KeyCommand::Down:
        return Heading::Down;
    case KeyCommand::Left:
        return Heading::Left;
    case KeyCommand::Right:
        return Heading::Right;
    case KeyCommand::Space:
    case KeyCommand::Other:
        break;
    }
    return Heading::None;
}

GameCommand Recorded(KeyCommand key) {
    switch (key) {
    case KeyCommand::Up:
        return GameCommand::KeyUp;
    case KeyCommand::Down:
        return GameCommand::KeyDown;
    case KeyCommand::Left:
        return GameCommand::KeyLeft;
    case KeyCommand::Right:
        return GameCommand::KeyRight;
    case KeyCommand::Space:
        return GameCommand::KeySpace;
    case KeyCommand::Other:
        break;
    }
    return GameCommand::KeyOther;
}

} // namespace

void Game::KeyDown(KeyCommand key) {
    // A crash or a level end held on screen takes no keys: a Space must not start a level not yet
    // seen.
    if (KeptFromWatched(Recorded(key))) return;
    if (phase == GamePhase::Crashed || phase == GamePhase::LevelEnded) return;
    Record(Recorded(key));
    PressKey(key);
}

void Game::PressKey(KeyCommand key) {
    // Space only starts a level that is set up; before the first game and after game over it
    // is just another key.
    if (key == KeyCommand::Space && LevelInPlay()) {
        // A level left waiting under a pause (a dialog opened between levels) starts running.
        const bool resume = phase == GamePhase::Paused && pausedWhileWaiting;
        pausedWhileWaiting = false;
        if (phase == GamePhase::WaitingForSpace || resume) SetPhase(GamePhase::Running);
        playing = true;
        field.FaceUp();
        screen.SetPauseEnabled(true);
        if (resume) screen.SetPausePressed(false);
        qCDebug(lcGame) << "level" << currentLevel << "started";
    }
    if (keyLatch) {
        // The latch is taken by a turn: a second turn waits for the next step if asked for.
        if (keepQuickTurn && Wanted(key) != Heading::None) keptTurn = key;
        return;
    }
    keyLatch = true;
    PlayMoveSound();
    const Heading wanted = Wanted(key);
    // Not a cursor key, or straight back into its own body: the latch stays free.
    if (wanted == Heading::None || !field.Turn(wanted)) keyLatch = false;
}

void Game::SetKeepQuickTurn(bool keep) {
    if (KeptFromWatched(GameCommand::KeepQuickTurn, keep ? 1 : 0)) return;
    Record(GameCommand::KeepQuickTurn, keep ? 1 : 0);
    keepQuickTurn = keep;
    if (!keep) keptTurn.reset();
}

void Game::TakeKeptTurn() {
    if (!keptTurn) return;
    const KeyCommand key = *keptTurn;
    keptTurn.reset();
    if (phase != GamePhase::Crashed && phase != GamePhase::LevelEnded) PressKey(key);
}

} // namespace grelk
