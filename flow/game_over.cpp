#include "common/log.h"
#include "common/qt_text.h"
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
    if (newRank != 0) EnterRow();
    // Said when the game ends in play; one ended by closing or by a signal asks nothing.
    // A watched game is the viewer's to see end, not to be told about.
    if (!Ranked() && !enterWithoutDialog && !closing && practice != Practice::Watched)
        screen.ShowMessage(Utf8(QCoreApplication::translate("Game", practice == Practice::TakenOver
                                                                        ? TakenOverGameOverText
                                                                        : PracticeGameOverText)));
    // Said on the field once the name entry is done: it stays until New Game.
    if (phase == GamePhase::Over) screen.ShowGameOver(true);
    RecordEnd(closing              ? GameEnding::Exit
              : enterWithoutDialog ? GameEnding::Signal
                                   : GameEnding::GameOver);
}

void Game::EnterRow() {
    scores.Enter(newRank, score);
    // The timer is off, so no movement step runs while the name is typed.
    if (enterWithoutDialog) {
        scores.SetName(newRank, scores.LastTypedName());
        if (recording && recorder) recorder->NameEntered(scores.LastTypedName());
    } else {
        std::string name = screen.EnterName(newRank);
        scores.SetName(newRank, name);
        if (recording && recorder) recorder->NameEntered(name);
        scores.SetLastTypedName(std::move(name));
    }
    SaveScores();
}

bool Game::SaveScores() {
    return scores.SaveScores([this](const std::string& text) { screen.ShowMessage(text); });
}

} // namespace grelk
