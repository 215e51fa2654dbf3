#include "app/level_commands.h"

#include "app/game_assembly.h"

#include "app/single_copy.h"
#include "common/log.h"
#include "files/safe_file.h"
#include "flow/game.h"
#include "playfield/level_file.h"
#include "preferences/live_preferences.h"
#include "ui/dialog_placement.h"
#include "ui/editor/level_editor_window.h"
#include "ui/further_commands.h"
#include "ui/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include <filesystem>
#include <system_error>

namespace grelk {

namespace {

// Closes the editor when the main window closes, so the run ends with the game; the editor
// still asks about unsaved changes first.
class CloseWithWindow : public QObject {
public:
    CloseWithWindow(QObject* parent, std::function<void()> closing)
        : QObject(parent), onClose(std::move(closing)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close) onClose();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> onClose;
};

} // namespace

LevelCommands::LevelCommands(MainWindow& mainWindow, Game& theGame, Sounds& sounds)
    : QObject(&mainWindow), window(mainWindow), game(theGame), playTestSounds(sounds) {
    PickFolder = [](QWidget* parent, const QString& start) {
        return QFileDialog::getExistingDirectory(parent, tr("Play Levels From"), start);
    };
    Tell = [](QWidget* parent, const QString& text) {
        QMessageBox::warning(parent, parent->windowTitle(), text);
    };
    FurtherCommands& menu = window.Commands();
    menu.AddSeparator();
    actEditor = menu.Add(tr("Level Editor…"), {QKeySequence(Qt::CTRL | Qt::Key_E)}, [this] {
        // A level never saved comes back the first time the editor opens.
        const bool first = !editor;
        LevelEditorWindow& shown = OpenEditor();
        if (first) shown.OfferRecovery();
    });
    actLevelsFrom = menu.Add(tr("Play Levels From…"), {}, [this] {
        const QString start = game.ChosenLevelFolder() ? ShownName(*game.ChosenLevelFolder())
                                                       : LevelEditorWindow::PlayerLevelFolder();
        const QString folder = PickFolder(&window, start);
        if (folder.isEmpty()) {
            // Cancelled: nothing changes.
        } else if (!QFileInfo::exists(
                       QDir(folder).filePath(QString::fromStdString(LevelFileName(1))))) {
            Tell(&window, tr("%1 holds no 01.lev, so it has no levels to play. The levels in use "
                             "stay as they are.")
                              .arg(QDir::toNativeSeparators(folder)));
        } else {
            PlayLevelsFrom(folder, true);
        }
        ShowChoice();
    });
    actGameLevels = menu.Add(tr("Play the Game's Levels"), {}, [this] { PlayGameLevels(); });
    // The entry in use is checked; the menu shows which levels the next game plays.
    auto* choice = new QActionGroup(this);
    for (QAction* action : {actLevelsFrom, actGameLevels}) {
        action->setCheckable(true);
        choice->addAction(action);
    }
    ShowChoice();

    // The folder the preferences remember, as they are read and whenever they change.
    connect(
        &window.Preferences(), &LivePreferences::Changed, this, [this](const Preferences& values) {
            if (values.LevelFolder == rememberedFolder) return;
            rememberedFolder = values.LevelFolder;
            PlayLevelsFrom(QFile::decodeName(QByteArray::fromStdString(rememberedFolder)), false);
        });
    window.installEventFilter(new CloseWithWindow(this, [this] {
        if (editor) editor->close();
    }));
}

LevelCommands::~LevelCommands() = default;

LevelEditorWindow& LevelCommands::OpenEditor() {
    // A moving game stops first, as for the toolbar's dialogs.
    game.Pause();
    if (!editor) {
        editor = std::make_unique<LevelEditorWindow>();
        editor->SetPlayTestGames(PracticeGames(playTestSounds, window.Preferences()));
        // Beside the game, so neither hides the other, at its first showing; after that it
        // stays where the player put it.
        editor->adjustSize();
        PlaceBeside(*editor, window);
    }
    BringWindowForward(editor.get());
    return *editor;
}

void LevelCommands::KeepRecoveryCopy() {
    if (editor) editor->KeepRecoveryCopy();
}

bool LevelCommands::EditFile(const QString& path) {
    LevelEditorWindow& shown = OpenEditor();
    qCDebug(lcGame) << "editing" << path;
    return shown.OpenFile(path);
}

void LevelCommands::PlayLevelsFrom(const QString& folder, bool remember) {
    std::optional<std::filesystem::path> chosen;
    if (!folder.isEmpty()) {
        chosen = PathOf(QFileInfo(folder).absoluteFilePath());
        // The game's own folder chosen by hand is the game's own levels, ranked as ever.
        std::error_code error;
        if (std::filesystem::equivalent(*chosen, game.ProgramFolder(), error)) chosen.reset();
    }
    game.PlayLevelsFrom(chosen);
    if (remember) {
        Preferences values = window.Preferences().Values();
        values.LevelFolder = chosen ? chosen->string() : std::string();
        rememberedFolder = values.LevelFolder;
        const QString failure = window.Preferences().Set(values);
        if (!failure.isEmpty())
            QMessageBox::warning(
                &window, window.windowTitle(),
                tr("The choice of levels holds for this run only: %1").arg(failure));
    }
    ShowChoice();
}

void LevelCommands::PlayGameLevels() {
    PlayLevelsFrom(QString(), true);
}

void LevelCommands::ShowChoice() {
    const auto& chosen = game.ChosenLevelFolder();
    actGameLevels->setChecked(!chosen);
    actLevelsFrom->setChecked(chosen.has_value());
    // The folder's name beside the entry, so the menu says where the next game's levels are.
    actLevelsFrom->setText(
        chosen ? tr("Play Levels From… (%1)").arg(QDir(ShownName(*chosen)).dirName())
               : tr("Play Levels From…"));
    actLevelsFrom->setStatusTip(chosen ? QDir::toNativeSeparators(ShownName(*chosen)) : QString());
}

} // namespace grelk
