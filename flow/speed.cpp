#include "flow/game.h"

#include <algorithm>

namespace grelk {

void Game::SetSpeedPosition(int position) {
    speedPosition = std::clamp(position, SlowestSpeed, FastestSpeed);
}

void Game::ApplySpeed() {
    timer.SetInterval(Speeds[static_cast<std::size_t>(speedPosition)].SpeedInterval);
}

const SpeedTableRows& Game::SpeedTable() {
    return Speeds;
}

} // namespace grelk
