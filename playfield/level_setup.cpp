/*
 * Finds, reads and lays out the level for the current level number. LevelFileFor picks the file,
 * falling back to the files that are present when the level's own file is missing. LoadLevel reads
 * and parses the text, resets the worm, and writes every board cell. It then lays the worm upward
 * from the start marker and leaves the game waiting for Space. StopForMissingLevel ends play with
 * a message when no file can be read.
 */
#include "flow/game.h"
#include "flow/log.h"
#include "playfield/level_faults.h"
#include "playfield/tiles.h"

#include <iostream>

namespace grelk {

namespace {
// More consecutive level files than any set will hold; bounds the count of a strange folder.
constexpr std::int32_t MaxLevelFiles = 9999;
} // namespace

// The level's own file wins; otherwise the numbered files from 01.lev upward are counted, and the
// level number wraps over that count.
std::optional<std::filesystem::path> Game::LevelFileFor(std::int32_t level) const {
    std::error_code error;
    auto own = programFolder / LevelFileName(level);
    if (std::filesystem::is_regular_file(own, error)) return own;
    // Past the last file the layouts repeat from the first.
    std::int32_t count = 0;
    // Counting stops at the first missing number, so files after a gap are never reached;
    // MaxLevelFiles caps the checks in a folder with very many files.
    while (count < MaxLevelFiles &&
           std::filesystem::is_regular_file(programFolder / LevelFileName(count + 1), error))
        ++count;
    // Without 01.lev there is nothing to wrap to.
    if (count == 0) return std::nullopt;
    // With 5 files, level 7 gives (6 % 5 + 5) % 5 = 1, so 02.lev. Adding count keeps a level of 0
    // or below non-negative: level 0 gives (-1 + 5) % 5 = 4, so 05.lev.
    const std::int32_t index = ((level - 1) % count + count) % count;
    return programFolder / LevelFileName(index + 1);
}

Outcome Game::LoadLevel() {
    const auto path = LevelFileFor(currentLevel);
    std::optional<std::string> text;
    if (path) text = ReadTextFile(*path);
    if (!text)
        return StopForMissingLevel(path.value_or(programFolder / LevelFileName(currentLevel)));
    keyLatch = false;
    const std::string number = std::to_string(currentLevel);
    screen.ShowLevel(number);
    screen.ShowLevelCaption("Level " + number);
    worm.Length = StartLength;
    worm.Heading = Heading::Up;
    worm.LastHeading = Heading::Up;
    worm.TailHeading = Heading::Up;
    screen.ClearField();
    // Parsing never fails; only the first content problem is written to standard error, and the
    // level loads regardless.
    const ParsedLevel level = ParseLevel(*text);
    if (const auto problems = ContentProblems(level); !problems.empty())
        std::cerr << "grelk: " << ProblemLine(path->string(), problems.front()) << '\n';

    // If the text has no start marker, start keeps GridPoint's default; with several, the last in
    // row order wins, since later ones overwrite it.
    GridPoint start;
    for (std::int32_t y = 0; y <= BoardMax.Y; ++y) {
        for (std::int32_t x = 0; x <= BoardMax.X; ++x) {
            // Board cells beyond the level's rows and columns, up to BoardMax, are filled as
            // empty.
            const std::int32_t value =
                y < FieldRows && x < FieldColumns
                    ? level.Values[static_cast<std::size_t>(y * FieldColumns + x)]
                    : TileEmpty;
            // The raw value is stored first, so a value with no picture stays on the board as read
            // while only its display becomes the grey hazard.
            board.Set(x, y, value);
            if (value == StartMarker) {
                start = {x, y};
            } else if (value == TileEmpty) {
                MakeBlock(TileBlank, x, y);
            } else if (HasPicture(value)) {
                // A small picture sits on black, not on a corner of the title picture.
                if (IsSmallPicture(value)) screen.PaintTile(TileBlank, x, y);
                MakeBlock(value, x, y);
            } else {
                // No picture of its own: it stays as read, a hazard, and shows as one.
                screen.PaintTile(TileGreyHazard, x, y);
            }
        }
    }
    // The worm hangs straight down from the start, head first. With Length 3 and start (5,10), the
    // head is at (5,10), the body at (5,11) and the tail at (5,12), all facing up.
    for (std::int32_t k = 0; k < worm.Length; ++k) {
        const std::int32_t y = start.Y + k;
        if (k == 0) {
            worm.HeadX = start.X;
            worm.HeadY = y;
            MakeBlock(TileHeadUp, start.X, y);
        } else if (k == worm.Length - 1) {
            worm.TailX = start.X;
            worm.TailY = y;
            MakeBlock(TileTailUp, start.X, y);
        } else {
            MakeBlock(TileBodyVertical, start.X, y);
        }
    }
    SetPhase(GamePhase::WaitingForSpace);
    MakeZimble();
    qCDebug(lcGame) << "level" << currentLevel << "loaded from" << path->c_str() << "start"
                    << start.X << start.Y;
    return Outcome::LevelWaits;
}

// Stops play, clears and disables pause, and reports the file by log and on screen; the caller
// gets LevelFailed.
Outcome Game::StopForMissingLevel(const std::filesystem::path& missing) {
    playing = false;
    SetPhase(GamePhase::Idle);
    screen.SetPausePressed(false);
    screen.SetPauseEnabled(false);
    qCWarning(lcGame) << "no level file" << missing.c_str();
    screen.ShowMessage("The level file " + missing.string() +
                       " cannot be read. Grelk! needs its level files in its own folder.");
    return Outcome::LevelFailed;
}

} // namespace grelk
