#pragma once

#include "replay/replay.h"

#include <cstddef>
#include <functional>
#include <set>
#include <string>

namespace grelk {

// Records each game it is told of as a replay, within a bound on its size: a game that outgrows
// it goes on unrecorded from there, its replay marked cut short.
class ReplayRecorder final : public GameRecorder {
public:
    explicit ReplayRecorder(std::size_t bound = MaxReplayBytes);

    // Called with each game's replay as the game ends.
    void OnEnded(std::function<void(const Replay&)> told) { ended = std::move(told); }
    // Called with the game's replay, its result filled in, just before the game's row is saved
    // in the top-ten table.
    void OnEnteringTable(std::function<void(const Replay&)> told) { entering = std::move(told); }
    // The game being recorded, or the last one.
    const grelk::Replay& Replay() const { return replay; }
    bool InProgress() const { return inProgress; }

    // Goes on recording a watched game the viewer takes over at step `steps`: the replay
    // holds `recorded`'s first `events` commands and what the game passed through before that
    // step, marked taken over, and records what the player does from there.
    void GoOnFrom(const grelk::Replay& recorded, std::size_t events, std::uint32_t steps,
                  const Game& game);

    void Started(const GameStart& start) override;
    void Stepping(const Game& game) override;
    void Command(GameCommand command, std::int32_t value) override;
    void LevelRead(std::int32_t level, const std::filesystem::path& file,
                   std::string_view text) override;
    void NameEntered(const QString& name) override;
    void EnteringTable(const GameResult& result) override;
    void Ended(const GameResult& result) override;

private:
    // Takes `bytes` more of the bound; false, and the replay cut short, once it is spent.
    bool Take(std::size_t bytes);

    std::size_t bound;
    std::size_t used = 0;
    grelk::Replay replay;
    bool inProgress = false;
    std::set<std::string> filesHashed;
    // The score, level and lives of the last checkpoint.
    bool checked = false;
    std::int64_t lastScore = 0;
    std::int32_t lastLevel = 0;
    std::int32_t lastLives = 0;
    std::function<void(const grelk::Replay&)> ended;
    std::function<void(const grelk::Replay&)> entering;
};

// The checkpoint of the game as it stands before movement step `step` + 1.
ReplayCheckpoint CheckpointOf(const Game& game, std::uint32_t step);

} // namespace grelk
