#pragma once

#include "common/ports.h"
#include "flow/game.h"

#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// So a failed comparison or a trace shows a text as it reads.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace grelk {
// So a failed comparison or a trace names a heading by its number.
inline std::ostream& operator<<(std::ostream& out, Heading heading) {
    return out << static_cast<int>(heading);
}
} // namespace grelk

namespace grelk::testing {

// Records what the game shows: the picture last painted in each cell, and every call in order.
class RecordingScreen : public Screen {
public:
    void PaintTile(int image, int x, int y) override;
    void ClearField() override;
    void ShowScore(const QString& text) override { Score = text.toStdString(); }
    void ShowLevel(const QString& text) override { Level = text.toStdString(); }
    void ShowLivesText(const QString& text) override { LivesText = text.toStdString(); }
    void ShowLifeIcon(int index, bool visible) override { LifeIcons.at(index) = visible; }
    void ShowLevelCaption(const QString& caption) override { Caption = caption.toStdString(); }
    void ShowLevelPanel(bool visible) override { PanelVisible = visible; }
    void SetPauseEnabled(bool enabled) override { PauseEnabled = enabled; }
    void SetPausePressed(bool pressed) override { PausePressed = pressed; }
    void ShowPhase(const PhaseChange& change) override { PhasesShown.push_back(change); }
    // Holds crashes only when told to; the game then waits for CrashShown.
    bool HoldCrash(int x, int y) override {
        if (HoldsCrashes) Holds.emplace_back(x, y);
        return HoldsCrashes;
    }
    // Holds level ends only when told to; the game then waits for LevelEndShown.
    bool HoldLevelEnd(int completed) override {
        if (HoldsLevelEnds) LevelEndHolds.push_back(completed);
        return HoldsLevelEnds;
    }
    void ShowGameOver(bool over) override { GameOverShown = over; }
    void ShowMessage(const QString& text) override { Messages.push_back(text.toStdString()); }
    QString EnterName(int rank) override;

    // Picture painted at a cell since the last clear; 0 when none (the title picture shows).
    int Painted(int x, int y) const;
    int CountVisibleLifeIcons() const;

