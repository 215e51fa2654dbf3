#pragma once

#include "flow/game_recorder.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace grelk {

// A replay file holds at most this much; a recording that would grow past it goes on
// unrecorded and is marked cut short.
inline constexpr std::size_t MaxReplayBytes = std::size_t{4} << 20;
// Steps a replay may hold: more than three weeks of play at the fastest speed, few enough
// that a hostile file cannot keep a check busy for long.
inline constexpr std::uint32_t MaxReplaySteps = 20'000'000;
// Numbers drawn before the game began; a hostile count must not keep a check busy either.
inline constexpr std::uint64_t MaxReplayDraws = 20'000'000;
// Names are typed into a field of 20 characters; four bytes each at most in UTF-8.
inline constexpr std::size_t MaxReplayNameBytes = 80;
inline constexpr std::size_t MaxReplayPathBytes = 4096;

// A command at the step it came after: step 0 is before the first movement step.
struct ReplayEvent {
    std::uint32_t Step = 0;
    GameCommand Command = GameCommand::KeyOther;
    std::int32_t Value = 0;
    bool operator==(const ReplayEvent&) const = default;
};

// The game as it stood before movement step Step + 1, recorded when the score, level or lives
// had changed: a replay that goes another way is caught at the first step it shows.
struct ReplayCheckpoint {
    std::uint32_t Step = 0;
    std::int64_t Score = 0;
    std::int32_t Level = 0;
    std::int32_t Lives = 0;
    std::int32_t Length = 0;
    std::int32_t HeadX = 0;
    std::int32_t HeadY = 0;
    bool operator==(const ReplayCheckpoint&) const = default;
};

// A level file as it was played: its name in the level folder and a hash of its bytes.
struct ReplayLevel {
    std::int32_t Level = 0;
    std::string File;
    std::string Hash;
    bool operator==(const ReplayLevel&) const = default;
};

struct Replay {
    // The version of the game that recorded it, for people reading the file.
    std::string RecordedBy;
    std::uint32_t Seed = 0;
    std::uint64_t Draws = 0;
    std::int32_t Interval = 0;
    std::int32_t SpeedPosition = 0;
    bool KeepQuickTurn = false;
    // What the game before left behind (see GameStart).
    std::int32_t CarriedLives = 0;
    std::int32_t CarriedGrowth = 0;
    bool CarriedPlaying = false;
    bool CarriedPanel = false;
    bool CarriedDialog = false;
    // Empty for the game's own levels.
    std::string LevelFolder;
    std::vector<ReplayLevel> Levels;
    // Watched up to step TakenOverAt, then played on by the viewer: practice, never ranked.
    bool TakenOver = false;
    std::uint32_t TakenOverAt = 0;
    std::vector<ReplayEvent> Events;
    std::vector<ReplayCheckpoint> Checkpoints;
    // Movement steps the game ran, to its end.
    std::uint32_t Steps = 0;
    // Recorded up to this step only; 0 when recorded whole.
    std::uint32_t CutShortAt = 0;
    bool CutShort = false;
    GameResult Result;
    // The name the game's row was entered under; empty when none was.
    std::string Name;
    bool operator==(const Replay&) const = default;
};

} // namespace grelk
