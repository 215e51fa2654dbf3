#include "common/log.h"
#include "flow/game.h"
#include "playfield/tiles.h"

#include <algorithm>
#include <cstdlib>

namespace grelk {

namespace {

// The move sound is never wholly in one ear, so a player with one earpiece still hears it.
constexpr int WidestMovePan = PanFull * 4 / 5;

// The head's column across the field, as a pan: the left edge to the left, the right to the
// right.
int ColumnPan(std::int32_t column) {
    const std::int32_t x = std::clamp(column, 0, BoardMax.X);
    return (2 * x - BoardMax.X) * WidestMovePan / BoardMax.X;
}

} // namespace

void Game::SetPositionSounds(bool on) {
    positionSounds = on;
    // Loaded the first time it is wanted, so a player who never turns it on never loads it.
    if (on && soundsOpen && !tickLoaded) LoadTick();
}

void Game::LoadTick() {
    sounds.MixLoadWave((programFolder / "tick.wav").string(), SoundTick);
    tickLoaded = true;
}

void Game::PlayMoveSound() {
    if (!positionSounds) {
        sounds.MixPlay(SoundMove, 0);
        return;
    }
    // Before the first level there is no worm to hear it from.
    const bool worm = LevelInPlay() || playing || phase == GamePhase::Over;
    sounds.MixPlayPanned(SoundMove, 0, worm ? ColumnPan(field.Worm().HeadX) : 0);
}

void Game::TickIfInLine(GridPoint before) {
    if (!positionSounds) return;
    const GridPoint zimble = field.ZimblePos();
    if (field.Board().At(zimble) != TileZimble) return;
    const WormState& worm = field.Worm();
    const bool intoRow = worm.HeadY == zimble.Y && before.Y != zimble.Y;
    const bool intoColumn = worm.HeadX == zimble.X && before.X != zimble.X;
    if (!intoRow && !intoColumn) return;
    const int distance = std::abs(zimble.X - worm.HeadX) + std::abs(zimble.Y - worm.HeadY);
    const int side = zimble.X < worm.HeadX ? -1 : (zimble.X > worm.HeadX ? 1 : 0);
    qCDebug(lcGame) << "in line with the zimble;" << distance << "cells, side" << side;
    sounds.MixPlayTick(distance, side);
}

} // namespace grelk
