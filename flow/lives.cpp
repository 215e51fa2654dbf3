#include "flow/game.h"
#include "flow/log.h"

#include <algorithm>

namespace grelk {

void Game::UpdateLives() {
    screen.ShowLivesText(Worm.Lives == 0 ? "Died!" : "");
    for (int index = 0; index < LifeIcons; ++index)
        screen.ShowLifeIcon(index, index < Worm.Lives);
}

void Game::Died() {
    sounds.MixPlay(SoundDeath, 0);
    LoadScores();
    Worm.Lives = std::max(0, Worm.Lives - 1);
    UpdateLives();
    qCDebug(lcGame) << "died; lives left" << Worm.Lives;
    if (Worm.Lives == 0) {
        GameOver();
        return;
    }
    // Same level again, waiting for Space; score, lives and level number are kept.
    LoadLevel();
}

void Game::EndLevel() {
    ++CurrentLevel;
    sounds.MixPlay(SoundLevel, 0);
    qCDebug(lcGame) << "level complete; next level" << CurrentLevel;
    LoadLevel();
}

} // namespace grelk
