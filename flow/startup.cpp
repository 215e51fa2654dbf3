#include "flow/game.h"
#include "flow/log.h"
#include "flow/random_generator.h"

#include <algorithm>

namespace grelk {

namespace {
// Slot order: move, death, zimble, heart, level.
constexpr std::array<const char*, 5> SoundFiles = {"move.wav", "death.wav", "zimble.wav",
                                                   "heart.wav", "level.wav"};
} // namespace

Game::Game(Screen& screenPort, GameTimer& timerPort, Sounds& soundsPort, Random& randomPort,
           ScoreStore& storePort, std::filesystem::path folder)
    : screen(screenPort), timer(timerPort), sounds(soundsPort), random(randomPort),
      store(storePort), programFolder(std::move(folder)) {}

void Game::Init() {
    sounds.MixInit();
    for (int slot = 0; slot < static_cast<int>(SoundFiles.size()); ++slot)
        sounds.MixLoadWave((programFolder / SoundFiles[static_cast<std::size_t>(slot)]).string(),
                           slot);
    CurrentLevel = 1;
    BoardMax.X = 19;
    BoardMax.Y = 19;
    random.Seed(SecondsSinceMidnight());
    GrowBy = 1;
    StartLength = 5 * GrowBy;
    LevelLength = 20 * GrowBy;
    StartLives = 5;
    SpeedTable[1] = {"Slow", 300, 5};
    SpeedTable[2] = {"Medium", 200, 10};
    SpeedTable[3] = {"Fast", 100, 20};
    // The timer starts at the slow row's pace while the slider stands on the middle row.
    timer.SetInterval(SpeedTable[1].SpeedInterval);
    SetSpeedPosition(2);
    MaxLevel = 99;
    LoadScores();
    qCDebug(lcGame) << "started; program folder" << programFolder.c_str();
}

void Game::NewGame() {
    CurrentLevel = 1;
    if (!LoadLevel()) return;
    timer.SetEnabled(true);
    screen.SetPausePressed(false);
    SetScoreText("0");
    Worm.Lives = StartLives;
    UpdateLives();
    qCDebug(lcGame) << "new game";
}

void Game::Pause() {
    if (!Playing) return;
    timer.SetEnabled(false);
    screen.SetPausePressed(true);
    qCDebug(lcGame) << "paused";
}

void Game::UnPause() {
    if (!Playing) return;
    timer.SetEnabled(true);
    screen.SetPausePressed(false);
    qCDebug(lcGame) << "unpaused";
}

void Game::PauseToggle() {
    if (!Playing) return;
    timer.SetEnabled(!timer.Enabled());
    qCDebug(lcGame) << (timer.Enabled() ? "unpaused" : "paused") << "by the Pause button";
}

void Game::Unload() {
    Pause();
    // A game still in play ends as if its last life were lost, so it is ranked.
    if (Playing) {
        Worm.Lives = 1;
        Died();
    }
    sounds.MixCloseAll();
    qCDebug(lcGame) << "closed";
}

void Game::SetScoreText(std::string text) {
    scoreText = std::move(text);
    screen.ShowScore(scoreText);
}

void Game::SetSpeedPosition(int position) {
    speedPosition = std::clamp(position, SlowestSpeed, FastestSpeed);
}

} // namespace grelk
