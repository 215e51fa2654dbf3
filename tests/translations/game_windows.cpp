/*
 * Builds every window of the game for the translation tests and collects what they show. The
 * constructor writes two levels into the temporary folder, loads and shows the main window, and
 * starts a new game. It then shows each dialog in turn; `dialogs` owns them and `all` lists them
 * in the order shown. CardTexts steps the main window through its phases to read each card and
 * then restores the waiting phase. ShownTexts gathers the visible texts of one window and its
 * menus.
 */
#include "tests/translations/game_windows.h"

#include "app/world_commands.h"
#include "preferences/live_preferences.h"
#include "tests/support/position.h"
#include "ui/about_dialog.h"
#include "ui/instructions_dialog.h"
#include "ui/key_chooser.h"
#include "ui/main_window.h"
#include "ui/options_dialog.h"
#include "ui/paused_card.h"
#include "ui/preferences_dialog.h"
#include "ui/system_info_window.h"
#include "ui/top_scores_dialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <fstream>

namespace grelk::testing {

namespace {

// A level the editor finds many faults in: an open border, a second start, a dead end.
std::string FaultyLevelText() {
    // Twenty rows of twenty space-separated numbers, each row ending in a newline.
    std::string text;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            // 28 along the border and 0 inside, then the faults are laid over it.
            int value = (x == 0 || y == 0 || x == 19 || y == 19) ? 28 : 0;
            // Cells 5 to 8 of the top row are cleared, which opens the border.
            if (y == 0 && x >= 5 && x <= 8) value = 0;
            if ((x == 10 && y == 10) || (x == 4 && y == 4)) value = -1;
            // Row 15 is walled from x = 2 and row 17 up to x = 17, so row 16 between them is a
            // one-cell-high corridor.
            if (y == 15 && x >= 2) value = 28;
            if (y == 17 && x <= 17) value = 28;
            text += std::to_string(value) + (x == 19 ? "\n" : " ");
        }
    }
    return text;
}

} // namespace

// The levels are written before Load, which reads them from the folder.
GameWindows::GameWindows() {
    folder.Write("01.lev", OpenLevelText());
    folder.Write("02.lev", FaultyLevelText());
    MainWindow& window = assembly.Window();
    window.Load();
    // The menu's command that sends a score, with its texts.
    new WorldCommands(window, assembly.TheGame());
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    // A level waiting for Space: the level panel and its caption are up.
    QTest::mouseClick(window.findChild<QToolButton*>(QStringLiteral("New Game")), Qt::LeftButton);
    // One tick after the click lets the game act on the new game before the main window is
    // recorded.
    assembly.TheGame().Tick();
    Add(&window);

    // Each dialog is owned by `dialogs`, shown, waited on until exposed and then listed, so All
    // keeps the order of these calls.
    const auto show = [this](QWidget* dialog) {
        dialogs.emplace_back(dialog);
        dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
        Add(dialog);
    };
    show(new OptionsDialog(assembly.TheGame(), &window));
    show(new TopScoresDialog(assembly.TheGame(), &window));
    show(new InstructionsDialog(&window));
    show(new AboutDialog(&window));
    show(new SystemInfoWindow(&window));
    show(new PreferencesDialog(
        window.Preferences(), {}, [] { return QString(); }, &window));
    show(new KeyChooser({}, &window));
    auto* editor = new LevelEditorWindow(&window, EditorQuestions{});
    // Closing must not delete the editor, since its unique_ptr in `dialogs` still owns it and
    // would delete it a second time.
    editor->setAttribute(Qt::WA_DeleteOnClose, false);
    show(editor);
    editor->OpenFile(QString::fromStdString((folder.Path() / "02.lev").string()));
}

// `dialogs` is declared after `assembly`, so the dialogs are deleted while their parent main
// window still exists.
GameWindows::~GameWindows() {
    for (auto& dialog : dialogs)
        dialog->hide();
}

void GameWindows::Add(QWidget* window) {
    all.push_back(window);
}

std::vector<std::pair<QString, QString>> GameWindows::CardTexts() {
    MainWindow& window = assembly.Window();
    std::vector<std::pair<QString, QString>> texts;
    const auto card = [&](const char* name) {
        auto* shown = window.findChild<PausedCard*>(QLatin1String(name));
        EXPECT_NE(shown, nullptr) << name;
        if (shown) texts.emplace_back(shown->Title(), shown->Hint());
    };
    // Each card as the game's phases bring it up, then the phase the game is in once more.
    const PhaseChange now{GamePhase::WaitingForSpace, true, 0};
    window.ShowPhase({GamePhase::Paused, false, 0});
    card("picPaused");
    window.HoldLevelEnd(98);
    window.ShowPhase({GamePhase::LevelEnded, false, 0});
    card("picLevelDone");
    window.ShowPhase({GamePhase::Over, false, 0});
    window.ShowGameOver(true);
    card("picGameOver");
    window.ShowGameOver(false);
    // A game that entered the top ten: the card names the world's too.
    SetUp(assembly.TheGame()).NewRank(1);
    window.ShowGameOver(true);
    card("picGameOver");
    window.ShowGameOver(false);
    // Rank 0 returns the game to its earlier state before the waiting phase is shown again.
    SetUp(assembly.TheGame()).NewRank(0);
    window.ShowPhase(now);
    return texts;
}

std::vector<ShownText> ShownTexts(QWidget& window) {
    std::vector<ShownText> texts;
    const auto add = [&](const QObject* from, const QString& text) {
        if (!text.isEmpty())
            texts.push_back({from->objectName().isEmpty()
                                 ? QString::fromLatin1(from->metaObject()->className())
                                 : from->objectName(),
                             text});
    };
    add(&window, window.windowTitle());
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    // findChildren leaves out the window itself, so it is put first to include its own tooltip and
    // accessible texts.
    widgets.prepend(&window);
    for (QWidget* widget : widgets) {
        // Each dialog is looked at on its own; a menu belongs to the window that opens it.
        if (widget->window() != &window && !qobject_cast<QMenu*>(widget)) continue;
        add(widget, widget->toolTip());
        add(widget, widget->accessibleName());
        add(widget, widget->accessibleDescription());
        if (auto* label = qobject_cast<QLabel*>(widget)) add(label, label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) add(button, button->text());
        if (auto* group = qobject_cast<QGroupBox*>(widget)) add(group, group->title());
        if (auto* list = qobject_cast<QListWidget*>(widget))
            for (int row = 0; row < list->count(); ++row)
                add(list, list->item(row)->text());
        if (auto* combo = qobject_cast<QComboBox*>(widget))
            for (int row = 0; row < combo->count(); ++row)
                add(combo, combo->itemText(row));
        // A widget's actions give their text, their tooltip and, for a submenu, the menu's title.
        for (QAction* action : widget->actions()) {
            add(action, action->text());
            add(action, action->toolTip());
            if (action->menu()) add(action, action->menu()->title());
        }
    }
    return texts;
}

} // namespace grelk::testing
