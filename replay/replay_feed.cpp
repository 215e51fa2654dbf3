/*
 * Turns a recorded command back into the Game or GameTimer call it stands for. Key commands become
 * KeyDown with the matching key; the others call the game method of the same name, passing a flag
 * or number from the event's Value where the command has one.
 */
#include "replay/replay_feed.h"

#include "flow/game.h"

namespace grelk {

// A command with no case here falls out of the switch and does nothing.
void ApplyReplayCommand(Game& game, GameTimer& timer, const ReplayEvent& event) {
    switch (event.Command) {
    case GameCommand::KeyUp:
        return game.KeyDown(KeyCommand::Up);
    case GameCommand::KeyDown:
        return game.KeyDown(KeyCommand::Down);
    case GameCommand::KeyLeft:
        return game.KeyDown(KeyCommand::Left);
    case GameCommand::KeyRight:
        return game.KeyDown(KeyCommand::Right);
    case GameCommand::KeySpace:
        return game.KeyDown(KeyCommand::Space);
    case GameCommand::KeyOther:
        return game.KeyDown(KeyCommand::Other);
    case GameCommand::Pause:
        return game.Pause();
    case GameCommand::UnPause:
        return game.UnPause();
    case GameCommand::PauseClicked:
        return game.PauseClicked();
    case GameCommand::CrashShown:
        return game.CrashShown();
    case GameCommand::LevelEndShown:
        return game.LevelEndShown();
    case GameCommand::CoveredByDialog:
        // Any nonzero Value means on and 0 means off.
        return game.SetCoveredByDialog(event.Value != 0);
    case GameCommand::KeepQuickTurn:
        return game.SetKeepQuickTurn(event.Value != 0);
    case GameCommand::SpeedPosition:
        return game.SetSpeedPosition(event.Value);
    case GameCommand::Interval:
        // The interval belongs to the timer, not the game, which is why a timer is passed in.
        return timer.SetInterval(event.Value);
    case GameCommand::Held:
        return;
    case GameCommand::Exit:
        return game.Unload();
    case GameCommand::Signal:
        return game.EndBySignal();
    case GameCommand::NewGame:
        return game.NewGame();
    }
}

} // namespace grelk
