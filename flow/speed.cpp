/*
 * Clamps the speed slider to the table's rows and sets the timer's step interval from the chosen
 * row, recording each change unless KeptFromWatched withholds it.
 */
#include "flow/game.h"

#include <algorithm>

namespace grelk {

void Game::SetSpeedPosition(int position) {
    if (KeptFromWatched(GameCommand::SpeedPosition, position)) return;
    speedPosition = std::clamp(position, SlowestSpeed, FastestSpeed);
    Record(GameCommand::SpeedPosition, speedPosition);
}

void Game::ApplySpeed() {
    if (KeptFromWatched(GameCommand::Interval)) return;
    // Position 3, for example, gives a 100 ms step.
    timer.SetInterval(Speeds[static_cast<std::size_t>(speedPosition)].SpeedInterval);
    Record(GameCommand::Interval, timer.Interval());
}

const SpeedTableRows& Game::SpeedTable() {
    return Speeds;
}

} // namespace grelk
