#include "common/log.h"
#include "flow/game.h"

#include <QCoreApplication>

#include <algorithm>

namespace grelk {

void Game::UpdateLives() {
    screen.ShowLivesText(lives == 0 ? QCoreApplication::translate("Game", "Died!") : QString());
    for (int index = 0; index < MaxLives; ++index)
        screen.ShowLifeIcon(index, index < lives);
}

Outcome Game::Died() {
    return LoseLives(1);
}

Outcome Game::LoseLives(std::int32_t count) {
    TakeLives(count);
    return AfterCrash();
}

void Game::TakeLives(std::int32_t count) {
    sounds.MixPlay(SoundDeath, 0);
    // Reloaded to rank against the latest table; a practice game is never ranked.
    if (Ranked()) scores.LoadScores();
    lives = std::max(0, lives - std::max(1, count));
    UpdateLives();
    qCDebug(lcGame) << "died; lives left" << lives;
}

Outcome Game::AfterCrash() {
    if (lives == 0) {
        GameOver();
        return Outcome::GameOver;
    }
    // Same level again, waiting for Space; score, lives and level number are kept.
    return LevelOrGameOver();
}

Outcome Game::LevelOrGameOver() {
    if (LoadLevel() == Outcome::LevelWaits) return Outcome::LevelWaits;
    // A level that cannot be set up ends a game in play like its last life: the score counts.
    GameOver();
    return Outcome::GameOver;
}

void Game::CrashShown() {
    if (phase != GamePhase::Crashed) return;
    Record(GameCommand::CrashShown);
    holdSeen = true;
    if (coveredByDialog) {
        qCDebug(lcGame) << "crash seen; the level waits for the dialog to close";
        return;
    }
    EndCrashHold();
}

void Game::LevelEndShown() {
    if (phase != GamePhase::LevelEnded) return;
    Record(GameCommand::LevelEndShown);
    holdSeen = true;
    if (coveredByDialog) {
        qCDebug(lcGame) << "level end seen; the next level waits for the dialog to close";
        return;
    }
    EndLevelEndHold();
}

void Game::SetCoveredByDialog(bool covered) {
    if (KeptFromWatched(GameCommand::CoveredByDialog, covered ? 1 : 0)) return;
    Record(GameCommand::CoveredByDialog, covered ? 1 : 0);
    coveredByDialog = covered;
    if (covered || !holdSeen) return;
    EndCrashHold();
    EndLevelEndHold();
}

void Game::LetHoldThrough() {
    EndCrashHold();
    EndLevelEndHold();
}

void Game::EndCrashHold() {
    if (phase != GamePhase::Crashed) return;
    // Seen or not, this hold is over: a dialog the way on opens cannot end it again.
    holdSeen = false;
    qCDebug(lcGame) << "crash seen";
    AfterCrash();
}

void Game::EndLevelEndHold() {
    if (phase != GamePhase::LevelEnded) return;
    holdSeen = false;
    qCDebug(lcGame) << "level end seen";
    LevelOrGameOver();
}

Outcome Game::EndLevel() {
    ++currentLevel;
    sounds.MixPlay(SoundLevel, 0);
    qCDebug(lcGame) << "level complete; next level" << currentLevel;
    // A screen that holds the level end in view sets the next level up once it has been seen.
    if (screen.HoldLevelEnd(currentLevel - 1)) {
        Record(GameCommand::Held);
        SetPhase(GamePhase::LevelEnded);
        return Outcome::LevelWaits;
    }
    return LevelOrGameOver();
}

} // namespace grelk
