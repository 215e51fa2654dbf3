#include "playfield/tiles.h"
#include "tests/support/steering_player.h"

#include <array>
#include <limits>

namespace grelk::testing {

namespace {

struct Way {
    Heading Direction;
    KeyCommand Key;
    int Dx;
    int Dy;
};

constexpr std::array<Way, 4> Ways = {{
    {Heading::Up, KeyCommand::Up, 0, -1},
    {Heading::Down, KeyCommand::Down, 0, 1},
    {Heading::Left, KeyCommand::Left, -1, 0},
    {Heading::Right, KeyCommand::Right, 1, 0},
}};

bool Open(const Board& board, int x, int y) {
    return x >= 0 && y >= 0 && x <= BoardMax.X && y <= BoardMax.Y && !CrashesInto(board.At(x, y));
}

bool Food(std::int32_t code) {
    return code == TileZimble || code == TileHeart || code == TileWarp;
}

// Steps from (x, y) to the nearest food over open cells, and the open cells reached; the
// search stops once it has found food and `enough` cells.
std::pair<int, int> Search(const Board& board, int x, int y, int enough) {
    std::array<bool, FieldCells> seen{};
    std::array<std::array<int, 3>, FieldCells> queue{};
    std::size_t head = 0;
    std::size_t tail = 0;
    queue.at(tail++) = {x, y, 0};
    seen.at(static_cast<std::size_t>(y * FieldColumns + x)) = true;
    int nearest = std::numeric_limits<int>::max();
    int reached = 0;
    while (head < tail) {
        const auto [cx, cy, distance] = queue.at(head++);
        ++reached;
        // Taken in order of distance: the first food is the nearest.
        if (nearest == std::numeric_limits<int>::max() && Food(board.At(cx, cy)))
            nearest = distance;
        if (nearest != std::numeric_limits<int>::max() && reached >= enough) break;
        for (const Way& way : Ways) {
            const int nx = cx + way.Dx;
            const int ny = cy + way.Dy;
            if (!Open(board, nx, ny)) continue;
            auto& mark = seen.at(static_cast<std::size_t>(ny * FieldColumns + nx));
            if (mark) continue;
            mark = true;
            queue.at(tail++) = {nx, ny, distance + 1};
        }
    }
    return {nearest, reached};
}

} // namespace

std::optional<KeyCommand> SteeringKey(const Game& game) {
    const WormState& worm = game.Worm();
    const Board& board = game.Board();
    const Way* best = nullptr;
    std::pair<int, int> bestFound{std::numeric_limits<int>::max(), -1};
    for (const Way& way : Ways) {
        if (way.Direction == Opposite(worm.Heading)) continue;
        const int x = worm.HeadX + way.Dx;
        const int y = worm.HeadY + way.Dy;
        if (!Open(board, x, y)) continue;
        const auto found = Search(board, x, y, worm.Length);
        // Food within reach first, the nearest; else the most room. Room too small for the worm
        // is a trap, whatever food lies in it.
        const bool trap = found.second < worm.Length;
        const auto better = [&] {
            if (!best) return true;
            const bool bestTrap = bestFound.second < worm.Length;
            if (trap != bestTrap) return !trap;
            if (found.first != bestFound.first) return found.first < bestFound.first;
            return found.second > bestFound.second;
        };
        if (better()) {
            best = &way;
            bestFound = found;
        }
    }
    if (!best || best->Direction == worm.Heading) return std::nullopt;
    return best->Key;
}

void PlayWell(Game& game, int mostSteps) {
    // Food out of reach (in a closed pocket) is left for a crash to place anew.
    constexpr int Hungry = 400;
    int sinceFood = 0;
    std::int64_t score = game.Score();
    std::int32_t lives = game.Lives();
    for (int step = 0; step < mostSteps; ++step) {
        // A screen that holds a crash or a level end has shown it by the next step.
        game.CrashShown();
        game.LevelEndShown();
        if (!game.LevelInPlay()) return;
        if (game.Score() != score || game.Lives() != lives) sinceFood = 0;
        score = game.Score();
        lives = game.Lives();
        if (game.WaitingForStart()) game.KeyDown(KeyCommand::Space);
        if (++sinceFood < Hungry)
            if (const auto key = SteeringKey(game)) game.KeyDown(*key);
        game.Tick();
    }
}

} // namespace grelk::testing
