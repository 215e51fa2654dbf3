#pragma once

#include "sound/borrowed_sounds.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QAction;
class QWidget;

namespace grelk {

class Game;
class LevelEditorWindow;
class MainWindow;

// The main window's level commands: the Level Editor (one window a run; opening it pauses a
// moving game) and the folder the next game's levels come from, remembered in the preferences.
class LevelCommands : public QObject {
    Q_OBJECT
public:
    // `sounds` are the game's own, lent to the editor's play-tests.
    LevelCommands(MainWindow& window, Game& game, Sounds& sounds);
    ~LevelCommands() override;
    Q_DISABLE_COPY_MOVE(LevelCommands)

    // Ctrl+E: the editor, built at its first use, shown and raised.
    LevelEditorWindow& OpenEditor();
    // The editor on `path`, an absolute path: opened through the editor's own reader. False
    // when it is not (the author kept the level in hand, or the file cannot be read, which is
    // told).
    bool EditFile(const QString& path);
    // The game is being ended by a signal: the editor's unsaved edits are kept to recover.
    void KeepRecoveryCopy();
    // The editor, if it has been opened.
    LevelEditorWindow* Editor() const { return editor.get(); }

    // The next New Game plays `folder`'s levels; `remember` keeps the choice in the
    // preferences. The game's own folder means the game's own levels.
    void PlayLevelsFrom(const QString& folder, bool remember);
    // The next New Game plays the game's own levels, and the preferences say so.
    void PlayGameLevels();

    // Asks for a folder of levels, starting in `start`; empty when the player cancels.
    std::function<QString(QWidget* parent, const QString& start)> PickFolder;
    // Tells the player why a choice was not taken or not kept.
    std::function<void(QWidget* parent, const QString& text)> Tell;

private:
    void ShowChoice();

    MainWindow& window;
    Game& game;
    BorrowedSounds playTestSounds;
    std::unique_ptr<LevelEditorWindow> editor;
    QAction* actEditor = nullptr;
    QAction* actLevelsFrom = nullptr;
    QAction* actGameLevels = nullptr;
    // The folder the preferences named when last read; a later change of other preferences
    // leaves the folder given for this run alone.
    std::string rememberedFolder;
};

} // namespace grelk
