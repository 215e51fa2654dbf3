#include "flow/game.h"
#include "playfield/tiles.h"

namespace grelk {

void Game::MakeBlock(std::int32_t image, std::int32_t x, std::int32_t y) {
    // Callers keep to the storage; this guard only keeps a slip from writing past it.
    if (!Board::Contains(x, y)) return;
    board.Set(x, y, StoredCode(image));
    screen.PaintTile(image, x, y);
}

} // namespace grelk
