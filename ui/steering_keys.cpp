/*
 * Turns key presses into the game's commands. Space and the cursor keys always keep their own
 * commands, and other keys are looked up in the player's steering set. That set is either a preset
 * (WASD, HJKL) or keys the player chose, matched by scan code when both sides know one. For the
 * key chooser, it gives readable key names and the reason a key may not be chosen.
 */
#include "ui/steering_keys.h"

#include <QCoreApplication>

namespace grelk {

namespace {

// Index order must match PresetKeys and Preferences::Chosen, because a match at a heading returns
// this entry.
constexpr KeyCommand HeadingCommands[SteeringHeadings] = {KeyCommand::Up, KeyCommand::Down,
                                                          KeyCommand::Left, KeyCommand::Right};

// When both scan codes are known, the key's place on the keyboard decides. For example, chosen
// {25, W} matches any press with scan code 25, whatever key it reports.
bool Matches(const ChosenKey& chosen, int key, quint32 scanCode) {
    if (chosen.ScanCode != 0 && scanCode != 0)
        return static_cast<quint32>(chosen.ScanCode) == scanCode;
    return chosen.Key == key;
}

} // namespace

KeyCommand KeyCommandFor(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Space:
        return KeyCommand::Space;
    case Qt::Key_Left:
        return KeyCommand::Left;
    case Qt::Key_Up:
        return KeyCommand::Up;
    case Qt::Key_Right:
        return KeyCommand::Right;
    case Qt::Key_Down:
        return KeyCommand::Down;
    default:
        return KeyCommand::Other;
    }
}

// Each array is in heading order (up, down, left, right), pairing a key code with a Qt key. Any
// other set yields all zeros, meaning no extra keys.
std::array<ChosenKey, SteeringHeadings> PresetKeys(SteeringSet set) {
    // X key codes of the keys' places on a PC keyboard.
    switch (set) {
    case SteeringSet::Wasd:
        return {{{25, Qt::Key_W}, {39, Qt::Key_S}, {38, Qt::Key_A}, {40, Qt::Key_D}}};
    case SteeringSet::Hjkl:
        return {{{45, Qt::Key_K}, {44, Qt::Key_J}, {43, Qt::Key_H}, {46, Qt::Key_L}}};
    default:
        return {};
    }
}

KeyCommand SteeringCommandFor(const Preferences& preferences, int key, quint32 scanCode) {
    const KeyCommand own = KeyCommandFor(key);
    // Space and the cursor keys are decided before the player's set is consulted, so no chosen key
    // can override them.
    if (own != KeyCommand::Other || preferences.Steering == SteeringSet::CursorOnly) return own;
    const auto keys = preferences.Steering == SteeringSet::Chosen
                          ? preferences.Chosen
                          : PresetKeys(preferences.Steering);
    // Headings without a key are skipped. The first heading that matches wins.
    for (std::size_t heading = 0; heading < SteeringHeadings; ++heading)
        if (keys[heading].Key != 0 && Matches(keys[heading], key, scanCode))
            return HeadingCommands[heading];
    return KeyCommand::Other;
}

QString KeyLabel(int key) {
    return QKeySequence(key).toString(QKeySequence::NativeText);
}

// An empty result means the key may be chosen. Otherwise the result is the reason shown to the
// player.
QString RefusalFor(int key, const QList<QKeySequence>& taken) {
    switch (key) {
    case Qt::Key_Space:
        return QCoreApplication::translate("KeyChooser", "Space starts each level.");
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        return QCoreApplication::translate("KeyChooser", "The cursor keys always steer.");
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
        return QCoreApplication::translate("KeyChooser", "%1 only changes other keys.")
            .arg(KeyLabel(key));
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return QCoreApplication::translate("KeyChooser", "Tab moves between controls.");
    case 0:
    case Qt::Key_unknown:
        return QCoreApplication::translate("KeyChooser", "This key has no name the game can keep.");
    default:
        break;
    }
    // Only single-key shortcuts are compared, including their modifiers. A plain T is not refused
    // because Ctrl+T is a command.
    for (const QKeySequence& shortcut : taken)
        if (shortcut.count() == 1 && shortcut[0].toCombined() == key)
            return QCoreApplication::translate("KeyChooser", "%1 is the key of a command.")
                .arg(KeyLabel(key));
    return {};
}

} // namespace grelk
