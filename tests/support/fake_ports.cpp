/*
 * Implements the test fakes declared in fakes.h: a screen, a sound mixer and a random source that
 * record or script what the game does, an in-memory score store with failures that tests can
 * switch on, and a temporary folder that removes itself. It also holds helpers that build level
 * texts, draw the board as characters and replay key scripts. The fakes keep what they receive in
 * public fields for tests to inspect. Tests set the scripted values, such as random numbers, typed
 * names and failure reasons, before the game runs. GameRig wires one of each fake into a Game and
 * runs Init.
 */
#include "tests/support/fakes.h"

#include "playfield/tiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

namespace grelk::testing {

// Painting the same cell again overwrites its image in Cells, while Calls keeps every paint in
// order.
void RecordingScreen::PaintTile(int image, int x, int y) {
    Cells[{x, y}] = image;
    ++Paints;
    Calls.push_back("paint " + std::to_string(image) + " " + std::to_string(x) + " " +
                    std::to_string(y));
}

// Emptying Cells makes Painted report 0 everywhere until the next paint; Calls keeps the history.
void RecordingScreen::ClearField() {
    Cells.clear();
    ++Clears;
    Calls.emplace_back("clear");
}

// Each call notes the rank and the game-over state; when no names are queued, it returns an empty
// text.
QString RecordingScreen::EnterName(int rank) {
    NameEntryRanks.push_back(rank);
    GameOverShownAtNameEntry.push_back(GameOverShown);
    if (NamesToType.empty()) return {};
    QString name = QString::fromStdString(NamesToType.front());
    NamesToType.pop_front();
    return name;
}

int RecordingScreen::Painted(int x, int y) const {
    const auto found = Cells.find({x, y});
    return found == Cells.end() ? 0 : found->second;
}

int RecordingScreen::CountVisibleLifeIcons() const {
    int count = 0;
    for (bool visible : LifeIcons)
        count += visible ? 1 : 0;
    return count;
}

bool RecordingSounds::MixInit() {
    Calls.emplace_back("init");
    return true;
}

void RecordingSounds::MixLoadWave(const std::string& file, int slot) {
    Calls.push_back("load " + std::to_string(slot) + " " +
                    std::filesystem::path(file).filename().string());
}

void RecordingSounds::MixPlay(int slot, int loops) {
    Calls.push_back("play " + std::to_string(slot) + " " + std::to_string(loops));
}

void RecordingSounds::MixCloseAll() {
    Calls.emplace_back("close");
}

void RecordingSounds::MixPlayPanned(int slot, int loops, int pan) {
    Calls.push_back("panned " + std::to_string(slot) + " " + std::to_string(loops) + " " +
                    std::to_string(pan));
}

void RecordingSounds::MixPlayTick(int distance, int side) {
    Calls.push_back("tick " + std::to_string(distance) + " " + std::to_string(side));
}

std::vector<int> RecordingSounds::Played() const {
    std::vector<int> played;
    for (const std::string& call : Calls)
        if (call.rfind("play ", 0) == 0) played.push_back(call[5] - '0');
    return played;
}

// Every call counts as a draw, including the 0.5 returned once the script is used up.
float ScriptedRandom::Next() {
    ++Draws;
    if (Script.empty()) return 0.5f;
    const float value = Script.front();
    Script.pop_front();
    return value;
}

// For x = 3 this pushes 3.5 / 19.9999, about 0.175; the y value is pushed right after it.
void ScriptedRandom::PushCell(int x, int y) {
    // The middle of the span that the draw cuts down to x (and y).
    Push({static_cast<float>((x + 0.5) / 19.9999), static_cast<float>((y + 0.5) / 19.9999)});
}

void ScriptedRandom::PushPlainZimble(int x, int y) {
    PushCell(x, y);
    // Both bonus rolls miss.
    Push({0.5f, 0.5f});
}

namespace {
class MemoryHold final : public StoreHold {
public:
    // Held is a flag, not a count: creating the hold sets it and destroying the hold clears it.
    // The flag is a reference to the store's own field, so a hold must not outlive its store.
    explicit MemoryHold(bool& heldFlag) : held(heldFlag) { held = true; }
    ~MemoryHold() override { held = false; }
    MemoryHold(const MemoryHold&) = delete;
    MemoryHold& operator=(const MemoryHold&) = delete;

private:
    bool& held;
};
} // namespace

std::unique_ptr<StoreHold> MemoryScoreStore::Hold() {
    ++Holds;
    return std::make_unique<MemoryHold>(Held);
}

// Values come back in the order of the keys, with a missing key as a null text. A set ReadFailure
// takes precedence: the result is one empty value per key, the failure text and Unreadable.
StoreContents MemoryScoreStore::ReadAll(const std::vector<StoreKey>& keys) {
    Calls.emplace_back("read");
    if (Held) ++HeldCalls;
    StoreContents contents;
    if (!ReadFailure.empty()) {
        contents.Values.resize(keys.size());
        contents.Fault = QString::fromStdString(ReadFailure);
        contents.Unreadable = true;
        return contents;
    }
    for (const StoreKey& key : keys) {
        const auto found = Values.find({key.Section.toStdString(), key.Key.toStdString()});
        contents.Values.push_back(found == Values.end() ? QString()
                                                        : QString::fromStdString(found->second));
    }
    contents.Fault = QString::fromStdString(Fault);
    return contents;
}

QString MemoryScoreStore::WriteAll(const std::vector<StoreValue>& values) {
    Calls.emplace_back("write");
    if (Held) ++HeldCalls;
    // A failing write returns before any value changes or Writes is counted. An empty return means
    // success, and a key named twice keeps its last value.
    if (!WriteFailure.empty()) return QString::fromStdString(WriteFailure);
    for (const StoreValue& value : values)
        Values[{value.Section.toStdString(), value.Key.toStdString()}] = value.Value.toStdString();
    ++Writes;
    return {};
}

StoreCopy MemoryScoreStore::KeepCopy() {
    Calls.emplace_back("copy");
    if (!CopyFailure.empty()) return {false, QString::fromStdString(CopyFailure)};
    // The label counts from 1, so the first kept copy is "memory copy 1".
    Copies.push_back(Values);
    return {true, QStringLiteral("memory copy %1").arg(Copies.size())};
}

TempFolder::TempFolder() {
    std::random_device seed;
    // Two draws from random_device make the name, so folders of tests run at the same time are
    // unlikely to clash.
    path = std::filesystem::temp_directory_path() /
           ("grelk-test-" + std::to_string(seed()) + "-" + std::to_string(seed()));
    std::filesystem::create_directories(path);
    // The user's own, like a runtime folder: the game stages only in folders no one else enters.
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path, ignored);
}

