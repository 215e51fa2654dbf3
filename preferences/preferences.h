#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace grelk {

// Which keys steer besides the cursor keys.
enum class SteeringSet { CursorOnly, Wasd, Hjkl, Chosen };

// A key the player chose: where it sits (the platform's native scan code, 0 where the platform
// does not tell) and what it is (the Qt key code, which also names it).
struct ChosenKey {
    int ScanCode = 0;
    int Key = 0;
    friend bool operator==(const ChosenKey&, const ChosenKey&) = default;
};

// The chosen keys in the order up, down, left, right.
inline constexpr std::size_t SteeringHeadings = 4;

// What the player may set. The defaults are the game as it always played.
struct Preferences {
    static constexpr int MaxVolume = 100;
    int Volume = MaxVolume; // percent
    bool Muted = false;
    // The position sounds, for a player who cannot see the field: a tick when the head comes into
    // the zimble's row or column, and the move sound heard from the head's column.
    bool PositionSounds = false;
    SteeringSet Steering = SteeringSet::CursorOnly;
    std::array<ChosenKey, SteeringHeadings> Chosen{};
    // A turn pressed while the step's one turn is taken is kept for the next step.
    bool KeepQuickTurn = false;
    // The folder New Game takes its levels from, as the system names it (an absolute path);
    // empty for the game's own levels.
    std::string LevelFolder;
    // The language's code ("de", "pt_BR"), in force from the next start; empty follows the
    // system's language.
    std::string Language;
    // The whole window's size in whole steps: 1 is 100 %. A screen too small for it shows the
    // largest step that fits, and the value stays for a larger screen.
    static constexpr int MaxZoom = 16;
    int Zoom = 1;
    // Whether the player ever chose a zoom: until then the file keeps none, and the start may
    // pick one for a dense screen.
    bool ZoomChosen = false;
    // Whether the menu of further commands has been opened once: until then a card on the title
    // picture says where it is.
    bool MenuFound = false;
    // Where "Send to the World Top Ten…" sends a score, as the player typed it; empty for the
    // server the main window's link names.
    std::string WorldAddress;
    friend bool operator==(const Preferences&, const Preferences&) = default;
};

// A preferences file is a few hundred bytes; anything far larger is not ours.
inline constexpr std::size_t MaxPreferencesTextBytes = 16 * 1024;

struct ParsedPreferences {
    Preferences Values;
    // Why the text as a whole cannot be read, in words; empty when it reads. A damaged text
    // gives the defaults.
    std::string Fault;
};

// The preferences in the settings file's text. A value that is missing, malformed or out of
// range reads as its default; keys and sections it does not know are skipped, so an older game
// reads a newer file.
ParsedPreferences ParsePreferences(std::string_view text);
// The text ParsePreferences reads back as `values`, in the settings file's format.
std::string FormatPreferences(const Preferences& values);

} // namespace grelk
