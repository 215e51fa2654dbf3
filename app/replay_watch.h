#pragma once

#include "app/game_assembly.h"
#include "flow/game_recorder.h"
#include "replay/replay.h"

#include <QObject>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

class QKeyEvent;
class QTimer;
class QWidget;

namespace grelk {

class ReplayRecorder;

// Watching a replay: the main window's own game plays the recorded game again, step for step,
// with its sounds, fed the recorded commands at their steps. Meanwhile the keys are the
// viewer's: Space or P pauses, Right steps once while paused, 1, 2 and 4 set the pace, Escape
// stops and Ctrl+T takes over. A watched game is never ranked, asks no name and saves nothing;
// the kept replay of the last game stays as it was.
class ReplayWatch : public QObject, private GameRecorder {
    Q_OBJECT
public:
    // `recorder` records the run's games (none in some tests): it is given back the game when
    // watching stops, and goes on with a game taken over.
    ReplayWatch(GameAssembly& assembly, ReplayRecorder* recorder);
    ~ReplayWatch() override;
    Q_DISABLE_COPY_MOVE(ReplayWatch)

    // Watches the replay file at `path`: the one way every command watches a replay. A file
    // that cannot be read or is no replay, or whose level files are not the ones recorded, is
    // told in words and nothing changes. A game in play is ended only if the player agrees.
    void Watch(const QString& path);
    // Watches `replay`, read already; `name` says where it came from in what is told.
    void WatchReplay(const Replay& replay, const QString& name);

    bool Watching() const { return watching; }
    bool Paused() const { return paused; }
    // ×1, ×2 or ×4.
    int Speed() const { return speed; }
    // The recorded game has been played to where its recording ends.
    bool AtEnd() const { return finished; }
    // Movement steps played so far.
    std::uint32_t Steps() const { return steps; }

    // Escape: back to what the window showed before (the title picture, or the last game's end).
    void Stop();
    // Ctrl+T: the game at this step goes on as a practice game the player steers, paused.
    void TakeOver();
    void SetPaused(bool on);
    // Right, while paused: one beat of the pace, so one step.
    void StepOnce();
    void SetSpeed(int times);

    // Asks for a replay's level folder, starting at `start`; empty when cancelled.
    std::function<QString(QWidget* parent, const QString& start)> PickFolder;
    // Tells the player why a replay cannot be watched.
    std::function<void(QWidget* parent, const QString& text)> Tell;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // GameRecorder: the watched game tells what it does, and what the window asked of it.
    void Started(const GameStart& start) override;
    void Stepping(const Game& game) override;
    void Command(GameCommand command, std::int32_t value) override;
    void LevelRead(std::int32_t level, const std::filesystem::path& file,
                   std::string_view text) override;
    void NameEntered(const QString& name) override;
    void Ended(const GameResult& result) override;

    // One beat of the pace: the commands due, a tick, the commands due after it.
    void Beat();
    // Gives the game the commands recorded after the steps so far; false while it waits for
    // the window to end a crash or a level end held on screen.
    bool ApplyDue();
    void Finish();
    // Gives the game a command of the recording's, which the viewer is not told of.
    void Feed(const std::function<void()>& command);
    bool ViewerKey(const QKeyEvent& event);
    void ShowTitle();
    // The level folder a replay is played from: none for the game's own levels; nothing at
    // all when the player did not give one or its files differ (told already).
    std::optional<std::optional<std::filesystem::path>> LevelsFor(const Replay& replay,
                                                                  const QString& name);
    // Back to the run's recorder and the window's own keys and title.
    void GiveBack();

    GameAssembly& assembly;
    Game& game;
    ReplayRecorder* runRecorder;
    QTimer* pace = nullptr;
    Replay replay;
    bool watching = false;
    bool started = false;
    bool feeding = false;
    // The window has shown the crash or level end it holds as long as it shows one.
    bool holdShown = false;
    bool paused = false;
    bool finished = false;
    int speed = 1;
    std::size_t next = 0;
    std::uint32_t steps = 0;
    // Where the recording stops: its steps, or where it was cut short.
    std::uint32_t lastStep = 0;
    // What the window showed before, to go back to; and its caption.
    CarriedPlay before;
    bool backToTitle = true;
    QString caption;
    // The quick-turn preference changed while watching, for the game after.
    std::optional<bool> quickTurn;
};

} // namespace grelk
