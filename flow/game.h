#pragma once

#include "common/game_numbers.h"
#include "common/ports.h"
#include "flow/game_recorder.h"
#include "flow/random_generator.h"
#include "flow/speed_table.h"
#include "playfield/field.h"
#include "playfield/level_faults.h"
#include "scores/score_table.h"

#include <QtGlobal>

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace grelk {

// What a level set-up, a crash or a level end led to.
enum class Outcome {
    LevelWaits,  // a level is set up and waits for Space
    GameOver,    // the game has ended and been ranked
    LevelFailed, // no level could be set up; the game has stopped
};

// Told when a practice game ends, in place of the name entry (translated where it is shown).
inline constexpr const char* PracticeGameOverText =
    QT_TRANSLATE_NOOP("Game", "Practice game: only the game's own levels enter the top-ten table.");

// Told when a game taken over from a replay ends (translated where it is shown).
inline constexpr const char* TakenOverGameOverText = QT_TRANSLATE_NOOP(
    "Game", "Practice game: a game taken over from a replay does not enter the top-ten table.");

// Why a game stays out of the top-ten table whatever its levels: it is a replay being watched,
// or one the player took over from there.
enum class Practice : std::uint8_t { None, Watched, TakenOver };

// A key press as the game sees it; the window makes it from its key events.
enum class KeyCommand { Up, Down, Left, Right, Space, Other };

// Everything a game in progress consists of besides its board: what Restore takes and
// CurrentPosition gives, for a test's set-up or a game picked up again.
struct Position {
    WormState Worm;
    std::int32_t Lives = 0;
    std::int32_t CurrentLevel = 1;
    std::int64_t Score = 0;
    std::int32_t GrowCount = 0;
    bool KeyLatch = false;
    GamePhase Phase = GamePhase::Idle;
    // A game has been started with Space and is not over.
    bool Playing = false;
    // Only read in the Paused phase: whether the level paused still waits for Space.
    bool WaitingForStart = false;
    std::int16_t NewRank = 0;
    TopScoreTable TopScores;
};

// A whole game as it stands, to be taken over by a game built anew (the window rebuilt at
// another zoom): the position, the board, the speed, the random numbers' place in their
// sequence and the level folders.
struct CarriedGame {
    Position At;
    grelk::Board Board;
    GridPoint Zimble;
    GridPoint Heart;
    GridPoint Warp;
    int SpeedPosition = 0;
    int Interval = 0;
    unsigned Seed = 0;
    std::uint64_t Draws = 0;
    std::optional<std::filesystem::path> ChosenFolder;
    std::optional<std::filesystem::path> PracticeFolder;
    bool LevelPanelShown = false;
    grelk::Practice Practice = grelk::Practice::None;
    std::set<std::string> LevelFilesTold;
};

namespace testing {
struct GameProcedures;
}

// The game: the phase machine, lives, score, level, speed and the key latch, over a Field and
// a ScoreTable of its own. It is the one class that talks to the screen, the sounds and the
// timer; the windows call it and show what it tells them.
class Game {
public:
    Game(Screen& screen, GameTimer& timer, Sounds& sounds, Random& random, ScoreStore& store,
         std::filesystem::path programFolder);

    // Start-up, the phase rules between it and shutdown, and shutdown (flow/startup.cpp).
    void Init();
    void NewGame();
    void Pause();
    void UnPause();
    // The Pause button, clicked. While the level panel shows, a click only flips the button's
    // look; once Space has started the level, though, the panel only waits for the next tick
    // and the click pauses. The button is then set to show the phase.
    void PauseClicked();
    void Unload();
    // Ends the game on a signal: a game in play is ranked without the name entry, under the
    // last typed name, and saved; the mixer is closed.
    void EndBySignal();

    // Play (flow/step.cpp, flow/keys.cpp).
    void Tick();
    void KeyDown(KeyCommand key);
    // The screen has held a crash long enough: the level is set up again, or the game ends;
    // while a dialog covers the window, once it has closed. Any other command given during the
    // hold lets it through first.
    void CrashShown();
    // With `keep`, a cursor key pressed while the step's one turn is taken is kept (the latest
    // one) and taken at the next step as if pressed then; off, such a key only plays its sound
    // as ever. Off at the start.
    void SetKeepQuickTurn(bool keep);
    bool KeepQuickTurn() const { return keepQuickTurn; }
    // The position sounds, for a player who cannot see the field: a tick on each step that
    // brings the head into the zimble's row or column, and the move sound heard from the head's
    // column. Off at the start; off, the game asks for its five sounds as ever and no more.
    void SetPositionSounds(bool on);
    bool PositionSounds() const { return positionSounds; }
    // The screen has held a level end long enough: the next level is set up; while a dialog
    // covers the window, once it has closed. Any other command given during the hold lets it
    // through first.
    void LevelEndShown();
    // A modal dialog has come to cover the window, or the last one has closed. A hold seen
    // meanwhile ends as it closes: the level set up next, or the name entry, never comes up
    // behind a dialog the player is reading.
    void SetCoveredByDialog(bool covered);

    // Speed (flow/speed.cpp): the slider position, 1 to 3, picks the points of a zimble at
    // once; ApplySpeed makes its interval the timer's.
    int SpeedPosition() const { return speedPosition; }
    void SetSpeedPosition(int position);
    void ApplySpeed();
    static const SpeedTableRows& SpeedTable();

    // The state, read-only.
    GamePhase Phase() const { return phase; }
    bool Playing() const { return playing; }
    bool WaitingForStart() const;
    // A level is set up and its worm can be stepped.
    bool LevelInPlay() const;
    bool KeyLatch() const { return keyLatch; }
    // The level panel shows from the first tick of a waiting level to the first tick after
    // Space; the Pause button only flips its look meanwhile.
    bool LevelPanelShown() const { return levelPanelShown; }
    const grelk::Field& Field() const { return field; }
    const WormState& Worm() const { return field.Worm(); }
    const grelk::Board& Board() const { return field.Board(); }
    std::int32_t Lives() const { return lives; }
    std::int32_t CurrentLevel() const { return currentLevel; }
    std::int32_t GrowCount() const { return growCount; }
    std::int64_t Score() const { return score; }
    // The score as the score box shows it.
    QString ScoreText() const { return QString::number(score); }
    std::int16_t NewRank() const { return newRank; }
    const TopScoreTable& TopScores() const { return scores.Rows(); }
    // The name last typed in the name entry, kept in the store; empty before the first.
    const QString& LastTypedName() const { return scores.LastTypedName(); }

    Position CurrentPosition() const;
    // Takes over a position and shows its score, level and lives; the field is left as it is.
    // A position that no game can be in is refused: false, no change.
    bool Restore(const Position& position);

    // The game as it stands, for a game built anew to take over.
    CarriedGame Carry() const;
    // Takes over a carried game and tells the screen all of it but the field's pictures, which
    // the screen keeps; false, and nothing taken, for a position no game can be in.
    bool TakeOver(const CarriedGame& carried);
    // The window is taken down to be built again: the game is left as it is, unranked, and only
    // stops being recorded (the new window's game goes on from a position, not from its start);
    // the mixer is closed.
    void SetAside();

    const std::filesystem::path& ProgramFolder() const { return programFolder; }

    // Where the levels of the next New Game come from: nothing for the game's own levels in
    // the program folder, which alone are ranked in the top-ten table. A game from any other
    // folder is practice: its game over neither reads nor writes the table and asks no name.
    // A game in play keeps the folder it was started with.
    void PlayLevelsFrom(std::optional<std::filesystem::path> folder);
    const std::optional<std::filesystem::path>& ChosenLevelFolder() const { return chosenFolder; }
    // The folder the game in play (or the last one) takes its levels from.
    const std::filesystem::path& LevelFolder() const {
        return practiceFolder ? *practiceFolder : programFolder;
    }
    // Whether the game in play (or the last one) is entered in the top-ten table.
    bool Ranked() const { return !practiceFolder.has_value() && practice == Practice::None; }
    // The next New Game, and it alone, is of kind `kind`.
    void PlayNextAs(Practice kind) { nextPractice = kind; }
    // The game in play becomes of kind `kind`: a watched game the player takes over.
    void SetPractice(Practice kind) { practice = kind; }
    Practice PracticeKind() const { return practice; }

    // While watched, the commands the window gives (keys, pauses, dialogs, speeds, New Game)
    // do not reach the game: the recorder hears of them instead, and only Fed commands, the
    // recording's, play. Holds on screen still end as the screen says.
    void SetWatched(bool on) { watched = on; }
    bool Watched() const { return watched; }
    // Runs `command` on a watched game as the recording gives it.
    template <typename Command> void Fed(Command&& command) {
        const bool before = fed;
        fed = true;
        command();
        fed = before;
    }
    // Ends the game in play as New Game would, without starting another: its recording ends.
    void EndGameInPlay();
    // Back to the title picture with empty boxes and no game, as after start-up.
    void ShowTitle();

    // Told of every game from the next New Game on; nothing stops the telling. Not owned.
    void SetRecorder(GameRecorder* told) { recorder = told; }
    GameRecorder* Recorder() const { return recorder; }
    // Puts the game where a recorded game stood before its New Game: the generator as far into
    // its sequence, the speed, the preferences and what the game before had left.
    void SetUpFrom(const GameStart& start);

private:
    // Tests reach the procedures below through it, to check each rule on its own.
    friend struct testing::GameProcedures;

    // Sets up level CurrentLevel; LevelFailed when it cannot be (no file, or a file that cannot
    // be read), after telling the player. A level that reads is played, its faults told once.
    Outcome LoadLevel();
    void UpdateLives();
    Outcome Died();
    Outcome EndLevel();
    void GameOver();
    // Enters the new row of the table (asking for the name unless told not to) and saves.
    void EnterRow(GameEnding why);
    bool SaveScores();
    // The level file that level `level` is played from, or nothing when there is no level file.
    std::optional<std::filesystem::path> LevelFileFor(std::int32_t level) const;

    // A key press taken in, once held crashes and level ends have been ruled out.
    void PressKey(KeyCommand key);
    // The turn kept while the latch was taken, pressed now that the step has freed it.
    void TakeKeptTurn();
    // Position sounds (flow/position_sounds.cpp).
    void PlayMoveSound();
    // Ticks when the step from `before` brought the head into the zimble's row or column.
    void TickIfInLine(GridPoint before);
    void LoadTick();
    void PauseToggle();
    // Tells the screen when the phase changes; `tellAlways` tells it even when it does not.
    void SetPhase(GamePhase next, bool tellAlways = false);
    void SetScore(std::int64_t value);
    // A command from outside a watched game: told to the recorder, and kept from the game.
    bool KeptFromWatched(GameCommand command, std::int32_t value = 0);
    // Tells the recorder, if any, of a command taken while a game is recorded.
    void Record(GameCommand command, std::int32_t value = 0);
    // Ends the game being recorded, if one is, for the reason `why`.
    void RecordEnd(GameEnding why);
    // Takes `count` lives at once: one for a crash, all for a game ended by closing.
    Outcome LoseLives(std::int32_t count);
    // A crash's own effects: the death sound, the table reloaded, the lives taken and shown.
    void TakeLives(std::int32_t count);
    // What follows a crash: the level again while lives remain, else game over.
    Outcome AfterCrash();
    // The level CurrentLevel set up during a game, or the game over if it cannot be.
    Outcome LevelOrGameOver();
    // Lets a crash or a level end held on screen through, before a command that needs the
    // game to have moved on.
    void LetHoldThrough();
    // What a crash or a level end held on screen leads to, once let through.
    void EndCrashHold();
    void EndLevelEndHold();
    // Stops play when a level cannot be set up, and says why; a caller in a game ends it.
    Outcome RefuseLevel(const std::filesystem::path& file, const LevelProblem& problem);
    // Tells the player of a level file's faults, the first time in a run it is set up.
    void TellLevelFaults(const std::filesystem::path& file,
                         const std::vector<LevelProblem>& problems);

    Screen& screen;
    GameTimer& timer;
    Sounds& sounds;
    // The generator given, counted so a recorded game knows where in its sequence it began.
    CountedRandom random;
    std::filesystem::path programFolder;
    // The folder chosen for the next game, and the one of the game in play; none for the
    // game's own levels.
    std::optional<std::filesystem::path> chosenFolder;
    std::optional<std::filesystem::path> practiceFolder;
    grelk::Field field;
    ScoreTable scores;

    GamePhase phase = GamePhase::Idle;
    bool playing = false;
    bool pausedWhileWaiting = false;
    bool keyLatch = false;
    bool keepQuickTurn = false;
    bool positionSounds = false;
    // Init has opened the mixer, and it has not been closed since.
    bool soundsOpen = false;
    bool tickLoaded = false;
    // The turn kept for the next step, while keepQuickTurn is on.
    std::optional<KeyCommand> keptTurn;
    bool levelPanelShown = false;
    // A dialog covers the window.
    bool coveredByDialog = false;
    // The screen has shown the hold in progress; it ends once no dialog covers the window.
    bool holdSeen = false;
    std::int32_t lives = 0;
    std::int32_t currentLevel = 0;
    std::int32_t growCount = 0;
    std::int64_t score = 0;
    int speedPosition = 0;
    std::int16_t newRank = 0;
    // The game over in progress enters its row without asking for a name.
    bool enterWithoutDialog = false;
    // The window is closing: a practice game ending now is not told it was not ranked.
    bool closing = false;
    GameRecorder* recorder = nullptr;
    Practice practice = Practice::None;
    Practice nextPractice = Practice::None;
    bool watched = false;
    bool fed = false;
    // A game started since the recorder was set has not ended yet.
    bool recording = false;
    // The game is closing or ending on a signal: the commands it gives itself are not recorded.
    bool ending = false;
    // The level files whose faults the player has been told of in this run.
    std::set<std::string> levelFilesTold;
};

} // namespace grelk
