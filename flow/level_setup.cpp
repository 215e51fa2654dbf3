#include "common/log.h"
#include "files/safe_file.h"
#include "flow/game.h"
#include "playfield/level_faults.h"
#include "playfield/level_file.h"
#include "playfield/tiles.h"

#include <QCoreApplication>

namespace grelk {

namespace {
// More consecutive level files than any set will hold; bounds the count of a strange folder.
constexpr std::int32_t MaxLevelFiles = 9999;

// Whether the folder holds anything under this name, readable or not (a dangling link too).
bool Present(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}
} // namespace

void Game::PlayLevelsFrom(std::optional<std::filesystem::path> folder) {
    chosenFolder = std::move(folder);
    qCDebug(lcGame) << "next games play levels from"
                    << (chosenFolder ? chosenFolder->c_str() : "the game's own folder");
}

std::optional<std::filesystem::path> Game::LevelFileFor(std::int32_t level) const {
    // Only an absent file wraps round to the first layouts; a file that is there but cannot be
    // read or played is that level's file, and its fault is told.
    const std::filesystem::path& folder = LevelFolder();
    auto own = folder / LevelFileName(level);
    if (Present(own)) return own;
    std::int32_t count = 0;
    while (count < MaxLevelFiles && Present(folder / LevelFileName(count + 1)))
        ++count;
    if (count == 0) return std::nullopt;
    const std::int32_t index = ((level - 1) % count + count) % count;
    return folder / LevelFileName(index + 1);
}

Outcome Game::LoadLevel() {
    const auto path = LevelFileFor(currentLevel);
    if (!path)
        return RefuseLevel(LevelFolder() / LevelFileName(currentLevel),
                           UnreadableProblem({std::nullopt, ReadFailure::Missing, 0}));
    const TextRead read = ReadLevelText(*path);
    if (!read.Text) return RefuseLevel(*path, UnreadableProblem(read));
    // A level that reads is laid out as it reads and played, however harsh: a worm that
    // crashes at once loses an ordinary life.
    const ParsedLevel level = ParseLevel(*read.Text);
    if (recording && recorder) recorder->LevelRead(currentLevel, *path, *read.Text);

    keyLatch = false;
    keptTurn.reset();
    const QString number = QString::number(currentLevel);
    screen.ShowLevel(number);
    screen.ShowLevelCaption(QCoreApplication::translate("Game", "Level %1").arg(number));
    const GridPoint start = field.LayOut(level);
    SetPhase(GamePhase::WaitingForSpace);
    field.MakeZimble(lives, currentLevel);
    qCDebug(lcGame) << "level" << currentLevel << "loaded from" << path->c_str() << "start"
                    << start.X << start.Y;
    TellLevelFaults(*path, SetUpProblems(level));
    return Outcome::LevelWaits;
}

void Game::TellLevelFaults(const std::filesystem::path& file,
                           const std::vector<LevelProblem>& problems) {
    if (problems.empty() || !levelFilesTold.insert(file.string()).second) return;
    const QString line = ProblemLine(ShownName(file), problems.front());
    qCWarning(lcGame).noquote() << line;
    QString text =
        QCoreApplication::translate("Game", "This level's file has a fault; the level is played as "
                                            "the file reads.") +
        QStringLiteral("\n\n") + line;
    if (const int more = static_cast<int>(problems.size()) - 1; more > 0)
        text += QStringLiteral("\n\n") +
                QCoreApplication::translate("Game", "(%n more in the same file.)", nullptr, more);
    // No step may run under the box; the level then waits for Space as usual.
    timer.SetEnabled(false);
    screen.ShowMessage(text);
    SetPhase(phase);
}

Outcome Game::RefuseLevel(const std::filesystem::path& file, const LevelProblem& problem) {
    playing = false;
    SetPhase(GamePhase::Idle);
    screen.SetPausePressed(false);
    screen.SetPauseEnabled(false);
    const QString line = ProblemLine(ShownName(file), problem);
    qCWarning(lcGame).noquote() << "level" << currentLevel << "cannot be set up:" << line;
    screen.ShowMessage(
        QCoreApplication::translate("Game", "Level %1 cannot be set up.").arg(currentLevel) +
        QStringLiteral("\n\n") + line);
    return Outcome::LevelFailed;
}

} // namespace grelk
