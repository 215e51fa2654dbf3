// What a screen reader finds in the game's windows: every control named, and the news of play
// (level, lives, score, pause, game over) sent as accessibility events.

#include "app/game_assembly.h"
#include "playfield/tiles.h"
#include "playfield/where_am_i.h"
#include "tests/support/fakes.h"
#include "tests/support/game_window.h"
#include "tests/support/position.h"
#include "ui/about_dialog.h"
#include "ui/accessibility.h"
#include "ui/editor/level_canvas.h"
#include "ui/editor/level_editor_window.h"
#include "ui/further_commands.h"
#include "ui/instructions_dialog.h"
#include "ui/main_window.h"
#include "ui/options_dialog.h"
#include "ui/preferences_dialog.h"
#include "ui/system_info_window.h"
#include "ui/top_scores_dialog.h"

#include <QAccessible>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace grelk {
namespace {

// Interfaces that only hold others: a screen reader reads what they hold, not them.
bool IsContainer(QAccessible::Role role) {
    return role == QAccessible::Separator || role == QAccessible::Client ||
           role == QAccessible::Pane || role == QAccessible::Border ||
           role == QAccessible::ScrollBar;
}

// Every shown interface under `root`: "role name" for each that a player can reach but that has
// no name.
void Walk(QAccessibleInterface* node, const std::string& path, std::vector<std::string>& unnamed,
          int& seen) {
    if (!node || node->state().invisible) return;
    ++seen;
    const QString name = node->text(QAccessible::Name).trimmed();
    const std::string here =
        path + "/" +
        (node->object() ? node->object()->objectName().toStdString() : std::string("?")) + " (" +
        std::to_string(node->role()) + ")";
    if (name.isEmpty() && !IsContainer(node->role())) unnamed.push_back(here);
    for (int i = 0; i < node->childCount(); ++i)
        Walk(node->child(i), here, unnamed, seen);
}

::testing::AssertionResult EveryControlNamed(QWidget& window) {
    std::vector<std::string> unnamed;
    int seen = 0;
    Walk(QAccessible::queryAccessibleInterface(&window), "", unnamed, seen);
    if (seen < 3) return ::testing::AssertionFailure() << "only " << seen << " interfaces found";
    if (unnamed.empty()) return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure() << "without a name:";
    for (const std::string& control : unnamed)
        failure << "\n  " << control;
    return failure;
}

struct Accessible : ::testing::Test, testing::GameWindow {
    ScreenReaderNews& News() { return *window.findChild<ScreenReaderNews*>(); }
    void Click(const char* button) {
        QTest::mouseClick(Find<QToolButton>(QLatin1String(button)), Qt::LeftButton);
    }
};

TEST_F(Accessible, EveryControlOfTheMainWindowHasANameBeforeAndDuringAGame) {
    EXPECT_TRUE(EveryControlNamed(window));
    random.PushCell(2, 2);
    Click("New Game");
    EXPECT_TRUE(EveryControlNamed(window));
}

TEST_F(Accessible, TheBoxesAreNamedByTheirLabelsAndTheLifeIconsAreReadOnce) {
    random.PushCell(2, 2);
    Click("New Game");
    const struct {
        const char* control;
        const char* name;
    } cases[] = {
        {"txtScore", "Score"},     {"txtLevel", "Level"},       {"txtLives", "Lives: 5"},
        {"New Game", "New Game"},  {"Pause", "Pause"},          {"Top Scores", "Top Scores"},
        {"picGame", "Play field"}, {"picLives(0)", "Lives: 5"},
    };
    for (const auto& c : cases) {
        QAccessibleInterface* node =
            QAccessible::queryAccessibleInterface(Find(QLatin1String(c.control)));
        ASSERT_NE(node, nullptr) << c.control;
        EXPECT_EQ(node->text(QAccessible::Name), QLatin1String(c.name)) << c.control;
    }
    // The other four hearts are not in the tree: the lives are read as one "Lives: 5".
    QAccessibleInterface* client = QAccessible::queryAccessibleInterface(window.centralWidget());
    int lifeIcons = 0;
    for (int i = 0; i < client->childCount(); ++i) {
        QAccessibleInterface* child = client->child(i);
        EXPECT_EQ(client->indexOfChild(child), i);
        if (child->object()->objectName().startsWith(QLatin1String("picLives("))) ++lifeIcons;
    }
    EXPECT_EQ(lifeIcons, 1);
}

TEST_F(Accessible, ThePlayFieldDescribesTheTitleThenTheLevelTheWormAndTheLives) {
    EXPECT_EQ(Field()->accessibleDescription(), ScreenReaderNews::TitleDescription());
    const QString logo = Find(QStringLiteral("imgDorvane"))->accessibleDescription();
    EXPECT_TRUE(logo.contains(QLatin1String("Dorvane"))) << logo.toStdString();
    random.PushCell(2, 2);
    Click("New Game");
    EXPECT_EQ(Field()->accessibleDescription(),
              QStringLiteral("Level 1, worm length 5, lives: 5."));
    // A worm that grows is described at its new length; a life lost is counted.
    window.PaintTile(2, 10, 17);
    window.ShowLifeIcon(4, false);
    QCoreApplication::processEvents();
    EXPECT_EQ(Field()->accessibleDescription(),
              QStringLiteral("Level 1, worm length 6, lives: 4."));
    // The length follows every piece painted: one piece over another is still one, a blank
    // over a piece takes it away, and the next game counts afresh.
    const struct {
        int Code;
        int Length;
    } paints[] = {{TileHeadDown, 6}, {TileBodyHorizontal, 6}, {TileBlank, 5}, {TileBlank, 5}};
    for (const auto& paint : paints) {
        window.PaintTile(paint.Code, 10, 17);
        QCoreApplication::processEvents();
        EXPECT_EQ(Field()->accessibleDescription(),
                  QStringLiteral("Level 1, worm length %1, lives: 4.").arg(paint.Length))
            << "tile " << paint.Code;
    }
    random.PushCell(2, 2);
    Click("New Game");
    EXPECT_EQ(Field()->accessibleDescription(),
              QStringLiteral("Level 1, worm length 5, lives: 5."));
}

// A step paints the new head and takes the tail away: the worm's length is the same, and the
// description is not changed back and forth on the way (each change is read out).
TEST_F(Accessible, AStepThatKeepsTheLengthLeavesTheDescriptionAlone) {
    random.PushCell(2, 2);
    Click("New Game");
    const QString before = Field()->accessibleDescription();
    ASSERT_EQ(before, QStringLiteral("Level 1, worm length 5, lives: 5."));
    window.PaintTile(TileHeadUp, 10, 11);
    EXPECT_EQ(Field()->accessibleDescription(), before);
    window.PaintTile(TileBlank, 10, 16);
    QCoreApplication::processEvents();
    EXPECT_EQ(Field()->accessibleDescription(), before);
    // A worm that grows is told once the step's pieces are in.
    window.PaintTile(TileHeadUp, 10, 10);
    QCoreApplication::processEvents();
    EXPECT_EQ(Field()->accessibleDescription(),
              QStringLiteral("Level 1, worm length 6, lives: 5."));
}

// Qt sends accessibility events only while a screen reader listens, which the offscreen
// platform never has; what they carry is checked here, their arrival by screen_reader_test.
TEST_F(Accessible, LevelScoreAndLivesReadAsTheyChange) {
    random.PushCell(2, 2);
    Click("New Game");
    testing::SetUp(window.TheGame()).Score(40).Lives(2).Level(3);
    window.ShowScore("40");
    window.ShowLevel("3");
    for (int index = 2; index < 5; ++index)
        window.ShowLifeIcon(index, false);
    const auto value = [&](const char* box) {
        return QAccessible::queryAccessibleInterface(Find(QLatin1String(box)))
            ->text(QAccessible::Value);
    };
    EXPECT_EQ(value("txtScore"), QStringLiteral("40"));
    EXPECT_EQ(value("txtLevel"), QStringLiteral("3"));
    EXPECT_EQ(Find(QStringLiteral("picLives(0)"))->accessibleName(), QStringLiteral("Lives: 2"));
    EXPECT_TRUE(Field()->accessibleDescription().startsWith(QLatin1String("Level 3,")));
    EXPECT_TRUE(Field()->accessibleDescription().endsWith(QLatin1String("lives: 2.")));
}

TEST_F(Accessible, TheNewsIsAnnouncedAsItHappensAndWhereAmIChangesNothing) {
    const auto said = [&] { return News().LastAnnouncement().toStdString(); };
    const auto announced = [&](const char* news) {
        return QTest::qWaitFor([&] { return News().LastAnnouncement() == QLatin1String(news); });
    };
    Click("New Game");
    EXPECT_TRUE(announced("Level 1. Space starts.")) << News().LastAnnouncement().toStdString();
    QTest::keyClick(Field(), Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.TheGame().Phase() == GamePhase::Running; }));
    EXPECT_TRUE(announced("Go!")) << News().LastAnnouncement().toStdString();

    const struct {
        std::function<void()> act;
        std::function<std::string()> news;
        bool inDescription;
        GamePhase after;
    } steps[] = {
        {[&] { Click("Pause"); }, [] { return "Paused"; }, true, GamePhase::Paused},
        // Asked while paused, it leaves the game paused, and says what the core says.
        {[&] { QTest::keyClick(Field(), Qt::Key_L, Qt::ControlModifier); },
         [&] { return WhereAmI(window.TheGame().Field()).toStdString(); }, false,
         GamePhase::Paused},
        {[&] { Click("Pause"); }, [] { return "Resumed"; }, false, GamePhase::Running},
        // The lives shown again in play with none taken: a heart was eaten.
        {[&] { window.ShowLivesText(""); }, [] { return "Heart! Lives: 5."; }, false,
         GamePhase::Running},
        // A game that did not rank is told so with its score.
        {[&] { window.ShowGameOver(true); },
         [] { return "Game over. Score 0, not in the top ten."; }, false, GamePhase::Running},
    };
    for (const auto& step : steps) {
        step.act();
        const std::string news = step.news();
        EXPECT_EQ(said(), news);
        EXPECT_EQ(Field()->accessibleDescription().contains(QString::fromStdString(news)),
                  step.inDescription)
            << Field()->accessibleDescription().toStdString();
        EXPECT_EQ(window.TheGame().Phase(), step.after);
    }
}

