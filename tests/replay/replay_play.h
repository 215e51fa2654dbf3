#pragma once

// What the replay tests share: a game over quiet ports on the shipped levels, and a recorder
// that also notes the whole state before every step.

#include "flow/game.h"
#include "replay/replay_recorder.h"
#include "tests/support/fakes.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace grelk::testing {

inline std::filesystem::path ShippedLevels() {
    const char* source = std::getenv("GRELK_SOURCE_DIR");
    return std::filesystem::path(source ? source : ".") / "data" / "levels";
}

// Everything a step can change: a replay that differs anywhere differs here.
struct StepState {
    std::uint64_t Numbers = 0;
    Board Cells;
    bool operator==(const StepState&) const = default;
};

inline StepState StateOf(const Game& game) {
    std::uint64_t hash = 14695981039346656037ULL;
    const auto mix = [&hash](std::int64_t value) {
        hash ^= static_cast<std::uint64_t>(value);
        hash *= 1099511628211ULL;
    };
    const WormState& w = game.Worm();
    for (const std::int64_t value :
         {std::int64_t{w.Length}, std::int64_t(w.Heading), std::int64_t(w.LastHeading),
          std::int64_t(w.TailHeading), std::int64_t{w.HeadX}, std::int64_t{w.HeadY},
          std::int64_t{w.TailX}, std::int64_t{w.TailY}, std::int64_t(game.Phase()),
          std::int64_t{game.Playing()}, std::int64_t{game.KeyLatch()}, std::int64_t{game.Lives()},
          std::int64_t{game.CurrentLevel()}, std::int64_t{game.GrowCount()}, game.Score(),
          std::int64_t{game.SpeedPosition()}, std::int64_t{game.KeepQuickTurn()},
          std::int64_t{game.LevelPanelShown()}})
        mix(value);
    return {hash, game.Board()};
}

// Records as a ReplayRecorder does, and keeps the fingerprint before every step of each game.
class TracingRecorder final : public GameRecorder {
public:
    ReplayRecorder Recorder;
    // Off, only the replays are kept (a long run of long games).
    bool KeepStates = true;
    std::vector<StepState> Trace;
    // Each game's replay, and its state before every step while it was recorded.
    std::vector<std::pair<Replay, std::vector<StepState>>> Games;

    void Started(const GameStart& start) override {
        Trace.clear();
        Recorder.Started(start);
    }
    void Stepping(const Game& game) override {
        if (KeepStates) Trace.push_back(StateOf(game));
        Recorder.Stepping(game);
    }
    void Command(GameCommand command, std::int32_t value) override {
        Recorder.Command(command, value);
    }
    void LevelRead(std::int32_t level, const std::filesystem::path& file,
                   std::string_view text) override {
        Recorder.LevelRead(level, file, text);
    }
    void NameEntered(const QString& name) override { Recorder.NameEntered(name); }
    void Ended(const GameResult& result) override {
        Recorder.Ended(result);
        Games.emplace_back(Recorder.Replay(), Trace);
    }
};

// A screen nobody looks at; it holds crashes and level ends when told to. Its name entry and
// message boxes cover the window as the main window's do: the game is told at once, from inside
// its own call, and told the cover has gone once that call has returned (Uncover).
class QuietScreen final : public Screen {
public:
    bool Holds = false;
    QString Name = QStringLiteral("Ann");
    Game* Covers = nullptr;
    bool Covered = false;
    void Cover() {
        if (Covers && !Covered) Covers->SetCoveredByDialog(true);
        Covered = Covers != nullptr;
    }
    void Uncover() {
        if (Covered) Covers->SetCoveredByDialog(false);
        Covered = false;
    }
    void PaintTile(int, int, int) override {}
    void ClearField() override {}
    void ShowScore(const QString&) override {}
    void ShowLevel(const QString&) override {}
    void ShowLivesText(const QString&) override {}
    void ShowLifeIcon(int, bool) override {}
    void ShowLevelCaption(const QString&) override {}
    void ShowLevelPanel(bool) override {}
    void SetPauseEnabled(bool) override {}
    void SetPausePressed(bool) override {}
    bool HoldCrash(int, int) override { return Holds; }
    bool HoldLevelEnd(int) override { return Holds; }
    void ShowMessage(const QString&) override { Cover(); }
    QString EnterName(int) override {
        Cover();
        return Name;
    }
};

class QuietSounds final : public Sounds {
public:
    bool MixInit() override { return false; }
    void MixLoadWave(const std::string&, int) override {}
    void MixPlay(int, int) override {}
    void MixCloseAll() override {}
};

// A run of the game on the shipped levels, with the real generator, recorded.
struct RecordedRun {
    QuietScreen Screen;
    FakeTimer Timer;
    QuietSounds Sound;
    RandomGenerator Generator;
    MemoryScoreStore Store;
    Game TheGame{Screen, Timer, Sound, Generator, Store, ShippedLevels()};
    TracingRecorder Tracer;
    RecordedRun() {
        Screen.Covers = &TheGame;
        TheGame.Init();
        TheGame.SetRecorder(&Tracer);
    }
    // The generator seeded with `seed` in place of the time of day, so a test repeats.
    void Seed(unsigned seed) {
        TheGame.SetUpFrom({seed, 0, Game::SpeedTable()[StartIntervalRow].SpeedInterval,
                           StartSpeedPosition, false, std::nullopt, 0, 0, false, false, false});
    }
};

} // namespace grelk::testing
