#include "flow/game.h"
#include "flow/log.h"

namespace grelk {

namespace {

struct CursorKey {
    int KeyCode;
    std::int32_t NewHeading;
    std::int32_t Refused; // the heading that would turn the worm back into itself
};

constexpr int KeySpace = 32;
constexpr CursorKey CursorKeys[] = {
    {37, HeadingLeft, HeadingRight},
    {38, HeadingUp, HeadingDown},
    {39, HeadingRight, HeadingLeft},
    {40, HeadingDown, HeadingUp},
};

} // namespace

void Game::KeyDown(int keyCode, int /*shift*/) {
    // Space only starts a level that is set up; before the first game and after game over it
    // is just another key.
    if (keyCode == KeySpace && LevelInPlay) {
        // A level left waiting under a pause (a dialog opened between levels) starts running.
        const bool resume = WaitingForStart && !timer.Enabled();
        WaitingForStart = false;
        Playing = true;
        Worm.Heading = HeadingUp;
        screen.SetPauseEnabled(true);
        if (resume) {
            timer.SetEnabled(true);
            screen.SetPausePressed(false);
        }
        qCDebug(lcGame) << "level" << CurrentLevel << "started";
    }
    if (KeyLatch) return;
    KeyLatch = true;
    sounds.MixPlay(SoundMove, 0);
    for (const CursorKey& key : CursorKeys) {
        if (key.KeyCode != keyCode) continue;
        if (Worm.Heading == key.Refused) {
            KeyLatch = false;
        } else {
            Worm.LastHeading = Worm.Heading;
            Worm.Heading = key.NewHeading;
        }
        return;
    }
    KeyLatch = false;
}

} // namespace grelk
