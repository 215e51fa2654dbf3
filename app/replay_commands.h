#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QWidget;

namespace grelk {

class Game;
class GameAssembly;
class MainWindow;
class ReplayRecorder;
class ReplayWatch;

// The menu's replay commands, in their places at the menu's end: Watch the Last Game (Ctrl+R),
// Open Replay… (Ctrl+Shift+O), which watch a replay in the main window, and Export Replay…,
// which saves the last game's replay where the player chooses, to share it or check it with
// grelk --verify.
class ReplayCommands : public QObject {
    Q_OBJECT
public:
    // `recorder` records the run's games; a game taken over from a replay goes on in it.
    ReplayCommands(GameAssembly& assembly, ReplayRecorder* recorder);

    // The watching mode, whose Watch(path) watches any replay file.
    ReplayWatch& Watcher() { return *watch; }

    // Asks where to save; an empty text when the player cancels. Replaceable for tests.
    std::function<QString(QWidget* parent, const QString& start)> PickFile;
    // Asks for a replay to open; an empty text when the player cancels.
    std::function<QString(QWidget* parent, const QString& start)> PickReplay;
    // Shows the top-ten list; the chosen row's replay file, or an empty text. Replaceable too.
    std::function<QString(QWidget* parent)> PickTopScore;
    // Tells the player why the export did not happen.
    std::function<void(QWidget* parent, const QString& text)> Tell;

    void Export();
    void WatchLastGame();
    void WatchTopScore();
    void OpenReplay();

private:
    MainWindow& window;
    Game& game;
    ReplayWatch* watch = nullptr;
};

} // namespace grelk
