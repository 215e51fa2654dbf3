#include "common/log.h"
#include "flow/game.h"

#include <QCoreApplication>

namespace grelk {

void Game::GameOver() {
    // The table belongs to the game's own levels: a practice game leaves it alone.
    newRank = Ranked() ? scores.Rank(score) : std::int16_t{0};
    playing = false;
    SetPhase(GamePhase::Over);
    screen.SetPausePressed(false);
    screen.SetPauseEnabled(false);
    qCDebug(lcGame) << "game over; score" << score << "rank" << newRank;
    if (!Ranked()) qCDebug(lcGame) << "practice game: not ranked";
    const GameEnding why = closing              ? GameEnding::Exit
                           : enterWithoutDialog ? GameEnding::Signal
                                                : GameEnding::GameOver;
    if (newRank != 0) EnterRow(why);
    // Said when the game ends in play; one ended by closing or by a signal asks nothing.
    // A watched game is the viewer's to see end, not to be told about.
    if (!Ranked() && !enterWithoutDialog && !closing && practice != Practice::Watched)
        screen.ShowMessage(QCoreApplication::translate("Game", practice == Practice::TakenOver
                                                                   ? TakenOverGameOverText
                                                                   : PracticeGameOverText));
    // Said on the field once the name entry is done: it stays until New Game.
    if (phase == GamePhase::Over) screen.ShowGameOver(true);
    RecordEnd(why);
}

void Game::EnterRow(GameEnding why) {
    scores.Enter(newRank, score);
    // The timer is off, so no movement step runs while the name is typed.
    if (enterWithoutDialog) {
        scores.SetName(newRank, scores.LastTypedName());
        if (recording && recorder) recorder->NameEntered(scores.LastTypedName());
    } else {
        QString name = screen.EnterName(newRank);
        scores.SetName(newRank, name);
        if (recording && recorder) recorder->NameEntered(name);
        scores.SetLastTypedName(std::move(name));
    }
    // The replay is whole but for the end, which is known: it can join its row in this save.
    if (recording && recorder) recorder->EnteringTable({score, currentLevel, lives, why});
    SaveScores();
}

bool Game::SaveScores() {
    return scores.SaveScores([this](const QString& text) { screen.ShowMessage(text); });
}

} // namespace grelk
