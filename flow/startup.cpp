#include "common/log.h"
#include "flow/game.h"
#include "flow/random_generator.h"

#include <algorithm>
#include <utility>

namespace grelk {

namespace {

// Slot order: move, death, zimble, heart, level.
constexpr std::array<const char*, 5> SoundFiles = {"move.wav", "death.wav", "zimble.wav",
                                                   "heart.wav", "level.wav"};

} // namespace

Game::Game(Screen& screenPort, GameTimer& timerPort, Sounds& soundsPort, Random& randomPort,
           ScoreStore& storePort, std::filesystem::path folder)
    : screen(screenPort), timer(timerPort), sounds(soundsPort), random(randomPort),
      programFolder(std::move(folder)), field(screenPort, random), scores(storePort) {}

void Game::Init() {
    sounds.MixInit();
    for (int slot = 0; slot < static_cast<int>(SoundFiles.size()); ++slot)
        sounds.MixLoadWave((programFolder / SoundFiles[static_cast<std::size_t>(slot)]).string(),
                           slot);
    soundsOpen = true;
    tickLoaded = false;
    if (positionSounds) LoadTick();
    currentLevel = 1;
    random.Seed(SecondsSinceMidnight());
    timer.SetInterval(Speeds[StartIntervalRow].SpeedInterval);
    SetSpeedPosition(StartSpeedPosition);
    scores.LoadScores();
    qCDebug(lcGame) << "started; program folder" << programFolder.c_str();
}

void Game::NewGame() {
    if (KeptFromWatched(GameCommand::NewGame)) return;
    Record(GameCommand::NewGame);
    // A crash still held on screen is let through first, so a finished game is ranked.
    LetHoldThrough();
    RecordEnd(GameEnding::NewGame);
    screen.ShowGameOver(false);
    practiceFolder = chosenFolder;
    practice = std::exchange(nextPractice, Practice::None);
    currentLevel = 1;
    if (recorder) {
        recorder->Started({random.SeedValue(), random.Draws(), timer.Interval(), speedPosition,
                           keepQuickTurn, practiceFolder, lives, growCount, playing,
                           levelPanelShown, coveredByDialog});
        recording = true;
        ending = false;
    }
    if (LoadLevel() != Outcome::LevelWaits) {
        // No game began: there is nothing to keep.
        recording = false;
        return;
    }
    SetPhase(GamePhase::WaitingForSpace);
    screen.SetPausePressed(false);
    SetScore(0);
    lives = StartLives;
    UpdateLives();
    qCDebug(lcGame) << "new game";
}

void Game::SetPhase(GamePhase next, bool tellAlways) {
    const bool changed = next != phase;
    phase = next;
    // A hold starts unseen; any other phase has none.
    holdSeen = false;
    timer.SetEnabled(phase == GamePhase::WaitingForSpace || phase == GamePhase::Running);
    // Told once, with what the screen shows it by, so nothing outside asks for it back.
    if (changed || tellAlways) screen.ShowPhase({phase, WaitingForStart(), field.Worm().HeadY});
    if (phase != GamePhase::Over) screen.ShowGameOver(false);
}

bool Game::WaitingForStart() const {
    return phase == GamePhase::WaitingForSpace ||
           (phase == GamePhase::Paused && pausedWhileWaiting);
}

bool Game::LevelInPlay() const {
    return phase == GamePhase::WaitingForSpace || phase == GamePhase::Running ||
           phase == GamePhase::Paused;
}

void Game::Pause() {
    if (KeptFromWatched(GameCommand::Pause)) return;
    Record(GameCommand::Pause);
    // A dialog opened during a crash's or a level end's hold comes after what follows it.
    LetHoldThrough();
    if (!playing) return;
    if (phase != GamePhase::Paused) {
        pausedWhileWaiting = phase == GamePhase::WaitingForSpace;
        SetPhase(GamePhase::Paused);
    }
    screen.SetPausePressed(true);
    qCDebug(lcGame) << "paused";
}

void Game::UnPause() {
    if (KeptFromWatched(GameCommand::UnPause)) return;
    Record(GameCommand::UnPause);
    if (!playing) return;
    if (phase == GamePhase::Paused)
        SetPhase(pausedWhileWaiting ? GamePhase::WaitingForSpace : GamePhase::Running);
    screen.SetPausePressed(false);
    qCDebug(lcGame) << "unpaused";
}

void Game::PauseClicked() {
    if (KeptFromWatched(GameCommand::PauseClicked)) return;
    Record(GameCommand::PauseClicked);
    if (levelPanelShown && WaitingForStart()) return;
    PauseToggle();
    // The look follows the game, whatever the click did to it.
    screen.SetPausePressed(phase == GamePhase::Paused);
}

void Game::PauseToggle() {
    if (!playing || phase == GamePhase::Crashed || phase == GamePhase::LevelEnded) return;
    // The button shows its own pressed state: only the game's phase changes here.
    if (phase == GamePhase::Paused) {
        SetPhase(pausedWhileWaiting ? GamePhase::WaitingForSpace : GamePhase::Running);
        qCDebug(lcGame) << "unpaused by the Pause button";
    } else {
        pausedWhileWaiting = phase == GamePhase::WaitingForSpace;
        SetPhase(GamePhase::Paused);
        qCDebug(lcGame) << "paused by the Pause button";
    }
}

void Game::Unload() {
    Record(GameCommand::Exit);
    // What the closing does on its own way is not recorded: a replay closes the same way.
    ending = true;
    Pause();
    closing = true;
    // A game still in play ends as if its last life were lost, so it is ranked.
    if (playing) LoseLives(lives);
    RecordEnd(GameEnding::Exit);
    sounds.MixCloseAll();
    soundsOpen = false;
    qCDebug(lcGame) << "closed";
}

void Game::EndBySignal() {
    Record(GameCommand::Signal);
    ending = true;
    // Nothing may ask the player from here on: a modal name entry would hold the ending.
    enterWithoutDialog = true;
    if (phase == GamePhase::Crashed) {
        // The held crash took its life already; no level is set up again for a game that ends.
        lives = 0;
        UpdateLives();
        GameOver();
    } else {
        Pause();
        if (playing) LoseLives(lives);
    }
    RecordEnd(GameEnding::Signal);
    enterWithoutDialog = false;
    sounds.MixCloseAll();
    soundsOpen = false;
    qCDebug(lcGame) << "closed by a signal";
}

void Game::SetScore(std::int64_t value) {
    score = value;
    screen.ShowScore(ScoreText());
}

void Game::SetUpFrom(const GameStart& start) {
    random.Seed(start.Seed);
    for (std::uint64_t draw = 0; draw < start.Draws; ++draw)
        random.Next();
    timer.SetInterval(start.Interval);
    SetSpeedPosition(start.SpeedPosition);
    SetKeepQuickTurn(start.KeepQuickTurn);
    PlayLevelsFrom(start.LevelFolder);
    lives = std::clamp(start.Lives, 0, MaxLives);
    growCount = std::max(0, start.GrowCount);
    playing = start.Playing;
    levelPanelShown = start.LevelPanelShown;
    coveredByDialog = start.CoveredByDialog;
}

bool Game::KeptFromWatched(GameCommand command, std::int32_t value) {
    if (!watched || fed) return false;
    if (recorder) recorder->Command(command, value);
    return true;
}

void Game::EndGameInPlay() {
    Record(GameCommand::NewGame);
    LetHoldThrough();
    RecordEnd(GameEnding::NewGame);
}

void Game::ShowTitle() {
    recording = false;
    playing = false;
    pausedWhileWaiting = false;
    levelPanelShown = false;
    keyLatch = false;
    keptTurn.reset();
    holdSeen = false;
    lives = 0;
    growCount = 0;
    score = 0;
    currentLevel = 1;
    screen.ClearField();
    screen.ShowLevelPanel(false);
    screen.ShowScore("");
    screen.ShowLevel("");
    screen.ShowLivesText("");
    for (int index = 0; index < MaxLives; ++index)
        screen.ShowLifeIcon(index, false);
    SetPhase(GamePhase::Idle, true);
    screen.SetPauseEnabled(false);
    screen.SetPausePressed(false);
}

void Game::Record(GameCommand command, std::int32_t value) {
    if (recording && recorder && !ending) recorder->Command(command, value);
}

void Game::RecordEnd(GameEnding why) {
    if (!recording) return;
    recording = false;
    ending = false;
    if (recorder) recorder->Ended({score, currentLevel, lives, why});
}

Position Game::CurrentPosition() const {
    return {field.Worm(), lives,        currentLevel,
            score,        growCount,    keyLatch,
            phase,        playing,      pausedWhileWaiting || phase == GamePhase::WaitingForSpace,
            newRank,      scores.Rows()};
}

bool Game::Restore(const Position& p) {
    const auto onBoard = [](std::int32_t x, std::int32_t y) { return Board::Contains(x, y); };
    const auto heading = [](Heading h) { return h >= Heading::None && h <= Heading::Right; };
    const bool wormFits = heading(p.Worm.Heading) && heading(p.Worm.LastHeading) &&
                          heading(p.Worm.TailHeading) && p.Lives >= 0 && p.Lives <= MaxLives &&
                          p.Worm.Length >= 0 && onBoard(p.Worm.HeadX, p.Worm.HeadY) &&
                          onBoard(p.Worm.TailX, p.Worm.TailY);
    // Playing means a level is in play or a crash or a level end is held; Running, Paused and
    // the holds only come with Playing.
    const bool held = p.Phase == GamePhase::Crashed || p.Phase == GamePhase::LevelEnded;
    const bool inPlay = p.Phase == GamePhase::WaitingForSpace || p.Phase == GamePhase::Running ||
                        p.Phase == GamePhase::Paused || held;
    const bool phaseFits =
        (!p.Playing || inPlay) &&
        (p.Playing || (p.Phase != GamePhase::Running && p.Phase != GamePhase::Paused && !held));
    if (!wormFits || !phaseFits || p.CurrentLevel < 0 || p.Score < 0 || p.GrowCount < 0 ||
        p.NewRank < 0 || p.NewRank > TopScoreRows)
        return false;
    // A game whose state is replaced no longer follows from its start: it is not recorded on.
    recording = false;
    field.SetWorm(p.Worm);
    lives = p.Lives;
    currentLevel = p.CurrentLevel;
    growCount = p.GrowCount;
    keyLatch = p.KeyLatch;
    keptTurn.reset();
    playing = p.Playing;
    pausedWhileWaiting = p.Phase == GamePhase::Paused && p.WaitingForStart;
    newRank = p.NewRank;
    scores.SetRows(p.TopScores);
    // A position taken over is told whole, even in the phase the game was in.
    SetPhase(p.Phase, true);
    SetScore(p.Score);
    // A level end held is counted already; its box shows the level just played until the next
    // one is set up.
    screen.ShowLevel(
        QString::number(phase == GamePhase::LevelEnded ? currentLevel - 1 : currentLevel));
    UpdateLives();
    return true;
}

CarriedGame Game::Carry() const {
    return {CurrentPosition(), field.Board(), field.ZimblePos(), field.HeartPos(),
            field.WarpPos(),   speedPosition, timer.Interval(),  random.SeedValue(),
            random.Draws(),    chosenFolder,  practiceFolder,    levelPanelShown,
            practice,          levelFilesTold};
}

bool Game::TakeOver(const CarriedGame& carried) {
    const Position& p = carried.At;
    // A crash or a level end held on screen is taken over held: the screen holds it on, and
    // what follows it waits for CrashShown or LevelEndShown as ever.
    // Before the first game there is only the title picture, with empty boxes.
    if (p.Phase != GamePhase::Idle || p.Playing) {
        if (!Restore(p)) return false;
        field.SetBoard(carried.Board, carried.Zimble, carried.Heart, carried.Warp);
    }
    random.Seed(carried.Seed);
    for (std::uint64_t draw = 0; draw < carried.Draws; ++draw)
        random.Next();
    SetSpeedPosition(carried.SpeedPosition);
    if (carried.Interval > 0) timer.SetInterval(carried.Interval);
    chosenFolder = carried.ChosenFolder;
    practiceFolder = carried.PracticeFolder;
    practice = carried.Practice;
    levelFilesTold = carried.LevelFilesTold;
    levelPanelShown = carried.LevelPanelShown && WaitingForStart();
    if (levelPanelShown) screen.ShowLevelPanel(true);
    // The Pause button as the game left it: usable from Space on, until the next level's panel
    // shows.
    screen.SetPauseEnabled(playing && !levelPanelShown);
    screen.SetPausePressed(phase == GamePhase::Paused);
    if (phase == GamePhase::Over) screen.ShowGameOver(true);
    return true;
}

void Game::SetAside() {
    recording = false;
    sounds.MixCloseAll();
    soundsOpen = false;
    qCDebug(lcGame) << "set aside to be taken over";
}

} // namespace grelk
