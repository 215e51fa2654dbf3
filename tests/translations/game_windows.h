#pragma once

#include "app/game_assembly.h"
#include "tests/support/fakes.h"
#include "ui/editor/level_editor_window.h"

#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

namespace grelk::testing {

// Every window and dialog of the game, built and shown in the language in force when it is
// made: the main window with a level waiting and the level panel up, each of its dialogs, the
// key chooser and the level editor with a faulty level open.
class GameWindows {
public:
    GameWindows();
    ~GameWindows();
    GameWindows(const GameWindows&) = delete;
    GameWindows& operator=(const GameWindows&) = delete;

    MainWindow& Main() { return assembly.Window(); }
    // Each top-level window and dialog, the main window first.
    const std::vector<QWidget*>& All() const { return all; }
    // The main window's cards, as they read: Paused, level complete, game over.
    std::vector<std::pair<QString, QString>> CardTexts();

private:
    void Add(QWidget* window);

    TempFolder folder;
    RecordingSounds sounds;
    ScriptedRandom random;
    MemoryScoreStore store;
    GameAssembly assembly{sounds, random, store, folder.Path()};
    std::vector<std::unique_ptr<QWidget>> dialogs;
    std::vector<QWidget*> all;
};

// The texts a player can see or hear of `window` and its children: labels, buttons, group
// titles, window titles, menu entries, list and combo box items, tooltips, accessible names and
// descriptions. Each with the object that shows it, for the failure message.
struct ShownText {
    QString Where;
    QString Text;
};
std::vector<ShownText> ShownTexts(QWidget& window);

} // namespace grelk::testing
