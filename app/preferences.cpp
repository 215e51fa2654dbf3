/*
 * Reads the preferences text, a sectioned "key=value" form, into a Preferences and writes one back
 * out. ParsePreferences refuses the whole text, with a fault that names the line where it can,
 * when it is too large, not UTF-8 or badly formed. Otherwise it gathers every setting into a map
 * keyed "section/key", and only then ReadValues picks out the known ones. FormatPreferences writes
 * the same section and key names that ReadValues looks up, so what it writes can be parsed again.
 */
#include "app/preferences.h"

#include <QStringDecoder>
#include <Qt>

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <utility>

namespace grelk {

namespace {

// Indexed by heading, in the order of Preferences::Chosen; the reader and the writer both build
// the per-heading key names from it, so they always agree.
constexpr std::array<std::string_view, SteeringHeadings> HeadingNames{"up", "down", "left",
                                                                      "right"};
// The word stored for each steering set; reading needs an exact match, and writing puts down the
// word of the current set.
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

// Strips only spaces and tabs from both ends; an all-blank text comes back empty.
std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The whole text must be a decimal number within [lowest, highest]: "12x" stops early and "300"
// with highest 100 is out of range, so both give nullopt.
std::optional<int> WholeNumber(std::string_view text, int lowest, int highest) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || value < lowest || value > highest)
        return std::nullopt;
    return value;
}

// Decodes only to learn whether the decoder met a bad sequence; the decoded text is thrown away.
bool IsValidUtf8(std::string_view text) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    [[maybe_unused]] const QString decoded =
        decoder(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    return !decoder.hasError();
}

// A key that may steer: not one of the keys that always steer or start.
bool MayChoose(const ChosenKey& key) {
    switch (key.Key) {
    case Qt::Key_Space:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        return false;
    default:
        // Besides those five, only a positive key code may steer; the scan code plays no part
        // here.
        return key.Key > 0;
    }
}

using Settings = std::map<std::string, std::string, std::less<>>;

// Looks up without building a std::string, thanks to the transparent comparator; a key given with
// nothing after '=' yields an empty view, not nullopt.
std::optional<std::string_view> Value(const Settings& settings, std::string_view name) {
    const auto found = settings.find(name);
    if (found == settings.end()) return std::nullopt;
    return found->second;
}

// Each setting keeps the value already in `values` when it is absent or unusable; the booleans can
// only be set to true, so "false" or any other word leaves them as they were.
void ReadValues(const Settings& settings, Preferences& values) {
    if (const auto volume = Value(settings, "sound/volume"))
        values.Volume = WholeNumber(*volume, 0, Preferences::MaxVolume).value_or(values.Volume);
    if (const auto muted = Value(settings, "sound/muted")) {
        if (*muted == "true") values.Muted = true;
    }
    if (const auto quick = Value(settings, "keys/quick_turn")) {
        if (*quick == "true") values.KeepQuickTurn = true;
    }
    if (const auto zoom = Value(settings, "view/zoom"))
        values.Zoom = WholeNumber(*zoom, 1, Preferences::MaxZoom).value_or(values.Zoom);
    const auto steering = Value(settings, "keys/steering");
    if (!steering) return;
    // A steering word that matches no name leaves the current set in place.
    for (const auto& [set, name] : SteeringNames)
        if (*steering == name) values.Steering = set;
    // Only the chosen set needs the four key pairs read below.
    if (values.Steering != SteeringSet::Chosen) return;
    // Four keys, each one that may steer and none twice; else the cursor keys alone.
    std::array<ChosenKey, SteeringHeadings> chosen{};
    bool whole = true;
    for (std::size_t heading = 0; heading < SteeringHeadings; ++heading) {
        const std::string name = "keys/" + std::string(HeadingNames[heading]);
        const auto scan = Value(settings, name + "_scan");
        const auto key = Value(settings, name + "_key");
        // A missing scan code counts as 0, but a missing key code spoils the set: "up_key=65"
        // alone gives the pair {0, 65}.
        const auto scanCode = scan ? WholeNumber(*scan, 0, MaxScanCode) : std::optional<int>(0);
        const auto keyCode = key ? WholeNumber(*key, 1, MaxKey) : std::nullopt;
        if (!scanCode || !keyCode) {
            whole = false;
            break;
        }
        chosen[heading] = {*scanCode, *keyCode};
        // Once false, `whole` stays false; the loop goes on only to fill the later pairs.
        whole = whole && MayChoose(chosen[heading]);
        for (std::size_t earlier = 0; earlier < heading; ++earlier)
            if (chosen[earlier] == chosen[heading]) whole = false;
    }
    // Any bad, unusable or repeated key drops back to the cursor keys, and Chosen keeps its
    // earlier keys.
    if (whole)
        values.Chosen = chosen;
    else
        values.Steering = SteeringSet::CursorOnly;
}

} // namespace

