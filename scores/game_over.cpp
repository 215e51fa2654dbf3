#include "flow/game.h"
#include "flow/log.h"

namespace grelk {

void Game::GameOver() {
    NewRank = 0;
    Playing = false;
    LevelInPlay = false;
    timer.SetEnabled(false);
    screen.SetPausePressed(false);
    screen.SetPauseEnabled(false);
    qCDebug(lcGame) << "game over; score" << scoreText.c_str() << "rank" << NewRank;
}

} // namespace grelk
