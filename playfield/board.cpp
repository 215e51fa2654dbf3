#include "flow/game.h"
#include "playfield/tiles.h"

namespace grelk {

void Game::MakeBlock(std::int32_t image, std::int32_t x, std::int32_t y) {
    // Callers keep to the storage; this guard only keeps a slip from writing past it.
    if (!InStorage(x, y)) return;
    Board[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] =
        image == TileBlank ? TileEmpty : image;
    screen.PaintTile(image, x, y);
}

} // namespace grelk
