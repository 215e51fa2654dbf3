/*
 * Reads and writes the preferences as sectioned key=value text. ParsePreferences first checks
 * size, UTF-8 and control characters. It then gathers "section/key" settings, and ReadValues takes
 * each known one only when it passes its own check. A fault in the text's form stops parsing with
 * a message and leaves the values as ParsedPreferences starts them. A single bad value only keeps
 * that value as it was. FormatPreferences writes the text back, leaving out the sections that
 * stand unchosen.
 */
#include "preferences/preferences.h"

#include "preferences/world_address.h"

#include <QByteArray>
#include <QStringDecoder>
#include <Qt>

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <utility>

namespace grelk {

namespace {

// The order up, down, left, right fixes the index of each key in Chosen, for both reading and
// writing.
constexpr std::array<std::string_view, SteeringHeadings> HeadingNames{"up", "down", "left",
                                                                      "right"};
constexpr std::array<std::pair<SteeringSet, std::string_view>, 4> SteeringNames{{
    {SteeringSet::CursorOnly, "cursor"},
    {SteeringSet::Wasd, "wasd"},
    {SteeringSet::Hjkl, "hjkl"},
    {SteeringSet::Chosen, "chosen"},
}};
// Native scan codes are X key codes (8 to 255) on Linux; leave room for other platforms.
constexpr int MaxScanCode = 0xFFFF;
// The highest Qt key code.
constexpr int MaxKey = 0x01FF'FFFF;

// Only blanks and tabs are trimmed; the caller strips a carriage return first.
std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// from_chars takes no blanks, no leading '+' and nothing after the digits. With range 0 to 10,
// "05" gives 5, while "5x" and "-1" give nothing.
std::optional<int> WholeNumber(std::string_view text, int lowest, int highest) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || value < lowest || value > highest)
        return std::nullopt;
    return value;
}

// The whole text is decoded only to learn whether the decoder met an invalid sequence.
bool IsValidUtf8(std::string_view text) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    [[maybe_unused]] const QString decoded =
        decoder(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    return !decoder.hasError();
}

// A key that may steer: not one of the keys that always steer or start.
bool MayChoose(const ChosenKey& key) {
    // The arrow keys and Space keep their fixed meaning and cannot be chosen; a key code must be
    // positive.
    switch (key.Key) {
    case Qt::Key_Space:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        return false;
    default:
        return key.Key > 0;
    }
}

// A language code as the translations' file names carry it ("de", "pt_BR"): the code becomes part
// of a file name, so nothing else is taken.
bool IsLanguage(std::string_view code) {
    // "pt_BR" and "deu" pass; "d", "pt_br" and "de_" fail.
    const auto lower = [](char c) { return c >= 'a' && c <= 'z'; };
    const auto upper = [](char c) { return c >= 'A' && c <= 'Z'; };
    const std::size_t language =
        code.find('_') == std::string_view::npos ? code.size() : code.find('_');
    if (language < 2 || language > 3 || !std::all_of(code.begin(), code.begin() + language, lower))
        return false;
    if (language == code.size()) return true;
    return code.size() == language + 3 && upper(code[language + 1]) && upper(code[language + 2]);
}

using Settings = std::map<std::string, std::string, std::less<>>;

// The view points into the map's string and lives only as long as settings.
std::optional<std::string_view> Value(const Settings& settings, std::string_view name) {
    const auto found = settings.find(name);
    if (found == settings.end()) return std::nullopt;
    return found->second;
}

// Starts from whatever values holds. A boolean turns on only for the exact text "true", so "false"
// or anything else leaves it as it was.
void ReadValues(const Settings& settings, Preferences& values) {
    if (const auto volume = Value(settings, "sound/volume"))
        values.Volume = WholeNumber(*volume, 0, Preferences::MaxVolume).value_or(values.Volume);
    if (const auto muted = Value(settings, "sound/muted")) {
        if (*muted == "true") values.Muted = true;
    }
    if (const auto position = Value(settings, "sound/position_sounds")) {
        if (*position == "true") values.PositionSounds = true;
    }
    if (const auto quick = Value(settings, "keys/quick_turn")) {
        if (*quick == "true") values.KeepQuickTurn = true;
    }
    if (const auto folder = Value(settings, "levels/folder")) {
        // Decoded to match the percent-encoding that FormatPreferences writes.
        const QByteArray path = QByteArray::fromPercentEncoding(
            QByteArray(folder->data(), static_cast<qsizetype>(folder->size())));
        // Only an absolute path names a folder wherever the game is started from.
        if (path.startsWith('/') && !path.contains('\0')) values.LevelFolder = path.toStdString();
    }
    if (const auto language = Value(settings, "language/code"); language && IsLanguage(*language))
        values.Language = std::string(*language);
    if (const auto zoom = Value(settings, "view/zoom")) {
        // An invalid zoom keeps the current zoom and marks it unchosen, so the next save leaves it
        // out.
        const auto chosen = WholeNumber(*zoom, 1, Preferences::MaxZoom);
        values.Zoom = chosen.value_or(values.Zoom);
        values.ZoomChosen = chosen.has_value();
    }
    if (const auto found = Value(settings, "hints/menu_found")) {
        if (*found == "true") values.MenuFound = true;
    }
    if (const auto address = Value(settings, "world/address")) {
        const QString typed =
            QString::fromUtf8(address->data(), static_cast<qsizetype>(address->size()));
        // The address is kept exactly as written, and only when WorldAddressFault finds nothing in
        // it.
        if (WorldAddressFault(typed).isEmpty()) values.WorldAddress = std::string(*address);
    }
    const auto steering = Value(settings, "keys/steering");
    if (!steering) return;
    // An unknown steering name keeps the current set.
    for (const auto& [set, name] : SteeringNames)
        if (*steering == name) values.Steering = set;
    if (values.Steering != SteeringSet::Chosen) return;
    // Four keys, each one that may steer and none twice; else the cursor keys alone.
    std::array<ChosenKey, SteeringHeadings> chosen{};
    bool whole = true;
    for (std::size_t heading = 0; heading < SteeringHeadings; ++heading) {
        const std::string name = "keys/" + std::string(HeadingNames[heading]);
        const auto scan = Value(settings, name + "_scan");
        const auto key = Value(settings, name + "_key");
        // A missing scan code counts as 0, but a missing or out-of-range key code spoils the whole
        // set.
        const auto scanCode = scan ? WholeNumber(*scan, 0, MaxScanCode) : std::optional<int>(0);
        const auto keyCode = key ? WholeNumber(*key, 1, MaxKey) : std::nullopt;
        if (!scanCode || !keyCode) {
            whole = false;
            break;
        }
        chosen[heading] = {*scanCode, *keyCode};
        whole = whole && MayChoose(chosen[heading]);
        // Duplicates compare scan code and key together, so the same key with different scan codes
        // is allowed.
        for (std::size_t earlier = 0; earlier < heading; ++earlier)
            if (chosen[earlier] == chosen[heading]) whole = false;
    }
    // A spoiled set falls back to the cursor keys and leaves Chosen untouched.
    if (whole)
        values.Chosen = chosen;
    else
        values.Steering = SteeringSet::CursorOnly;
}

} // namespace

