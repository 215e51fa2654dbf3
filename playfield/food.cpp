/*
 * Places the zimble, and sometimes a heart or a warp, on cells found by drawing random coordinates
 * until one is empty. The zimble goes first, and each placement is stored before the next search
 * runs.
 */
#include "common/log.h"
#include "playfield/field.h"
#include "playfield/tiles.h"

namespace grelk {

namespace {
constexpr float HeartChance = 0.02f;
constexpr float WarpChance = 0.01f;
} // namespace

bool Field::AnyEmptyFieldCell() const {
    for (std::int32_t y = 0; y <= BoardMax.Y; ++y)
        for (std::int32_t x = 0; x <= BoardMax.X; ++x)
            if (board.At(x, y) == TileEmpty) return true;
    return false;
}

bool Field::SearchEmptyCell(GridPoint& pos) {
    // A full board has nowhere to put food: skip, rather than draw for ever.
    if (!AnyEmptyFieldCell()) return false;
    const auto draw = [this](std::int32_t max) {
        // Truncation turns a draw times (max + 0.9999) into 0 through max when the draw is below
        // 1: max 19 and a draw of 0.999 give 19.
        return static_cast<std::int32_t>(static_cast<double>(random.Next()) * (max + 0.9999));
    };
    // This ends because the scan above covers the same range the draws come from and found an
    // empty cell there.
    do {
        pos.X = draw(BoardMax.X);
        pos.Y = draw(BoardMax.Y);
    } while (board.At(pos) != TileEmpty);
    return true;
}

void Field::MakeZimble(std::int32_t lives, std::int32_t level) {
    // On a full board zimblePos keeps its old value and nothing is painted.
    if (SearchEmptyCell(zimblePos)) {
        MakeBlock(TileZimble, zimblePos.X, zimblePos.Y);
        qCDebug(lcGame) << "zimble placed at" << zimblePos.X << zimblePos.Y;
    }
    // Each roll draws its number whether or not it can place anything.
    if (random.Next() < HeartChance && lives < MaxLives && SearchEmptyCell(heartPos)) {
        MakeBlock(TileHeart, heartPos.X, heartPos.Y);
        qCDebug(lcGame) << "heart placed at" << heartPos.X << heartPos.Y;
    }
    // The condition level < MaxLevel means the last level never gets a warp.
    if (random.Next() < WarpChance && level < MaxLevel && SearchEmptyCell(warpPos)) {
        MakeBlock(TileWarp, warpPos.X, warpPos.Y);
        qCDebug(lcGame) << "warp placed at" << warpPos.X << warpPos.Y;
    }
}

} // namespace grelk
