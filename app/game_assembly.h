#pragma once

#include "app/game_timer.h"
#include "flow/game.h"
#include "ui/main_window.h"

#include <filesystem>

namespace grelk {

class LevelCommands;

// The game put together: the main window as its screen, the game timer, and the Game over
// them and the ports given.
class GameAssembly {
public:
    GameAssembly(Sounds& sounds, Random& random, ScoreStore& store,
                 std::filesystem::path programFolder);

    MainWindow& Window() { return window; }
    Game& TheGame() { return game; }
    GameTimer& Timer() { return timer; }
    // The menu's level commands: the editor and the folder the levels come from.
    LevelCommands& Levels() { return *levels; }

private:
    MainWindow window;
    QtGameTimer timer;
    Game game;
    // A child of the window.
    LevelCommands* levels = nullptr;
};

} // namespace grelk
