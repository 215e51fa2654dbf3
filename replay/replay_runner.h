#pragma once

#include "replay/replay.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace grelk {

class Game;

// What running a replay came to.
struct ReplayCheck {
    // The game ended as recorded, step for step.
    bool Matches = false;
    // Where and how the game went another way, in words; empty when it matches.
    std::string Difference;
    // How the game ran ended (as far as it got).
    GameResult Result;
    std::uint32_t Steps = 0;
};

// Plays a replay's game again with no window, no sound and no store: the game's own code, fed
// the recorded start and commands at their steps, checked against the recording as it goes.
class ReplayRunner {
public:
    // `programFolder` holds the game's own levels; `levelFolder`, when given, stands in for the
    // folder of a practice game's replay (one recorded from another folder).
    ReplayRunner(const Replay& replay, std::filesystem::path programFolder,
                 std::optional<std::filesystem::path> levelFolder = std::nullopt);
    ~ReplayRunner();
    ReplayRunner(const ReplayRunner&) = delete;
    ReplayRunner& operator=(const ReplayRunner&) = delete;

    // Told before each movement step with the steps so far and the game as it stands.
    void OnStep(std::function<void(std::uint32_t, const Game&)> told);
    // Runs the whole game; a replay cut short cannot be checked and is refused in words.
    ReplayCheck Run();

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

// Whether the level files `replay` names are in `folder` as they were recorded: empty when they
// are, else the first that is missing or differs, named in words.
std::string LevelFilesDifference(const Replay& replay, const std::filesystem::path& folder);

// A result as --verify prints it: "score 1230, level 7, game over, Ann".
std::string ResultLine(const GameResult& result, const std::string& name);

} // namespace grelk
