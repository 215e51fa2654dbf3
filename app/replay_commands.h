#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QWidget;

namespace grelk {

class Game;
class MainWindow;

// The menu's replay commands: Export Replay… saves the last game's replay where the player
// chooses, to share it or check it with grelk --verify.
class ReplayCommands : public QObject {
    Q_OBJECT
public:
    ReplayCommands(MainWindow& window, Game& game);

    // Asks where to save; an empty text when the player cancels. Replaceable for tests.
    std::function<QString(QWidget* parent, const QString& start)> PickFile;
    // Tells the player why the export did not happen.
    std::function<void(QWidget* parent, const QString& text)> Tell;

    void Export();

private:
    MainWindow& window;
    Game& game;
};

} // namespace grelk
