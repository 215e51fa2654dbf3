#pragma once

#include "app/game_timer.h"
#include "flow/game.h"
#include "ui/main_window.h"
#include "ui/play_field.h"
#include "ui/steered_game.h"

#include <QMetaObject>

#include <filesystem>
#include <vector>

namespace grelk {

class LevelCommands;
class LivePreferences;

// One game put together: the Game over `screen`, its timer tmrMain (a child of `owner`), and
// the player's steering keys and quick-turn setting from the preferences in force. The main
// window's game and every play-test of the level editor are each one.
class AssembledGame final : public SteeredGame {
public:
    AssembledGame(Screen& screen, QObject& owner, Sounds& sounds, Random& random, ScoreStore& store,
                  std::filesystem::path programFolder, const LivePreferences& preferences);
    ~AssembledGame() override;
    AssembledGame(const AssembledGame&) = delete;
    AssembledGame& operator=(const AssembledGame&) = delete;

    Game& TheGame() override { return game; }
    QtGameTimer& Timer() { return timer; }
    void KeyPressed(int key, quint32 scanCode) override;

private:
    const LivePreferences& preferences;
    QtGameTimer timer;
    Game game;
    QMetaObject::Connection quickTurn;
};

// The level editor's play-tests: each a practice game with random numbers of its own, over a
// table that neither reads nor writes, playing `sounds` (which it never opens or closes).
PracticeGameMaker PracticeGames(Sounds& sounds, const LivePreferences& preferences);

// What a main window built again at another zoom takes over: the game, and the pictures its
// field shows (some are smaller than a cell, so the board alone cannot draw the field again).
struct CarriedPlay {
    CarriedGame Game;
    std::vector<PlayField::Shown> Pictures;
    // A crash or a level end held on screen, held on for what was left of it.
    HeldMoment Held;
};

// The game put together with the main window as its screen, and the window's level commands.
class GameAssembly {
public:
    GameAssembly(Sounds& sounds, Random& random, ScoreStore& store,
                 std::filesystem::path programFolder);

    MainWindow& Window() { return window; }
    Game& TheGame() { return played.TheGame(); }
    QtGameTimer& Timer() { return played.Timer(); }
    // The game and its field as they stand, once the window has closed for a zoom.
    CarriedPlay Carry();
    // Goes on with a carried game, after Load; false, with the title picture left, when the
    // game cannot be taken over.
    bool TakeOver(const CarriedPlay& carried);
    // The menu's level commands: the editor and the folder the levels come from.
    LevelCommands& Levels() { return *levels; }

private:
    MainWindow window;
    AssembledGame played;
    // A child of the window.
    LevelCommands* levels = nullptr;
};

} // namespace grelk