// Each dialog as the player meets it, shown.
TEST(AccessibleDialogs, EveryControlOfEveryDialogHasAName) {
    testing::TempFolder folder;
    folder.Write("01.lev", testing::OpenLevelText());
    testing::RecordingSounds sounds;
    testing::ScriptedRandom random;
    testing::MemoryScoreStore store;
    GameAssembly assembly{sounds, random, store, folder.Path()};
    MainWindow& window = assembly.Window();
    window.Load();
    window.show();
    const std::vector<std::pair<const char*, std::function<QDialog*()>>> dialogs{
        {"Options", [&] { return window.findChild<OptionsDialog*>(); }},
        {"Top Scores", [&] { return &window.TopScoresWindow(); }},
        {"Instructions", [&] { return new InstructionsDialog(&window); }},
        {"About", [&] { return new AboutDialog(&window); }},
        {"System Information", [&] { return new SystemInfoWindow(&window); }},
        {"Preferences",
         [&] {
             return new PreferencesDialog(window.Preferences(), window.Commands().TakenKeys(),
                                          window.PadName, &window);
         }},
    };
    for (const auto& [name, make] : dialogs) {
        QDialog* dialog = make();
        ASSERT_NE(dialog, nullptr) << name;
        dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog)) << name;
        EXPECT_TRUE(EveryControlNamed(*dialog)) << name;
        dialog->hide();
    }
    // The speed slider says its speed in words; a row of the table reads as it is seen.
    auto* options = window.findChild<OptionsDialog*>();
    options->show();
    EXPECT_EQ(options->findChild<QWidget*>(QStringLiteral("sldSpeed"))->accessibleName(),
              QStringLiteral("Speed: Medium"));
    options->hide();
    TopScoresDialog& table = window.TopScoresWindow();
    table.show();
    const ScoreRow& first = window.TheGame().TopScores()[1];
    const QString firstRow = QStringLiteral("1, %1, %2").arg(first.Name, first.ScoreText());
    for (const char* field : {"txtScoreBoard(1)", "txtScores(1)"})
        EXPECT_EQ(table.findChild<QLineEdit*>(QLatin1String(field))->accessibleName(), firstRow)
            << field;
    table.hide();
    // The name entry: the row being typed into is named for the name.
    auto* row = table.findChild<QLineEdit*>(QStringLiteral("txtScoreBoard(3)"));
    ASSERT_NE(row, nullptr);
    row->setReadOnly(false);
    table.show();
    EXPECT_EQ(row->accessibleName(), QStringLiteral("Name 3"));
    EXPECT_TRUE(EveryControlNamed(table));
    table.hide();
}