    std::map<std::pair<int, int>, int> Cells;
    // The field's paints and clears in order: "paint <image> <x> <y>", "clear".
    std::vector<std::string> Calls;
    int Paints = 0;
    int Clears = 0;
    // What was shown, in UTF-8, as the tests write and match it.
    std::string Score, Level, LivesText, Caption;
    std::array<bool, 5> LifeIcons{};
    bool PanelVisible = false;
    bool PauseEnabled = false;
    bool PausePressed = false;
    std::vector<std::string> Messages;
    std::deque<std::string> NamesToType;
    std::vector<int> NameEntryRanks;
    // Every phase the game told, in order.
    std::vector<PhaseChange> PhasesShown;
    bool HoldsCrashes = false;
    std::vector<std::pair<int, int>> Holds;
    bool HoldsLevelEnds = false;
    std::vector<int> LevelEndHolds;
    bool GameOverShown = false;
    // Whether the game over card was up at each name entry.
    std::vector<bool> GameOverShownAtNameEntry;
};

class FakeTimer : public GameTimer {
public:
    void SetEnabled(bool enabled) override { On = enabled; }
    bool Enabled() const override { return On; }
    void SetInterval(int milliseconds) override { Ms = milliseconds; }
    int Interval() const override { return Ms; }
    bool On = false;
    int Ms = 0;
};

class RecordingSounds : public Sounds {
public:
    bool MixInit() override;
    void MixLoadWave(const std::string& file, int slot) override;
    void MixPlay(int slot, int loops) override;
    void MixCloseAll() override;
    void MixPlayPanned(int slot, int loops, int pan) override;
    void MixPlayTick(int distance, int side) override;
    // "init", "load <slot> <file name>", "play <slot> <loops>", "close",
    // "panned <slot> <loops> <pan>", "tick <distance> <side>".
    std::vector<std::string> Calls;
    std::vector<int> Played() const; // the slots played, in order
    void ForgetCalls() { Calls.clear(); }
};

// Hands out the numbers it was given, then 0.5 for ever, and counts what was drawn.
class ScriptedRandom : public Random {
public:
    void Seed(unsigned seed) override { Seeds.push_back(seed); }
    float Next() override;
    void Push(std::initializer_list<float> values) { Script.insert(Script.end(), values); }
    // The two numbers that make the cell draw pick (x, y) on a 20 x 20 field.
    void PushCell(int x, int y);
    // The draws of one MakeZimble call that puts the zimble at (x, y) and no heart or warp.
    void PushPlainZimble(int x, int y);
    std::deque<float> Script;
    std::vector<unsigned> Seeds;
    int Draws = 0;
};

// A store in memory. A write changes everything it names or, when WriteFailure is set, nothing.
class MemoryScoreStore : public ScoreStore {
public:
    // Counts the holds taken; a read or write made while one is held is noted "held".
    std::unique_ptr<StoreHold> Hold() override;
    StoreContents ReadAll(const std::vector<StoreKey>& keys) override;
    QString WriteAll(const std::vector<StoreValue>& values) override;
    StoreCopy KeepCopy() override;
    // Kept in UTF-8, as the tests write and match them.
    std::map<std::pair<std::string, std::string>, std::string> Values;
    // Whole writes made.
    int Writes = 0;
    // Reported by every read as what is wrong with the stored data.
    std::string Fault;
    // When set, every read fails with this reason: no values, the store unreadable.
    std::string ReadFailure;
    // When set, writes (or copies) fail with this reason and change nothing.
    std::string WriteFailure;
    std::string CopyFailure;
    // The values as they were at each copy kept.
    std::vector<std::map<std::pair<std::string, std::string>, std::string>> Copies;
    // "read", "write", "copy" in order, failed ones included.
    std::vector<std::string> Calls;
    int Holds = 0;
    bool Held = false;
    // Reads and writes made while the store was held.
    int HeldCalls = 0;
};

// A folder of its own under the system's temporary folder, removed with the object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& Path() const { return path; }
    void Write(const std::string& name, const std::string& text) const;

private:
    std::filesystem::path path;
};

// A level text from 20 rows of 20 characters: '#' hazard 34, '.' empty, 'S' start marker,
// 'Z' zimble, 'H' heart, 'W' warp, '7' wall piece 7.
std::string LevelText(const std::vector<std::string>& rows);

// A level with a closed border of hazards and the start marker at (10, 12).
std::string OpenLevelText();

// That level (the worm from its head at (10, 12) down to (10, 16), heading up) with `ahead` in
// column 10 of row `aheadY`: row 11 is what the next step meets, row 10 the step after.
std::string BoxWith(char ahead, int aheadY = 11);

// The board's field as 20 rows of characters, one per tile (see TileChar).
std::vector<std::string> BoardPicture(const Game& game, int columns = 20, int rows = 20);
char TileChar(std::int32_t code);

// The command of a classic key code: 32 Space, 37 to 40 Left, Up, Right, Down; any other
// code is some other key.
inline KeyCommand Key(int code) {
    switch (code) {
    case 32:
        return KeyCommand::Space;
    case 37:
        return KeyCommand::Left;
    case 38:
        return KeyCommand::Up;
    case 39:
        return KeyCommand::Right;
    case 40:
        return KeyCommand::Down;
    default:
        return KeyCommand::Other;
    }
}

// Plays a script on the game: '.' one tick, 'S' Space, 'L' 'U' 'R' 'D' the cursor keys;
// blanks are skipped, so a script can be grouped for reading.
void Play(Game& game, std::string_view script);

// Picture lines joined by line ends, so a failed comparison shows the board as a block.
std::string Joined(const std::vector<std::string>& lines);

// The text of a file under the test fixtures folder (GRELK_FIXTURES).
std::string FixtureText(const std::string& relativePath);

// A game over fakes, with its program folder in a temporary folder; Init is run.
struct GameRig {
    GameRig();
    RecordingScreen Screen;
    FakeTimer Timer;
    RecordingSounds Sound;
    ScriptedRandom Rand;
    MemoryScoreStore Store;
    TempFolder Folder;
    Game TheGame;
};

} // namespace grelk::testing
