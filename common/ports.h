#pragma once

#include "common/game_phase.h"

#include <QString>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace grelk {

// Where the play field is painted.
class TilePainter {
public:
    virtual ~TilePainter() = default;
    // Paint picture `image` (1 to 34) at its own size with its top-left corner at pixel
    // (x * 20, y * 20) of the play field.
    virtual void PaintTile(int image, int x, int y) = 0;
    // Clear the play field back to the title picture.
    virtual void ClearField() = 0;
};

// The boxes and buttons around the field. What a front end has no control for it leaves
// alone: the defaults show nothing.
class StatusBoxes {
public:
    virtual ~StatusBoxes() = default;
    virtual void ShowScore(const QString& text) = 0;
    virtual void ShowLevel(const QString& text) = 0;
    virtual void ShowLivesText(const QString& /*text*/) {}
    virtual void ShowLifeIcon(int index, bool visible) = 0;
    virtual void ShowLevelCaption(const QString& /*caption*/) {}
    virtual void ShowLevelPanel(bool visible) = 0;
    virtual void SetPauseEnabled(bool /*enabled*/) {}
    virtual void SetPausePressed(bool /*pressed*/) {}
    // The game's phase has changed (or a position was taken over): told once, with what a
    // screen needs to show it.
    virtual void ShowPhase(const PhaseChange& /*change*/) {}
    // Whether the game is over and waits for New Game, for a screen that says so on the field.
    virtual void ShowGameOver(bool /*over*/) {}
};

// What the game says to the player, what it asks, and the moments it holds on screen.
class PlayerMessages {
public:
    virtual ~PlayerMessages() = default;
    // A modal message box with an OK button and the game's title as caption.
    virtual void ShowMessage(const QString& text) = 0;
    // The modal top-ten dialog, with the name field of `rank` open for typing; returns the name
    // typed (closing the dialog any way keeps what was typed). A screen without one enters no
    // name.
    virtual QString EnterName(int /*rank*/) { return {}; }
    // Holds the crash in cell (x, y) on screen for a moment, then calls Game::CrashShown;
    // false from a screen that shows no such moment: what follows the crash then comes at once.
    virtual bool HoldCrash(int /*x*/, int /*y*/) { return false; }
    // Holds the end of level `completed` on screen for a moment, then calls
    // Game::LevelEndShown; false from a screen that shows no such moment: the next level is
    // then set up at once.
    virtual bool HoldLevelEnd(int /*completed*/) { return false; }
};

// What the game shows: the field's tiles, the boxes around it, and its messages. The main
// window implements all of it; a smaller front end implements what it shows; tests record the
// calls.
class Screen : public TilePainter, public StatusBoxes, public PlayerMessages {};

// The game timer tmrMain.
class GameTimer {
public:
    virtual ~GameTimer() = default;
    virtual void SetEnabled(bool enabled) = 0;
    virtual bool Enabled() const = 0;
    virtual void SetInterval(int milliseconds) = 0;
    virtual int Interval() const = 0;
};

// Sound slots: a loaded sound and the mixer channel of the same number.
inline constexpr int SoundMove = 0;
inline constexpr int SoundDeath = 1;
inline constexpr int SoundZimble = 2;
inline constexpr int SoundHeart = 3;
inline constexpr int SoundLevel = 4;
// The position sounds' own tick, on a channel above the five; loaded only while they are on.
inline constexpr int SoundTick = 5;

// Where a position sound is heard, left to right: -PanFull wholly left, 0 in the middle, PanFull
// wholly right.
inline constexpr int PanFull = 100;

// The sound module.
class Sounds {
public:
    virtual ~Sounds() = default;
    virtual bool MixInit() = 0;
    virtual void MixLoadWave(const std::string& file, int slot) = 0;
    virtual void MixPlay(int slot, int loops) = 0;
    virtual void MixCloseAll() = 0;
    // The position sounds, asked for only while the player has them on. A sound module that
    // cannot place a sound plays it as MixPlay does.
    // Plays `slot` heard from `pan` (-PanFull to PanFull).
    virtual void MixPlayPanned(int slot, int loops, int /*pan*/) { MixPlay(slot, loops); }
    // The tick: the zimble lies `distance` cells from the head along its row or column, on
    // `side` (-1 left, 1 right, 0 straight above or below).
    virtual void MixPlayTick(int /*distance*/, int /*side*/) { MixPlay(SoundTick, 0); }
};

// Uniform single-precision numbers in [0, 1).
class Random {
public:
    virtual ~Random() = default;
    virtual void Seed(unsigned seed) = 0;
    virtual float Next() = 0;
};

// One value of the settings store, by section and key.
struct StoreKey {
    QString Section;
    QString Key;
};
struct StoreValue {
    QString Section;
    QString Key;
    QString Value;
};

// What one read of the store gave: the values asked for, in the order asked (a missing key reads
// empty), and what was wrong with the stored data, in words (empty when nothing was).
struct StoreContents {
    std::vector<QString> Values;
    QString Fault;
    // The stored data could not be had at all (it is there, but the read failed), so the
    // values say nothing of it; Fault says why. A store that reads but is damaged leaves it
    // false.
    bool Unreadable = false;
};

// Where a copy was kept, or why it could not be made (Kept false).
struct StoreCopy {
    bool Kept = false;
    QString Text;
};

// Keeps other copies of the game from the store while it is held; let go with the object.
class StoreHold {
public:
    virtual ~StoreHold() = default;
};

// The per-user settings store: text values by section and key.
class ScoreStore {
public:
    virtual ~ScoreStore() = default;
    // Held around a read and the write made from it, so no other copy writes in between.
    // Nothing when the store is not shared or the hold cannot be had: the write goes ahead.
    virtual std::unique_ptr<StoreHold> Hold() { return {}; }
    virtual StoreContents ReadAll(const std::vector<StoreKey>& keys) = 0;
    // All values in one write that leaves either all of them or none (the old data, whole).
    // Values not named stay as they are, except after KeepCopy: the damaged data is then
    // replaced by the values named alone. Returns why the write failed, in words; empty when it
    // worked.
    virtual QString WriteAll(const std::vector<StoreValue>& values) = 0;
    // Copies the stored data aside, byte for byte, so a write cannot destroy what could not be
    // read.
    virtual StoreCopy KeepCopy() = 0;
};

} // namespace grelk