void TempFolder::Write(const std::string& name, const std::string& text) const {
    std::ofstream out(path / name, std::ios::binary);
    out << text;
}

// Each row becomes one line of comma-separated codes, so "#S." gives "34,-1,0"; any character not
// listed, '.' included, becomes 0.
std::string LevelText(const std::vector<std::string>& rows) {
    std::ostringstream out;
    for (const std::string& row : rows) {
        for (std::size_t x = 0; x < row.size(); ++x) {
            int code = 0;
            switch (row[x]) {
            case '#':
                code = 34;
                break;
            case 'S':
                code = -1;
                break;
            case 'Z':
                code = 23;
                break;
            case 'H':
                code = 27;
                break;
            case 'W':
                code = 29;
                break;
            case '7':
                code = 7;
                break;
            default:
                code = 0;
                break;
            }
            out << code << (x + 1 < row.size() ? "," : "\n");
        }
    }
    return out.str();
}

std::string OpenLevelText() {
    // Every row has '#' at both sides, and the first and last rows are all '#'; rows[12][10] puts
    // the start marker at x 10, y 12.
    std::vector<std::string> rows(20, "#..................#");
    rows.front() = rows.back() = std::string(20, '#');
    rows[12][10] = 'S';
    return LevelText(rows);
}

std::string BoxWith(char ahead, int aheadY) {
    std::vector<std::string> rows(20, "#..................#");
    rows.front() = rows.back() = std::string(20, '#');
    rows[12][10] = 'S';
    // at() throws for aheadY outside 0 to 19, and a row of 0 or 19 replaces a border cell.
    rows.at(static_cast<std::size_t>(aheadY))[10] = ahead;
    return LevelText(rows);
}

