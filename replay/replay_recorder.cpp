#include "replay/replay_recorder.h"

#include "common/version.h"
#include "flow/game.h"
#include "replay/replay_text.h"

#include <QString>

#include <algorithm>

namespace grelk {

namespace {
// Room kept for the lines every replay has (a level folder's path and a name at their
// longest), and what one line of each kind may take at most.
constexpr std::size_t FixedBytes = 512 + MaxReplayPathBytes + MaxReplayNameBytes;
constexpr std::size_t EventBytes = 40;
constexpr std::size_t CheckpointBytes = 100;
constexpr std::size_t LevelBytes = 110;
// Text a replay can hold on one line: control characters become '?', and it is cut at a
// character's edge within `most` bytes.
std::string OneLine(std::string text, std::size_t most) {
    // Bytes that are not UTF-8 (a path may hold any) become the replacement character.
    text = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toStdString();
    if (text.size() > most) {
        std::size_t cut = most;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xc0U) == 0x80U)
            --cut;
        text.resize(cut);
    }
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return text;
}

} // namespace

ReplayCheckpoint CheckpointOf(const Game& game, std::uint32_t step) {
    const WormState& worm = game.Worm();
    return {step,        game.Score(), game.CurrentLevel(), game.Lives(),
            worm.Length, worm.HeadX,   worm.HeadY};
}

ReplayRecorder::ReplayRecorder(std::size_t most) : bound(most) {}

void ReplayRecorder::Started(const GameStart& start) {
    replay = {};
    replay.RecordedBy = std::string(GameVersion);
    replay.Seed = start.Seed;
    replay.Draws = start.Draws;
    replay.Interval = start.Interval;
    replay.SpeedPosition = start.SpeedPosition;
    replay.KeepQuickTurn = start.KeepQuickTurn;
    replay.CarriedLives = start.Lives;
    replay.CarriedGrowth = start.GrowCount;
    replay.CarriedPlaying = start.Playing;
    replay.CarriedPanel = start.LevelPanelShown;
    replay.CarriedDialog = start.CoveredByDialog;
    if (start.LevelFolder)
        replay.LevelFolder = OneLine(start.LevelFolder->string(), MaxReplayPathBytes);
    used = FixedBytes;
    filesHashed.clear();
    checked = false;
    inProgress = true;
    // A run that has drawn more than a replay may hold cannot be replayed.
    if (start.Draws > MaxReplayDraws) {
        replay.Draws = 0;
        replay.CutShort = true;
    }
}

void ReplayRecorder::GoOnFrom(const grelk::Replay& recorded, std::size_t events,
                              std::uint32_t steps, const Game& game) {
    replay = recorded;
    replay.RecordedBy = std::string(GameVersion);
    replay.Events.resize(std::min(events, replay.Events.size()));
    std::erase_if(replay.Checkpoints,
                  [steps](const ReplayCheckpoint& c) { return c.Step >= steps; });
    std::erase_if(replay.Levels,
                  [&game](const ReplayLevel& level) { return level.Level > game.CurrentLevel(); });
    replay.Steps = steps;
    replay.CutShort = false;
    replay.CutShortAt = 0;
    replay.TakenOver = true;
    replay.TakenOverAt = steps;
    replay.Result = {};
    replay.Name.clear();
    filesHashed.clear();
    for (const ReplayLevel& level : replay.Levels)
        filesHashed.insert(level.File);
    used = FixedBytes + replay.Events.size() * EventBytes +
           replay.Checkpoints.size() * CheckpointBytes + replay.Levels.size() * LevelBytes;
    // The next step is compared with the last checkpoint kept, as the recording would have.
    checked = !replay.Checkpoints.empty();
    if (checked) {
        lastScore = replay.Checkpoints.back().Score;
        lastLevel = replay.Checkpoints.back().Level;
        lastLives = replay.Checkpoints.back().Lives;
    }
    inProgress = true;
}

bool ReplayRecorder::Take(std::size_t bytes) {
    if (replay.CutShort) return false;
    if (used + bytes <= bound) {
        used += bytes;
        return true;
    }
    replay.CutShort = true;
    replay.CutShortAt = replay.Steps;
    return false;
}

void ReplayRecorder::Stepping(const Game& game) {
    if (!inProgress) return;
    if (replay.Steps == MaxReplaySteps) {
        Take(bound);
        return;
    }
    // Compared at each step, written only when the score, level or lives changed: a few
    // integers, so recording costs nothing a player could notice.
    if (!checked || game.Score() != lastScore || game.CurrentLevel() != lastLevel ||
        game.Lives() != lastLives) {
        checked = true;
        lastScore = game.Score();
        lastLevel = game.CurrentLevel();
        lastLives = game.Lives();
        if (Take(CheckpointBytes)) replay.Checkpoints.push_back(CheckpointOf(game, replay.Steps));
    }
    ++replay.Steps;
}

void ReplayRecorder::Command(GameCommand command, std::int32_t value) {
    if (inProgress && Take(EventBytes)) replay.Events.push_back({replay.Steps, command, value});
}

void ReplayRecorder::LevelRead(std::int32_t level, const std::filesystem::path& file,
                               std::string_view text) {
    if (!inProgress) return;
    const std::string name = file.filename().string();
    if (!filesHashed.insert(name).second || !Take(LevelBytes)) return;
    replay.Levels.push_back({level, name, LevelHash(text)});
}

void ReplayRecorder::NameEntered(const QString& name) {
    if (!inProgress) return;
    // The name entry holds 20 characters; anything else is cut to what a replay may hold. The
    // replay file keeps it in UTF-8.
    replay.Name = OneLine(name.toStdString(), MaxReplayNameBytes);
}

void ReplayRecorder::EnteringTable(const GameResult& result) {
    if (!inProgress || !entering) return;
    grelk::Replay whole = replay;
    whole.Result = result;
    entering(whole);
}

void ReplayRecorder::Ended(const GameResult& result) {
    if (!inProgress) return;
    inProgress = false;
    replay.Result = result;
    if (ended) ended(replay);
}

} // namespace grelk
