#pragma once

#include "server/score_database.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace grelk {

// How a submission went, as the HTTP status it is answered with and words for the player.
struct SubmitResult {
    int Status = 0;
    std::string Message;
    // The replay's identity when it is kept (now or before).
    std::string Id;
};

struct ServiceLimits {
    // Submissions an address may make in one minute, whatever becomes of them.
    int SubmissionsPerMinute = 10;
    // Steps a replay may run for its check: the verdict never depends on the machine's speed.
    std::uint32_t MaxCheckedSteps = 5'000'000;
};

// The world list's rules over its database: a score is kept only once the replay it comes as
// has been run with the game's own code on the game's own levels and ends as it says.
class ScoreService {
public:
    // `levels` is the folder of the game's own level files. `clock` gives seconds since 1970.
    ScoreService(ScoreDatabase& database, std::filesystem::path levels, ServiceLimits limits = {},
                 std::function<std::int64_t()> clock = {});

    // `address` is the client's, for the limit. Never throws: a database that cannot be
    // reached answers 503.
    SubmitResult Submit(std::string_view body, const std::string& address);
    // These throw DatabaseUnavailable.
    std::vector<StoredScore> TopTen();
    std::optional<std::string> ReplayOf(const std::string& id);
    bool Remove(const std::string& id);
    bool Healthy();

private:
    ScoreDatabase& database;
    std::filesystem::path levels;
    ServiceLimits limits;
    std::function<std::int64_t()> clock;
};

// Why a name cannot stand in the world list, or empty when it can: 1 to 20 characters of
// UTF-8, as the name entry takes them, none of them a control character.
std::string NameFault(std::string_view name);

// A replay identity as the server hands them out: lower-case hex.
bool LooksLikeId(std::string_view id);

} // namespace grelk