char TileChar(std::int32_t code) {
    switch (code) {
    case TileEmpty:
        return '.';
    case StartMarker:
        return 'S';
    case TileBodyHorizontal:
        return '-';
    case TileBodyVertical:
        return '|';
    case TileCornerRightDown:
        return 'a';
    case TileCornerLeftDown:
        return 'b';
    case TileCornerUpRight:
        return 'c';
    case TileCornerUpLeft:
        return 'd';
    case TileHeadUp:
        return '^';
    case TileHeadDown:
        return 'v';
    case TileHeadLeft:
        return '<';
    case TileHeadRight:
        return '>';
    case TileTailUp:
        return 'U';
    case TileTailDown:
        return 'D';
    case TileTailLeft:
        return 'L';
    case TileTailRight:
        return 'R';
    case TileZimble:
        return 'Z';
    case TileHeart:
        return 'H';
    case TileWarp:
        return 'W';
    case TileGreyHazard:
        return '#';
    default:
        // Codes 7 to 14 all show as '%', so a picture does not tell them apart; any other unlisted
        // code shows as '*'.
        return code >= 7 && code <= 14 ? '%' : '*';
    }
}

// x runs across each row and y down the rows, so picture[y][x] is the tile at (x, y).
std::vector<std::string> BoardPicture(const Game& game, int columns, int rows) {
    std::vector<std::string> picture;
    for (int y = 0; y < rows; ++y) {
        std::string line;
        for (int x = 0; x < columns; ++x)
            line += TileChar(game.Board().At(x, y));
        picture.push_back(line);
    }
    return picture;
}

void Play(Game& game, std::string_view script) {
    for (const char step : script) {
        switch (step) {
        case '.':
            game.Tick();
            break;
        case 'S':
            game.KeyDown(KeyCommand::Space);
            break;
        case 'L':
            game.KeyDown(KeyCommand::Left);
            break;
        case 'U':
            game.KeyDown(KeyCommand::Up);
            break;
        case 'R':
            game.KeyDown(KeyCommand::Right);
            break;
        case 'D':
            game.KeyDown(KeyCommand::Down);
            break;
        case ' ':
            break;
        default:
            // An unknown step records a nonfatal failure, and the rest of the script still plays.
            ADD_FAILURE() << "unknown step '" << step << "' in a play script";
            break;
        }
    }
}

std::string FixtureText(const std::string& relativePath) {
    const char* folder = std::getenv("GRELK_FIXTURES");
    if (folder == nullptr) {
        ADD_FAILURE() << "GRELK_FIXTURES is not set";
        return {};
    }
    std::ifstream in(std::filesystem::path(folder) / relativePath, std::ios::binary);
    // A missing fixture fails the test but still returns an empty text, so the caller keeps
    // running.
    if (!in) ADD_FAILURE() << "no fixture " << relativePath;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + '\n';
    return text;
}

// TheGame is declared after the fakes and Folder, so they are built before it takes them; Init
// runs as soon as the game exists.
GameRig::GameRig() : TheGame(Screen, Timer, Sound, Rand, Store, Folder.Path()) {
    TheGame.Init();
}

} // namespace grelk::testing
