#include "flow/game.h"
#include "flow/log.h"
#include "flow/text_value.h"

namespace grelk {

void Game::GameOver() {
    newRank = 0;
    // The new score goes above every entry it equals; an empty row counts as 0.
    const double value = static_cast<double>(score);
    for (int row = 1; row <= TopScoreRows; ++row) {
        if (NumericValue(topScores[static_cast<std::size_t>(row)].Score) <= value) {
            newRank = static_cast<std::int16_t>(row);
            break;
        }
    }
    playing = false;
    SetPhase(GamePhase::Over);
    screen.SetPausePressed(false);
    screen.SetPauseEnabled(false);
    qCDebug(lcGame) << "game over; score" << score << "rank" << newRank;
    if (newRank == 0) return;

    const auto rank = static_cast<std::size_t>(newRank);
    for (std::size_t row = TopScoreRows; row > rank; --row)
        topScores[row] = topScores[row - 1];
    topScores[rank].Score = ScoreText();
    topScores[rank].Name.clear();
    // The timer is off, so no movement step runs while the name is typed.
    if (enterWithoutDialog) {
        topScores[rank].Name = lastTypedName;
    } else {
        topScores[rank].Name = screen.EnterName(newRank);
        lastTypedName = topScores[rank].Name;
    }
    SaveScores();
}

} // namespace grelk
