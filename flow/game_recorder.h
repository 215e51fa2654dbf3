#pragma once

#include <QString>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace grelk {

class Game;

// A command given to a game in progress, as the game took it. With the generator's state, the
// speed and the level files at the start, these and the steps between them decide the game.
enum class GameCommand : std::uint8_t {
    KeyUp,
    KeyDown,
    KeyLeft,
    KeyRight,
    KeySpace,
    KeyOther,
    Pause,
    UnPause,
    PauseClicked,
    CrashShown,
    LevelEndShown,
    CoveredByDialog, // value: 1 covered, 0 no longer
    KeepQuickTurn,   // value: 1 on, 0 off
    SpeedPosition,   // value: the slider position
    Interval,        // value: the timer's interval applied, in milliseconds
    Held,            // the screen held the crash or level end of this step
    Exit,            // the window is closing
    Signal,          // the program ends on a signal
    NewGame,         // a new game begins: this one ends
};

// Why a recorded game ended.
enum class GameEnding : std::uint8_t { GameOver, NewGame, Exit, Signal };

// What a game starts from, besides its level files.
struct GameStart {
    std::uint32_t Seed = 0;
    // Numbers drawn from the generator since it was seeded.
    std::uint64_t Draws = 0;
    std::int32_t Interval = 0;
    std::int32_t SpeedPosition = 0;
    bool KeepQuickTurn = false;
    // Nothing for the game's own levels.
    std::optional<std::filesystem::path> LevelFolder;
    // What the game before left that a new game keeps: the lives its first food is placed
    // with, growth still due, Playing, the level panel's state and a dialog over the window.
    std::int32_t Lives = 0;
    std::int32_t GrowCount = 0;
    bool Playing = false;
    bool LevelPanelShown = false;
    bool CoveredByDialog = false;
};

struct GameResult {
    std::int64_t Score = 0;
    std::int32_t Level = 0;
    std::int32_t Lives = 0;
    GameEnding Ending = GameEnding::GameOver;
    bool operator==(const GameResult&) const = default;
};

// Told by a game of everything that decides it, as it happens. Optional: a game without one
// plays exactly as ever. Its calls come on the game's own thread, inside the game's calls.
class GameRecorder {
public:
    virtual ~GameRecorder() = default;
    // A new game has been set up (its first level waits).
    virtual void Started(const GameStart& start) = 0;
    // A movement step is about to run; `game` shows the state the steps so far led to.
    virtual void Stepping(const Game& game) = 0;
    virtual void Command(GameCommand command, std::int32_t value) = 0;
    // A level's file has been read for level `level`.
    virtual void LevelRead(std::int32_t level, const std::filesystem::path& file,
                           std::string_view text) = 0;
    // The name the new row of the table was entered under.
    virtual void NameEntered(const QString& name) = 0;
    // The game's row is about to be saved in the top-ten table; `result` is how the game ends.
    // Ended still follows.
    virtual void EnteringTable(const GameResult& /*result*/) {}
    virtual void Ended(const GameResult& result) = 0;
};

} // namespace grelk
