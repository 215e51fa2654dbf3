#pragma once

#include "editor/level_document.h"
#include "ui/steered_game.h"
#include "ui/tile_pictures.h"

#include <QMainWindow>
#include <QMessageBox>

#include <functional>
#include <memory>

class QAction;
class QButtonGroup;
class QComboBox;
class QLabel;
class QListWidget;
class QVBoxLayout;

namespace grelk {

class LevelCanvas;
class PlayTest;

// The questions the editor asks its author, replaceable so tests can answer them.
struct EditorQuestions {
    // A level file to open, starting in `folder`; empty when the author cancels.
    std::function<QString(QWidget* parent, const QString& folder)> OpenPath;
    // Where to save, proposing `suggested`; empty when the author cancels.
    std::function<QString(QWidget* parent, const QString& suggested)> SavePath;
    // Save, Discard or Cancel for a level with unsaved changes named `name`.
    std::function<QMessageBox::StandardButton(QWidget* parent, const QString& name)> Unsaved;
    // Tells the author why something failed.
    std::function<void(QWidget* parent, const QString& text)> Tell;
    // Whether to take back the edits kept when the game was last ended by a signal.
    std::function<bool(QWidget* parent)> Recover;

    static EditorQuestions Dialogs();
};

// "Grelk! Level Editor": a window of its own, with its own shortcuts, in which a level is drawn
// with the mouse, its faults seen as it is drawn, and saved in the shipped levels' form.
class LevelEditorWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit LevelEditorWindow(QWidget* parent = nullptr,
                               EditorQuestions questions = EditorQuestions::Dialogs());
    ~LevelEditorWindow() override;
    Q_DISABLE_COPY_MOVE(LevelEditorWindow)

    // Where the player's own levels are kept: ~/.local/share/grelk/levels. Made if missing.
    static QString PlayerLevelFolder();

    const LevelDocument& Document() const { return document; }
    LevelCanvas* Canvas() const { return canvas; }
    // The play-test's view once one has been started, null before.
    PlayTest* PlayTestView() const { return playTest; }
    bool PlayTesting() const;
    // Where play-tests get their games, from the app layer. Without it the editor offers no
    // play-test.
    void SetPlayTestGames(PracticeGameMaker maker);
    // The game is being ended by a signal: unsaved edits are kept as a recovery copy, offered
    // the next time this level is opened.
    void KeepRecoveryCopy();
    // Offers the recovery copy of the level in hand, if one was kept.
    void OfferRecovery();

public Q_SLOTS:
    // Opens `path` in the editor, after asking about unsaved changes; false when it is not
    // opened (the author kept the level in hand, or the file cannot be read, which is told).
    bool OpenFile(const QString& path);
    void NewLevel();
    void Open();
    bool Save();
    bool SaveAs();
    void Undo();
    void Redo();
    // F5: plays the level as it stands, or ends the play-test and returns to editing.
    void TogglePlayTest();
    void StartPlayTest();
    void EndPlayTest();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* MakePalette();
    // Whether the level in hand may go: saved, unchanged, or let go by the author.
    bool MayLeave();
    void Refresh();
    void ShowFaults();

    EditorQuestions ask;
    LevelDocument document;
    TilePictures pictures;
    LevelCanvas* canvas = nullptr;
    QListWidget* faultList = nullptr;
    QLabel* faultTitle = nullptr;
    QLabel* fileState = nullptr;
    QComboBox* posts = nullptr;
    QButtonGroup* tools = nullptr;
    QAction* actUndo = nullptr;
    QAction* actRedo = nullptr;
    QWidget* paletteColumn = nullptr;
    QVBoxLayout* fieldColumn = nullptr;
    QVBoxLayout* faultColumn = nullptr;
    // The play-test's line (level, score, lives, what to press): shown in the faults' place
    // while playing, where it has the column's whole height, never under the field.
    QLabel* playTestLine = nullptr;
    QComboBox* playSpeed = nullptr;
    QAction* actPlayTest = nullptr;
    PlayTest* playTest = nullptr;
    PracticeGameMaker playTestGames;
};

} // namespace grelk
