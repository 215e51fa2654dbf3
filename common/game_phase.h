#pragma once

namespace grelk {

// Where the game stands. The timer runs in WaitingForSpace and Running only; the windows
// display the phase they are told, they never keep one of their own.
enum class GamePhase {
    Idle,            // no level set up: before the first game, or a level that failed to load
    WaitingForSpace, // a level is set up and waits for Space
    Running,         // the worm moves
    Paused,          // a game in play, the timer off
    Over,            // the last life is lost
    Crashed,         // a crash is held on screen; what follows it waits for CrashShown
    LevelEnded,      // a level end is held on screen; the next level waits for LevelEndShown
};

// What the game tells its screen, once, when its phase changes: enough to show it without
// asking the game back.
struct PhaseChange {
    GamePhase Phase = GamePhase::Idle;
    // A level is set up and waits for Space: in WaitingForSpace, or paused before its start.
    bool WaitingForStart = false;
    // The row of the worm's head, which a card over the field keeps clear of.
    int HeadRow = 0;
};

} // namespace grelk
