#include "flow/game.h"

namespace grelk {

// The top-ten table lives in the settings store; reading and writing it come with the
// high-score table. Until then the table stays empty and nothing is written.
void Game::LoadScores() {}

void Game::SaveScores() {}

} // namespace grelk
