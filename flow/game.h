#pragma once

#include "flow/ports.h"
#include "flow/speed_table.h"
#include "playfield/board.h"
#include "playfield/worm.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace grelk {

// One row of the top-ten table: a name and a score as decimal text (empty when none).
struct ScoreRow {
    std::string Name;
    std::string Score;
};
inline constexpr int TopScoreRows = 10;
inline constexpr int LifeIcons = 5;

// The game: all of its state and its procedures. The windows call the procedures and
// implement the ports; nothing here knows about widgets.
class Game {
public:
    Game(Screen& screen, GameTimer& timer, Sounds& sounds, Random& random, ScoreStore& store,
         std::filesystem::path programFolder);

    // Start-up and shutdown (flow/startup.cpp).
    void Init();
    void NewGame();
    void Pause();
    void UnPause();
    void PauseToggle();
    void Unload();

    // Play field (playfield/).
    void MakeBlock(std::int32_t image, std::int32_t x, std::int32_t y);
    bool LoadLevel();
    void MakeZimble();
    void Tick();
    void KeyDown(int keyCode, int shift);

    // Lives and level end (flow/lives.cpp).
    void UpdateLives();
    void Died();
    void EndLevel();

    // High scores (scores/).
    void LoadScores();
    void SaveScores();
    void GameOver();

    // The score box's text, and its numeric value.
    const std::string& ScoreText() const { return scoreText; }
    void SetScoreText(std::string text);

    // The level file that level `level` is played from, or nothing when there is no level file.
    std::optional<std::filesystem::path> LevelFileFor(std::int32_t level) const;
    const std::filesystem::path& ProgramFolder() const { return programFolder; }

    // The Options dialog's speed slider position, 1 to 3; it picks the points of a zimble.
    int SpeedPosition() const { return speedPosition; }
    void SetSpeedPosition(int position);

    // The game state. Public, as the windows and the tests read it and the tests set it up.
    WormState Worm;
    BoardCells Board{};
    GridPoint BoardMax;
    std::int32_t CurrentLevel = 0;
    bool Playing = false;
    bool WaitingForStart = false;
    bool KeyLatch = false;
    std::int32_t GrowCount = 0;
    std::int32_t GrowBy = 0;
    std::int32_t StartLength = 0;
    std::int32_t LevelLength = 0;
    std::int32_t StartLives = 0;
    std::int32_t MaxLevel = 0;
    SpeedTableRows SpeedTable;
    GridPoint ZimblePos;
    GridPoint HeartPos;
    GridPoint WarpPos;
    std::int16_t NewRank = 0;
    // Rows 1 to 10; index 0 is unused.
    std::array<ScoreRow, TopScoreRows + 1> TopScores;
    // Whether a level has been set up since start-up; without one the movement step must not run.
    bool LevelInPlay = false;

private:
    bool SearchEmptyCell(GridPoint& pos);
    bool AnyEmptyFieldCell() const;
    // Ends the game after a level could not be set up.
    void StopForMissingLevel(const std::filesystem::path& missing);

    Screen& screen;
    GameTimer& timer;
    Sounds& sounds;
    Random& random;
    ScoreStore& store;
    std::filesystem::path programFolder;
    std::string scoreText;
    int speedPosition = 0;
    // Counts level set-ups and failed attempts, so the movement step can tell that a crash or
    // a level end has set up a level under it.
    unsigned levelSetups = 0;
};

} // namespace grelk