// On any fault the reading stops at once and Values is not read from the text at all.
ParsedPreferences ParsePreferences(std::string_view text) {
    ParsedPreferences result;
    if (text.size() > MaxPreferencesTextBytes) {
        result.Fault = "it is too large";
        return result;
    }
    // A UTF-8 byte order mark at the start is skipped before the check.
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
        // find gives npos when no newline is left, so the clamp takes the last, unterminated line
        // whole.
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        // Steps past the newline; the clamp keeps the final line from running beyond the text.
        text.remove_prefix(std::min(end + 1, text.size()));
        // Lets CRLF line endings read the same as LF ones.
        if (line.ends_with('\r')) line.remove_suffix(1);
        const std::string where = "line " + std::to_string(lineNumber);
        // Checked before trimming, and on unsigned bytes so UTF-8's high bytes pass; a tab is the
        // one control character allowed.
        if (std::any_of(line.begin(), line.end(), [](char c) {
                return (static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F;
            })) {
            result.Fault = where + " holds a control character";
            return result;
        }
        line = Trimmed(line);
        // Comment marks count only at the start of a trimmed line; a ';' later in a value is part
        // of that value.
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        if (line.front() == '[') {
            // "[x]" is the shortest header; "[]" and an unclosed "[x" are faults.
            if (!line.ends_with(']') || line.size() < 3) {
                result.Fault = where + " is not a section header";
                return result;
            }
            // Settings before any header fall in the empty section, as "/volume".
            section = std::string(Trimmed(line.substr(1, line.size() - 2)));
            continue;
        }
        // A line with no '=', or with nothing before it, is a fault; the value after '=' may be
        // empty.
        const std::size_t equals = line.find('=');
        const std::string_view key =
            equals == std::string_view::npos ? std::string_view() : Trimmed(line.substr(0, equals));
        if (key.empty()) {
            result.Fault = where + " is not a setting";
            return result;
        }
        // The last of repeated keys counts, as the settings reader takes it.
        settings[section + "/" + std::string(key)] = std::string(Trimmed(line.substr(equals + 1)));
    }
    ReadValues(settings, result.Values);
    return result;
}

// Writes the sound, keys and view sections; the four scan and key pairs go out only for the chosen
// set, since the reader looks at them for that set alone.
std::string FormatPreferences(const Preferences& values) {
    std::string text = "[sound]\n";
    text += "volume=" + std::to_string(values.Volume) + "\n";
    text += std::string("muted=") + (values.Muted ? "true" : "false") + "\n";
    text += "\n[keys]\nsteering=";
    for (const auto& [set, name] : SteeringNames)
        if (set == values.Steering) text += name;
    text += "\n";
    text += std::string("quick_turn=") + (values.KeepQuickTurn ? "true" : "false") + "\n";
    if (values.Steering == SteeringSet::Chosen) {
        for (std::size_t heading = 0; heading < SteeringHeadings; ++heading) {
            const std::string name(HeadingNames[heading]);
            text += name + "_scan=" + std::to_string(values.Chosen[heading].ScanCode) + "\n";
            text += name + "_key=" + std::to_string(values.Chosen[heading].Key) + "\n";
        }
    }
    text += "\n[view]\nzoom=" + std::to_string(values.Zoom) + "\n";
    return text;
}

} // namespace grelk
