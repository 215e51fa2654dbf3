#include "flow/game.h"
#include "flow/log.h"
#include "flow/text_value.h"
#include "scores/score_codec.h"

#include <algorithm>
#include <cmath>

namespace grelk {

namespace {

constexpr std::string_view NamesSection = "Names";
constexpr std::string_view ScoresSection = "Scores";

// The key of a row: its number after one space (" 1" ... " 10"), the form the stored table
// has always used.
std::string RowKey(int row) {
    return " " + std::to_string(row);
}

// The numeric value of a score field as a whole score; beyond the stored form's range it is
// kept at the nearer end rather than wrapping.
std::int32_t WholeScore(std::string_view text) {
    const double value = std::nearbyint(NumericValue(text));
    return static_cast<std::int32_t>(std::clamp(value, 0.0, double{MaxStoredScore}));
}

} // namespace

void Game::LoadScores() {
    for (int row = 1; row <= TopScoreRows; ++row) {
        ScoreRow& entry = topScores[static_cast<std::size_t>(row)];
        entry.Name = store.Read(NamesSection, RowKey(row));
        entry.Score = ScoreFromStoredText(store.Read(ScoresSection, RowKey(row)));
    }
}

void Game::SaveScores() {
    for (int row = 1; row <= TopScoreRows; ++row) {
        const ScoreRow& entry = topScores[static_cast<std::size_t>(row)];
        store.Write(NamesSection, RowKey(row), entry.Name);
        store.Write(ScoresSection, RowKey(row), StoredScoreText(WholeScore(entry.Score)));
    }
    qCDebug(lcGame) << "scores saved";
}

} // namespace grelk
