#pragma once

#include "flow/game.h"

namespace grelk::testing {

// The game's own procedures, for a test that checks one rule on its own rather than reaching
// it through a whole movement step.
struct GameProcedures {
    Game& game;

    Outcome LoadLevel() { return game.LoadLevel(); }
    void UpdateLives() { game.UpdateLives(); }
    Outcome Died() { return game.Died(); }
    Outcome EndLevel() { return game.EndLevel(); }
    void GameOver() { game.GameOver(); }
    void LoadScores() { game.scores.LoadScores(); }
    bool SaveScores() { return game.SaveScores(); }
    void PauseToggle() { game.PauseToggle(); }
    void MakeBlock(std::int32_t image, std::int32_t x, std::int32_t y) {
        game.field.MakeBlock(image, x, y);
    }
    void MakeZimble() { game.field.MakeZimble(game.lives, game.currentLevel); }
};

inline GameProcedures Procedures(Game& game) {
    return {game};
}

} // namespace grelk::testing