ParsedPreferences ParsePreferences(std::string_view text) {
    ParsedPreferences result;
    // The size is checked before any decoding.
    if (text.size() > MaxPreferencesTextBytes) {
        result.Fault = "it is too large";
        return result;
    }
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    if (!IsValidUtf8(text)) {
        result.Fault = "it is not UTF-8 text";
        return result;
    }
    Settings settings;
    std::string section;
    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        // A last line without '\n' is still read, and a final '\n' adds no empty line, since text
        // is then empty.
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        // Only a line-ending carriage return is dropped; one elsewhere counts as a control
        // character below.
        if (line.ends_with('\r')) line.remove_suffix(1);
        const std::string where = "line " + std::to_string(lineNumber);
        if (std::any_of(line.begin(), line.end(), [](char c) {
                return (static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F;
            })) {
            result.Fault = where + " holds a control character";
            return result;
        }
        line = Trimmed(line);
        // Blank lines and lines starting with ';' or '#' are skipped.
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        if (line.front() == '[') {
            // "[]" is refused. "[ ]" passes with an empty section, whose keys become "/name" and
            // match none of the known settings.
            if (!line.ends_with(']') || line.size() < 3) {
                result.Fault = where + " is not a section header";
                return result;
            }
            section = std::string(Trimmed(line.substr(1, line.size() - 2)));
            continue;
        }
        const std::size_t equals = line.find('=');
        const std::string_view key =
            equals == std::string_view::npos ? std::string_view() : Trimmed(line.substr(0, equals));
        // A line without '=' or with nothing before it, such as "=5", stops the parse.
        if (key.empty()) {
            result.Fault = where + " is not a setting";
            return result;
        }
        // The last of repeated keys counts, as the settings reader takes it.
        settings[section + "/" + std::string(key)] = std::string(Trimmed(line.substr(equals + 1)));
    }
    // Keys before any section header are stored under "/name" and likewise match nothing.
    ReadValues(settings, result.Values);
    return result;
}

std::string FormatPreferences(const Preferences& values) {
    // The sound and keys sections are always written; the rest only when they hold a choice.
    std::string text = "[sound]\n";
    text += "volume=" + std::to_string(values.Volume) + "\n";
    text += std::string("muted=") + (values.Muted ? "true" : "false") + "\n";
    // Written only once turned on, so the file of a player who never did stays as it was.
    if (values.PositionSounds) text += "position_sounds=true\n";
    text += "\n[keys]\nsteering=";
    for (const auto& [set, name] : SteeringNames)
        if (set == values.Steering) text += name;
    text += "\n";
    text += std::string("quick_turn=") + (values.KeepQuickTurn ? "true" : "false") + "\n";
    // Key lines are written only for the chosen set, matching what ReadValues reads.
    if (values.Steering == SteeringSet::Chosen) {
        for (std::size_t heading = 0; heading < SteeringHeadings; ++heading) {
            const std::string name(HeadingNames[heading]);
            text += name + "_scan=" + std::to_string(values.Chosen[heading].ScanCode) + "\n";
            text += name + "_key=" + std::to_string(values.Chosen[heading].Key) + "\n";
        }
    }
    if (!values.LevelFolder.empty()) {
        // A path may hold any byte but '\0' and '/'-separated names; escaped, it keeps to one
        // line of UTF-8 whatever it holds.
        const QByteArray folder =
            QByteArray(values.LevelFolder.data(), static_cast<qsizetype>(values.LevelFolder.size()))
                .toPercentEncoding("/!$&'()*+,:;=@");
        text += "\n[levels]\nfolder=" + folder.toStdString() + "\n";
    }
    // Written only once chosen, so the file of a player who never chose stays as it was.
    if (!values.Language.empty()) text += "\n[language]\ncode=" + values.Language + "\n";
    // Leaving an unchosen zoom out keeps it unchosen at the next read.
    if (values.ZoomChosen) text += "\n[view]\nzoom=" + std::to_string(values.Zoom) + "\n";
    if (values.MenuFound) text += "\n[hints]\nmenu_found=true\n";
    // Only an address the player typed; the link's stays the default, wherever it moves.
    if (!values.WorldAddress.empty()) text += "\n[world]\naddress=" + values.WorldAddress + "\n";
    return text;
}

} // namespace grelk