// The level editor: its palette, and each cell of the level named for where it is and what it
// holds, as the level changes under the mouse.
TEST(AccessibleDialogs, TheLevelEditorsPaletteAndCellsAreNamed) {
    LevelEditorWindow editor;
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    EXPECT_TRUE(EveryControlNamed(editor));
    EXPECT_EQ(editor.findChild<QWidget*>(QStringLiteral("palette"))->accessibleName(),
              QStringLiteral("Palette"));

    LevelCanvas* canvas = editor.Canvas();
    QAccessibleInterface* level = QAccessible::queryAccessibleInterface(canvas);
    ASSERT_NE(level, nullptr);
    ASSERT_EQ(level->childCount(), 400);
    const auto cellName = [&](int x, int y) {
        QAccessibleInterface* cell = level->child(y * 20 + x);
        EXPECT_EQ(level->indexOfChild(cell), y * 20 + x);
        EXPECT_EQ(cell->role(), QAccessible::Cell);
        return cell->text(QAccessible::Name).toStdString();
    };
    EXPECT_EQ(cellName(2, 4), "Column 3, row 5, empty");
    const std::pair<const char*, QString> strokes[] = {
        {"tile7", QStringLiteral("Column 3, row 5, wall")},
        {"tile23", QStringLiteral("Column 3, row 5, zimble")},
        {"tile-1", QStringLiteral("Column 3, row 5, start")},
        {"tile24", QStringLiteral("Column 3, row 5, mine")},
        {"tile33", QStringLiteral("Column 3, row 5, hazard")},
    };
    for (const auto& [tool, name] : strokes) {
        QTest::mouseClick(editor.findChild<QToolButton*>(QLatin1String(tool)), Qt::LeftButton);
        QTest::mouseClick(canvas, Qt::LeftButton, {}, LevelCanvas::CellRect(2, 4).center());
        EXPECT_EQ(cellName(2, 4), name.toStdString()) << tool;
    }
    // A cell is found where it is shown.
    const QRect shown = level->child(4 * 20 + 2)->rect();
    EXPECT_EQ(level->childAt(shown.center().x(), shown.center().y()), level->child(4 * 20 + 2));
}

} // namespace
} // namespace grelk
