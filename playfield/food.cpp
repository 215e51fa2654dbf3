#include "flow/game.h"
#include "flow/log.h"
#include "playfield/tiles.h"

namespace grelk {

namespace {
constexpr float HeartChance = 0.02f;
constexpr float WarpChance = 0.01f;
} // namespace

bool Game::AnyEmptyFieldCell() const {
    for (std::int32_t y = 0; y <= BoardMax.Y; ++y)
        for (std::int32_t x = 0; x <= BoardMax.X; ++x)
            if (Board[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == TileEmpty)
                return true;
    return false;
}

bool Game::SearchEmptyCell(GridPoint& pos) {
    // A full board has nowhere to put food: skip, rather than draw for ever.
    if (!AnyEmptyFieldCell()) return false;
    const auto draw = [this](std::int32_t max) {
        return static_cast<std::int32_t>(static_cast<double>(random.Next()) * (max + 0.9999));
    };
    do {
        pos.X = draw(BoardMax.X);
        pos.Y = draw(BoardMax.Y);
    } while (Board[static_cast<std::size_t>(pos.Y)][static_cast<std::size_t>(pos.X)] != TileEmpty);
    return true;
}

void Game::MakeZimble() {
    if (SearchEmptyCell(ZimblePos)) {
        MakeBlock(TileZimble, ZimblePos.X, ZimblePos.Y);
        qCDebug(lcGame) << "zimble placed at" << ZimblePos.X << ZimblePos.Y;
    }
    // Each roll draws its number whether or not it can place anything.
    if (random.Next() < HeartChance && Worm.Lives < LifeIcons && SearchEmptyCell(HeartPos)) {
        MakeBlock(TileHeart, HeartPos.X, HeartPos.Y);
        qCDebug(lcGame) << "heart placed at" << HeartPos.X << HeartPos.Y;
    }
    if (random.Next() < WarpChance && CurrentLevel < MaxLevel && SearchEmptyCell(WarpPos)) {
        MakeBlock(TileWarp, WarpPos.X, WarpPos.Y);
        qCDebug(lcGame) << "warp placed at" << WarpPos.X << WarpPos.Y;
    }
}

} // namespace grelk
