#include "flow/game.h"
#include "flow/log.h"
#include "flow/text_value.h"

namespace grelk {

void Game::GameOver() {
    NewRank = 0;
    // The new score goes above every entry it equals; an empty row counts as 0.
    const double score = NumericValue(scoreText);
    for (int row = 1; row <= TopScoreRows; ++row) {
        if (NumericValue(TopScores[static_cast<std::size_t>(row)].Score) <= score) {
            NewRank = static_cast<std::int16_t>(row);
            break;
        }
    }
    Playing = false;
    LevelInPlay = false;
    timer.SetEnabled(false);
    screen.SetPausePressed(false);
    screen.SetPauseEnabled(false);
    qCDebug(lcGame) << "game over; score" << scoreText.c_str() << "rank" << NewRank;
    if (NewRank == 0) return;

    const auto rank = static_cast<std::size_t>(NewRank);
    for (std::size_t row = TopScoreRows; row > rank; --row)
        TopScores[row] = TopScores[row - 1];
    TopScores[rank].Score = scoreText;
    TopScores[rank].Name.clear();
    // The timer is off, so no movement step runs while the name is typed.
    TopScores[rank].Name = screen.EnterName(NewRank);
    SaveScores();
}

} // namespace grelk
