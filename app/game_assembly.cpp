#include "app/game_assembly.h"

#include "app/level_commands.h"

namespace grelk {

GameAssembly::GameAssembly(Sounds& sounds, Random& random, ScoreStore& store,
                           std::filesystem::path programFolder)
    : timer(window, [this] { game.Tick(); }),
      game(window, timer, sounds, random, store, std::move(programFolder)) {
    window.Attach(game);
    levels = new LevelCommands(window, game, sounds);
}

} // namespace grelk
