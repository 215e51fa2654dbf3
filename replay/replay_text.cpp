/*
 * Reads and writes the line-based text of a replay and hashes replays and level files. Reader
 * walks the text with Next, which splits each line at single spaces; ReadAll wants the header
 * lines in a fixed order, then level, event and checkpoint lines, then steps, an optional
 * cut-short, the result, an optional name and end, and stops at the first line that breaks a rule,
 * naming its line number. ReplayText writes a Replay as the same kinds of lines, in an order
 * ReadAll accepts, naming commands through the same Commands table. ReplayIdentity hashes that
 * text with the name cleared, and LevelHash hashes a level file's bytes, both as SHA-256 in
 * lower-case hexadecimal.
 */
#include "replay/replay_text.h"

#include "common/game_numbers.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QStringDecoder>

#include <array>
#include <charconv>
#include <limits>
#include <utility>
#include <vector>

namespace grelk {

namespace {

// The upper bounds the reader accepts for numbers and words; with at most 15 digits a score can
// never be a number that overflows while being read.
constexpr std::int64_t MaxScore = 999'999'999'999'999;
constexpr std::int32_t MaxLevelNumber = 1'000'000;
constexpr std::int32_t MaxInterval = 60'000;
constexpr std::size_t MaxVersionBytes = 32;
constexpr std::size_t MaxLevelFileNameBytes = 16;
// A SHA-256 digest is 32 bytes, which Hex writes as 64 lower-case hexadecimal digits.
constexpr std::size_t HashHexDigits = 64;

struct CommandName {
    GameCommand Command;
    std::string_view Word;
    // The values the command takes; none when both are 0.
    std::int32_t Least;
    std::int32_t Most;
};

// Each command's word in the file and the values it may carry. Example: "speed" has 1 to 3, so
// "event 12 speed 2" is read and "event 12 speed" is refused for lacking a value.
constexpr std::array<CommandName, 19> Commands = {{
    {GameCommand::KeyUp, "key-up", 0, 0},
    {GameCommand::KeyDown, "key-down", 0, 0},
    {GameCommand::KeyLeft, "key-left", 0, 0},
    {GameCommand::KeyRight, "key-right", 0, 0},
    {GameCommand::KeySpace, "key-space", 0, 0},
    {GameCommand::KeyOther, "key-other", 0, 0},
    {GameCommand::Pause, "pause", 0, 0},
    {GameCommand::UnPause, "unpause", 0, 0},
    {GameCommand::PauseClicked, "pause-button", 0, 0},
    {GameCommand::CrashShown, "crash-shown", 0, 0},
    {GameCommand::LevelEndShown, "level-end-shown", 0, 0},
    {GameCommand::CoveredByDialog, "dialog", 0, 1},
    {GameCommand::KeepQuickTurn, "quick-turn", 0, 1},
    {GameCommand::SpeedPosition, "speed", 1, 3},
    {GameCommand::Interval, "interval", 0, MaxInterval},
    {GameCommand::Held, "held", 0, 0},
    {GameCommand::Exit, "exit", 0, 0},
    {GameCommand::Signal, "signal", 0, 0},
    {GameCommand::NewGame, "new-game", 0, 0},
}};

// Each ending's word, used for the result line both ways.
constexpr std::array<std::pair<GameEnding, std::string_view>, 4> Endings = {{
    {GameEnding::GameOver, "game-over"},
    {GameEnding::NewGame, "new-game"},
    {GameEnding::Exit, "exit"},
    {GameEnding::Signal, "signal"},
}};

// A command not in the table is given the last entry, "new-game".
const CommandName& NameOf(GameCommand command) {
    for (const CommandName& name : Commands)
        if (name.Command == command) return name;
    return Commands.back();
}

// A command whose range is 0 to 0 carries no value; "dialog", with 0 to 1, carries one.
bool TakesValue(const CommandName& name) {
    return name.Least != 0 || name.Most != 0;
}

// Text a person may have typed: UTF-8, no control characters.
bool PlainText(std::string_view text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded =
        decoder(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    return !decoder.hasError();
}

class Reader {
public:
    // Holds only a view: the text must outlive the Reader.
    explicit Reader(std::string_view whole) : text(whole) {}

    ReplayRead Read() {
        ReplayRead read;
        Replay replay;
        // Too large a text is refused before any line is split.
        if (text.size() > MaxReplayBytes) {
            read.Error = "the file is larger than a replay can be (" +
                         std::to_string(MaxReplayBytes) + " bytes).";
            return read;
        }
        if (!ReadAll(replay)) {
            read.Error = error;
            return read;
        }
        read.Replay = std::move(replay);
        return read;
    }

private:
    bool ReadAll(Replay& r) {
        if (!Next()) return Fail("the file is empty; it is not a replay.");
        // The first line must be exactly two words; the version after the magic word is a number
        // from 1 up.
        if (words.size() != 2 || words[0] != "grelk-replay")
            return Fail("this is not a replay: it does not begin with \"grelk-replay\".");
        std::int64_t version = 0;
        if (!Number(words[1], 1, std::numeric_limits<std::int32_t>::max(), version))
            return Fail("the format version must be a whole number from 1.");
        // Any format up to this program's is read; only a newer one is refused.
        if (version > ReplayFormatVersion)
            return Fail("the replay was made by a newer version of the game (format " +
                        std::to_string(version) + "); this version reads format " +
                        std::to_string(ReplayFormatVersion) + " and earlier.");

        if (!Line("recorded-by", 1)) return false;
        // Line has already checked that the version is a single word with no spaces; here it must
        // also be at most 32 bytes of plain text.
        if (words[1].size() > MaxVersionBytes || !PlainText(words[1]))
            return Fail("the version that recorded it is not a version.");
        r.RecordedBy = std::string(words[1]);
        std::int64_t value = 0;
        // The seed takes the whole unsigned 32-bit range, read through a 64-bit number and
        // narrowed after the bound check.
        if (!Line("seed", 1) ||
            !Value(words[1], 0, std::numeric_limits<std::uint32_t>::max(), value))
            return false;
        r.Seed = static_cast<std::uint32_t>(value);
        if (!Line("draws", 1) ||
            !Value(words[1], 0, static_cast<std::int64_t>(MaxReplayDraws), value))
            return false;
        r.Draws = static_cast<std::uint64_t>(value);
        if (!Line("interval", 1) || !Value(words[1], 0, MaxInterval, value)) return false;
        r.Interval = static_cast<std::int32_t>(value);
        if (!Line("speed", 1) || !Value(words[1], 1, 3, value)) return false;
        r.SpeedPosition = static_cast<std::int32_t>(value);
        if (!Line("quick-turn", 1) || !Value(words[1], 0, 1, value)) return false;
        r.KeepQuickTurn = value == 1;
        // Five carried values: lives up to MaxLives, growth up to LevelLength, then three flags
        // that are 0 or 1. Example: "carried 3 0 1 0 0".
        std::array<std::int64_t, 5> carried{};
        if (!Line("carried", carried.size())) return false;
        for (std::size_t i = 0; i < carried.size(); ++i)
            if (!Value(words[i + 1], 0, i == 0 ? MaxLives : i == 1 ? LevelLength : 1, carried[i]))
                return false;
        r.CarriedLives = static_cast<std::int32_t>(carried[0]);
        r.CarriedGrowth = static_cast<std::int32_t>(carried[1]);
        r.CarriedPlaying = carried[2] == 1;
        r.CarriedPanel = carried[3] == 1;
        r.CarriedDialog = carried[4] == 1;
        if (!LevelsLine(r)) return false;

        // Levels, commands and checkpoints, each kind in order, up to the step count.
        bool first = true;
        while (true) {
            if (!Next()) return Fail("the file ends before its \"steps\" line.");
            // `first` lets a taken-over line stand only right after the levels line; found later,
            // it falls to the break and fails as an unexpected word where "steps" is wanted.
            if (words[0] == "taken-over" && first) {
                if (!Expect("taken-over", 1) || !Value(words[1], 0, MaxReplaySteps, value))
                    return false;
                r.TakenOver = true;
                r.TakenOverAt = static_cast<std::uint32_t>(value);
            } else if (words[0] == "level") {
                if (!LevelLine(r)) return false;
            } else if (words[0] == "event") {
                if (!EventLine(r)) return false;
            } else if (words[0] == "checkpoint") {
                if (!CheckpointLine(r)) return false;
            } else {
                // The line that ends the loop stays in `words`, so Expect below checks it as the
                // steps line.
                break;
            }
            first = false;
        }
        if (!Expect("steps", 1) || !Value(words[1], 0, MaxReplaySteps, value)) return false;
        r.Steps = static_cast<std::uint32_t>(value);
        // Event steps never go down and checkpoint steps always go up, so only the last of each
        // has to be compared with the step count.
        if ((!r.Events.empty() && r.Events.back().Step > r.Steps) ||
            (!r.Checkpoints.empty() && r.Checkpoints.back().Step > r.Steps) ||
            r.TakenOverAt > r.Steps)
            return Fail("a command, checkpoint or take-over comes after the last step.");

        if (!Next()) return Fail("the file ends before its \"result\" line.");
        // cut-short is optional and can be no later than the step count.
        if (words[0] == "cut-short") {
            if (!Expect("cut-short", 1) || !Value(words[1], 0, r.Steps, value)) return false;
            r.CutShort = true;
            r.CutShortAt = static_cast<std::uint32_t>(value);
            if (!Next()) return Fail("the file ends before its \"result\" line.");
        }
        if (!ResultLine(r)) return false;
        if (!Next()) return Fail("the file ends before its \"end\" line.");
        if (words[0] == "name") {
            if (!NameLine(r)) return false;
            if (!Next()) return Fail("the file ends before its \"end\" line.");
        }
        if (!Expect("end", 0)) return false;
        // A single newline after "end" leaves nothing to read, so it is allowed; a blank line
        // after it counts as more text and is refused.
        if (Next()) return Fail("there is more after the \"end\" line.");
        return true;
    }

    // Either "levels own" exactly or "levels folder" followed by the rest of the line, spaces and
    // all. Example: "levels folder My Levels/set" keeps "My Levels/set".
    bool LevelsLine(Replay& r) {
        if (!Next()) return Fail("the file ends before its \"levels\" line.");
        if (words[0] != "levels" || words.size() < 2)
            return Fail("\"levels own\" or \"levels folder\" was expected here.");
        if (words[1] == "own" && words.size() == 2) return true;
        if (words[1] != "folder" || words.size() < 3)
            return Fail("\"levels own\" or \"levels folder\" was expected here.");
        const std::string_view folder = Rest(2);
        if (folder.empty() || folder.size() > MaxReplayPathBytes || !PlainText(folder))
            return Fail("the level folder is too long or not plain text.");
        r.LevelFolder = std::string(folder);
        return true;
    }

    bool LevelLine(Replay& r) {
        std::int64_t level = 0;
        if (!Expect("level", 3) || !Value(words[1], 1, MaxLevelNumber, level)) return false;
        const std::string_view file = words[2];
        // At least two digits then ".lev", 6 to 16 bytes in all: "01.lev" and "0007.lev" pass,
        // "1.lev" and "a1.lev" are refused.
        const bool named = file.size() >= 6 && file.size() <= MaxLevelFileNameBytes &&
                           file.substr(file.size() - 4) == ".lev" &&
                           file.substr(0, file.size() - 4).find_first_not_of("0123456789") ==
                               std::string_view::npos;
        if (!named) return Fail("a level file is named like 01.lev.");
        const std::string_view hash = words[3];
        if (hash.size() != HashHexDigits ||
            hash.find_first_not_of("0123456789abcdef") != std::string_view::npos)
            return Fail("a level file's hash is 64 lower-case hexadecimal digits.");
        r.Levels.push_back(
            {static_cast<std::int32_t>(level), std::string(file), std::string(hash)});
        return true;
    }

    // Checks its own word count instead of using Expect: a command may or may not carry a value,
    // so the line has three or four words.
    bool EventLine(Replay& r) {
        if (words.size() < 3 || words.size() > 4)
            return Fail("an \"event\" line gives a step, a command and perhaps a value.");
        std::int64_t step = 0;
        if (!Value(words[1], 0, MaxReplaySteps, step)) return false;
        // Several commands may share a step, but a step may not go back.
        if (!r.Events.empty() && static_cast<std::uint32_t>(step) < r.Events.back().Step)
            return Fail("the commands are not in the order of their steps.");
        const CommandName* name = nullptr;
        for (const CommandName& candidate : Commands)
            if (candidate.Word == words[2]) name = &candidate;
        if (!name) return Fail("\"" + std::string(words[2]) + "\" is not a command.");
        std::int64_t value = 0;
        // The value is there exactly when the command takes one. Example: "event 5 pause 1" is
        // refused because pause takes no value.
        if (TakesValue(*name) != (words.size() == 4))
            return Fail("\"" + std::string(name->Word) +
                        (TakesValue(*name) ? "\" needs a value." : "\" takes no value."));
        // A command without a value keeps 0.
        if (words.size() == 4 && !Value(words[3], name->Least, name->Most, value)) return false;
        r.Events.push_back(
            {static_cast<std::uint32_t>(step), name->Command, static_cast<std::int32_t>(value)});
        return true;
    }

    // Seven numbers: step, score, level, lives, length and the head's two coordinates, which alone
    // may be -1. Example: "checkpoint 40 120 3 2 7 4 9".
    bool CheckpointLine(Replay& r) {
        std::array<std::int64_t, 7> v{};
        if (!Expect("checkpoint", 7)) return false;
        constexpr std::array<std::pair<std::int64_t, std::int64_t>, 7> bounds = {{
            {0, MaxReplaySteps},
            {0, MaxScore},
            {0, MaxLevelNumber},
            {0, MaxLives},
            {0, BoardStorage * BoardStorage},
            {-1, BoardStorage},
            {-1, BoardStorage},
        }};
        for (std::size_t i = 0; i < v.size(); ++i)
            if (!Value(words[i + 1], bounds[i].first, bounds[i].second, v[i])) return false;
        // Checkpoint steps must rise strictly, one checkpoint per step at most.
        if (!r.Checkpoints.empty() && static_cast<std::uint32_t>(v[0]) <= r.Checkpoints.back().Step)
            return Fail("the checkpoints are not in the order of their steps.");
        r.Checkpoints.push_back({static_cast<std::uint32_t>(v[0]), v[1],
                                 static_cast<std::int32_t>(v[2]), static_cast<std::int32_t>(v[3]),
                                 static_cast<std::int32_t>(v[4]), static_cast<std::int32_t>(v[5]),
                                 static_cast<std::int32_t>(v[6])});
        return true;
    }

    // Example: "result 1230 7 0 game-over"; the ending must be one of the four words in Endings.
    bool ResultLine(Replay& r) {
        std::int64_t score = 0;
        std::int64_t level = 0;
        std::int64_t lives = 0;
        if (!Expect("result", 4) || !Value(words[1], 0, MaxScore, score) ||
            !Value(words[2], 0, MaxLevelNumber, level) || !Value(words[3], 0, MaxLives, lives))
            return false;
        for (const auto& [ending, word] : Endings)
            if (word == words[4]) {
                r.Result = {score, static_cast<std::int32_t>(level),
                            static_cast<std::int32_t>(lives), ending};
                return true;
            }
        return Fail("the game ends in game-over, new-game, exit or signal.");
    }

    // The name is the rest of the line, spaces kept: "name Ann Lee" gives "Ann Lee".
    bool NameLine(Replay& r) {
        if (words.size() < 2) return Fail("the \"name\" line holds no name.");
        const std::string_view name = Rest(1);
        if (name.empty() || name.size() > MaxReplayNameBytes || !PlainText(name))
            return Fail("the name is too long or not plain text.");
        r.Name = std::string(name);
        return true;
    }

    // The next line, split at its spaces; false at the end of the text.
    bool Next() {
        if (position >= text.size()) return false;
        const std::size_t end = text.find('\n', position);
        line = text.substr(position,
                           end == std::string_view::npos ? std::string_view::npos : end - position);
        position = end == std::string_view::npos ? text.size() : end + 1;
        ++lineNumber;
        words.clear();
        std::size_t start = 0;
        // Running while start equals the line's length makes a line ending in a space give a final
        // empty word, which Expect refuses.
        while (start <= line.size()) {
            const std::size_t space = line.find(' ', start);
            words.push_back(line.substr(
                start, space == std::string_view::npos ? std::string_view::npos : space - start));
            if (space == std::string_view::npos) break;
            start = space + 1;
        }
        return true;
    }

    // The line from its word `index` on, spaces and all.
    std::string_view Rest(std::size_t index) const {
        return line.substr(static_cast<std::size_t>(words[index].data() - line.data()));
    }

    // The next line, which must be `key` with `count` words after it.
    bool Line(std::string_view key, std::size_t count) {
        if (!Next()) return Fail("the file ends before its \"" + std::string(key) + "\" line.");
        return Expect(key, count);
    }

    // The line just read must be `key` with `count` words after it.
    bool Expect(std::string_view key, std::size_t count) {
        if (words[0] != key) return Fail("\"" + std::string(key) + "\" was expected here.");
        for (const std::string_view word : words)
            if (word.empty())
                return Fail("words are parted by one space, with none at either end.");
        if (words.size() != count + 1)
            return Fail("\"" + std::string(key) + "\" takes " + std::to_string(count) +
                        (count == 1 ? " value." : " values."));
        return true;
    }

    // Examples: "007", "-0" and "+5" are refused, "-5" is refused unless negatives are allowed,
    // more than 20 characters are refused before parsing, and from_chars refuses a number outside
    // the 64-bit range and the end check refuses trailing text such as "12a".
    static bool Number(std::string_view word, std::int64_t least, std::int64_t most,
                       std::int64_t& value) {
        // Digits only, a minus sign where negatives are allowed: no plus, no spaces, no leading
        // zeros that make one number two texts.
        if (word.empty() || word.size() > 20 || (word.size() > 1 && word[0] == '0') ||
            (word[0] == '-' && (least >= 0 || word.size() < 2 || word[1] == '0')))
            return false;
        const auto [end, failure] = std::from_chars(word.data(), word.data() + word.size(), value);
        return failure == std::errc() && end == word.data() + word.size() && value >= least &&
               value <= most;
    }

    // The message names the line's first word and the range, e.g. "\"speed\" takes whole numbers
    // from 1 to 3."
    bool Value(std::string_view word, std::int64_t least, std::int64_t most, std::int64_t& value) {
        if (Number(word, least, most, value)) return true;
        return Fail("\"" + std::string(words[0]) + "\" takes whole numbers from " +
                    std::to_string(least) + " to " + std::to_string(most) + ".");
    }

    // Prefixes the number of the line last read, counting from 1.
    bool Fail(const std::string& why) {
        error = "line " + std::to_string(lineNumber) + ": " + why;
        return false;
    }

    std::string_view text;
    std::size_t position = 0;
    std::string_view line;
    std::vector<std::string_view> words;
    int lineNumber = 0;
    std::string error;
};

// QByteArray::toHex writes lower-case digits, the form LevelLine requires of a level hash.
std::string Hex(const QByteArray& bytes) {
    return bytes.toHex().toStdString();
}

} // namespace

std::string_view CommandWord(GameCommand command) {
    return NameOf(command).Word;
}

// An ending not in the table is written as "game-over".
std::string_view EndingWord(GameEnding ending) {
    for (const auto& [candidate, word] : Endings)
        if (candidate == ending) return word;
    return Endings.front().second;
}

ReplayRead ParseReplay(std::string_view text) {
    return Reader(text).Read();
}

// The reserve is an estimate; the string grows past it if needed.
std::string ReplayText(const Replay& r) {
    std::string out;
    out.reserve(256 + r.Levels.size() * 96 + r.Events.size() * 24 + r.Checkpoints.size() * 40);
    // Each value is written after one space and the line ends with a newline, the single-space
    // form Next and Expect want.
    const auto add = [&out](std::string_view key, auto... values) {
        out += key;
        ((out += ' ', out += values), ...);
        out += '\n';
    };
    const auto number = [](auto value) { return std::to_string(value); };
    add("grelk-replay", number(ReplayFormatVersion));
    add("recorded-by", r.RecordedBy);
    add("seed", number(r.Seed));
    add("draws", number(r.Draws));
    add("interval", number(r.Interval));
    add("speed", number(r.SpeedPosition));
    add("quick-turn", number(r.KeepQuickTurn ? 1 : 0));
    add("carried", number(r.CarriedLives), number(r.CarriedGrowth),
        number(r.CarriedPlaying ? 1 : 0), number(r.CarriedPanel ? 1 : 0),
        number(r.CarriedDialog ? 1 : 0));
    if (r.LevelFolder.empty())
        add("levels", "own");
    else
        add("levels", "folder", r.LevelFolder);
    // Written before the level lines, the only place ReadAll accepts it.
    if (r.TakenOver) add("taken-over", number(r.TakenOverAt));
    for (const ReplayLevel& level : r.Levels)
        add("level", number(level.Level), level.File, level.Hash);
    for (const ReplayEvent& event : r.Events) {
        const CommandName& name = NameOf(event.Command);
        // A value is written only for a command that takes one, matching the word count EventLine
        // wants.
        if (TakesValue(name))
            add("event", number(event.Step), name.Word, number(event.Value));
        else
            add("event", number(event.Step), name.Word);
    }
    for (const ReplayCheckpoint& c : r.Checkpoints)
        add("checkpoint", number(c.Step), number(c.Score), number(c.Level), number(c.Lives),
            number(c.Length), number(c.HeadX), number(c.HeadY));
    add("steps", number(r.Steps));
    if (r.CutShort) add("cut-short", number(r.CutShortAt));
    add("result", number(r.Result.Score), number(r.Result.Level), number(r.Result.Lives),
        EndingWord(r.Result.Ending));
    // Left out when empty, since NameLine refuses an empty name.
    if (!r.Name.empty()) add("name", r.Name);
    add("end");
    return out;
}

// The name is cleared before hashing, so the same game gives the same identity whatever name was
// typed; the text begins with this program's format version, so the identity also depends on that
// number.
std::string ReplayIdentity(const Replay& replay) {
    Replay nameless = replay;
    nameless.Name.clear();
    const std::string text = ReplayText(nameless);
    return Hex(
        QCryptographicHash::hash(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())),
                                 QCryptographicHash::Sha256));
}

std::string LevelHash(std::string_view bytes) {
    return Hex(
        QCryptographicHash::hash(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())),
                                 QCryptographicHash::Sha256));
}

} // namespace grelk
