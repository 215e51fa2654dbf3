/*
 * Tests the level commands of the game's window: opening the level editor, picking another level
 * folder, remembering that folder in the preferences, and play-testing a drawn level. The fixture
 * builds a GameAssembly over fake sounds, random numbers and score store, with the game's own
 * levels in one temporary folder and the preferences in a temporary file. Tests reach the commands
 * through menu actions found by their text, or call LevelCommands directly. They then check the
 * game's phase and ranking, the saved preferences and the calls the fakes recorded.
 */
#include "app/game_assembly.h"
#include "app/level_commands.h"
#include "preferences/live_preferences.h"
#include "preferences/preferences_store.h"
#include "tests/support/fakes.h"
#include "ui/editor/level_canvas.h"
#include "ui/editor/level_editor_window.h"
#include "ui/editor/play_test.h"
#include "ui/further_commands.h"
#include "ui/main_window.h"
#include "ui/play_field.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>

namespace grelk {
namespace {

// PickFolder and PlayLevelsFrom deal in folder text, so test folders are turned into QString here.
QString Text(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

// The game's window over fakes, its own levels in a temporary folder, the preferences kept in
// a temporary file.
struct LevelCommandsTest : ::testing::Test {
    // The level file and the preferences store are set up before Load. The window is then shown
    // and waited on until exposed, so later visibility checks and key clicks act on real widgets.
    LevelCommandsTest() {
        folder.Write("01.lev", testing::OpenLevelText());
        window.Preferences().KeepIn(&preferencesStore);
        window.Load();
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    Game& TheGame() { return window.TheGame(); }
    // Matches on the start of the text, so entries that end in an ellipsis can be found by their
    // full label. Returns nullptr when no entry of the menu matches.
    QAction* Entry(const QString& start) {
        for (QAction* action : window.Commands().Menu()->actions())
            if (action->text().startsWith(start)) return action;
        return nullptr;
    }
    // Two ticks around the space press take a new game from waiting to Running. The ASSERT only
    // returns from this helper, not from the calling test.
    void StartMoving() {
        TheGame().NewGame();
        TheGame().Tick();
        TheGame().KeyDown(KeyCommand::Space);
        TheGame().Tick();
        ASSERT_EQ(TheGame().Phase(), GamePhase::Running);
    }

    testing::TempFolder folder;
    // A second level folder, standing for the player's own levels, kept apart from the game's own
    // in folder.
    testing::TempFolder own;
    QTemporaryDir preferencesFolder;
    PreferencesStore preferencesStore{preferencesFolder.filePath(QStringLiteral("p.conf"))};
    testing::RecordingSounds sounds;
    testing::ScriptedRandom random;
    testing::MemoryScoreStore store;
    // Members are built in declaration order, so the fakes and folder exist before the assembly
    // that borrows them. window and levels are references into it.
    GameAssembly assembly{sounds, random, store, folder.Path()};
    MainWindow& window = assembly.Window();
    LevelCommands& levels = assembly.Levels();
};

TEST_F(LevelCommandsTest, CtrlEOpensOneEditorAndPausesAMovingGame) {
    QAction* editorEntry = Entry(QStringLiteral("Level Editor…"));
    ASSERT_NE(editorEntry, nullptr);
    EXPECT_EQ(editorEntry->shortcuts(), QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_E)});
    StartMoving();

    // Triggering the entry while the worm moves must both open the editor and pause the game.
    editorEntry->trigger();
    LevelEditorWindow* editor = levels.Editor();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(editor->isWindow());
    EXPECT_EQ(TheGame().Phase(), GamePhase::Paused);

    editor->hide();
    // A hidden editor is shown again rather than replaced, so the same pointer comes back.
    editorEntry->trigger();
    EXPECT_EQ(levels.Editor(), editor) << "one editor window a run";
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(window.size(), QSize(603, 475)) << "the main window keeps its layout";
}

TEST_F(LevelCommandsTest, AnotherFolderMakesTheNextGamesPracticeAndIsRemembered) {
    own.Write("01.lev", testing::OpenLevelText());
    // Stands in for the folder dialog, answering with the prepared folder.
    levels.PickFolder = [&](QWidget*, const QString&) { return Text(own.Path()); };
    TheGame().NewGame();

    Entry(QStringLiteral("Play Levels From…"))->trigger();
    // The choice applies from the next game on: the game already in play stays ranked until
    // NewGame.
    EXPECT_TRUE(TheGame().Ranked()) << "the game in play keeps its levels";
    EXPECT_TRUE(Entry(QStringLiteral("Play Levels From…"))->isChecked());
    EXPECT_FALSE(Entry(QStringLiteral("Play the Game's Levels"))->isChecked());
    EXPECT_EQ(preferencesStore.Load().Values.LevelFolder, own.Path().string());
    TheGame().NewGame();
    EXPECT_FALSE(TheGame().Ranked());
    EXPECT_EQ(TheGame().LevelFolder().string(), own.Path().string());

    // A cancelled choice, or a folder without levels, changes nothing; the latter says why.
    testing::TempFolder empty;
    QStringList told;
    levels.Tell = [&](QWidget*, const QString& text) { told << text; };
    // An empty string acts as a cancelled dialog and the empty folder as one without 01.lev. Both
    // leave the earlier choice in place.
    for (const QString& picked : {QString(), Text(empty.Path())}) {
        levels.PickFolder = [&](QWidget*, const QString&) { return picked; };
        Entry(QStringLiteral("Play Levels From…"))->trigger();
        EXPECT_TRUE(Entry(QStringLiteral("Play Levels From…"))->isChecked());
        EXPECT_EQ(TheGame().ChosenLevelFolder().value_or("").string(), own.Path().string());
    }
    // Only the empty folder produces a message; the cancel is silent, so exactly one text is told.
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains(QStringLiteral("holds no 01.lev"))) << told[0].toStdString();

    Entry(QStringLiteral("Play the Game's Levels"))->trigger();
    EXPECT_TRUE(Entry(QStringLiteral("Play the Game's Levels"))->isChecked());
    EXPECT_EQ(preferencesStore.Load().Values.LevelFolder, "");
    TheGame().NewGame();
    EXPECT_TRUE(TheGame().Ranked());
}

TEST_F(LevelCommandsTest, TheRememberedFolderIsReadAtStartAndARunOnlyFolderIsNotSaved) {
    Preferences values;
    values.LevelFolder = own.Path().string();
    ASSERT_TRUE(preferencesStore.Save(values).isEmpty());
    testing::RecordingSounds otherSounds;
    // A second assembly over the same preferences file shows that the saved folder is picked up
    // when the game is built.
    GameAssembly next{otherSounds, random, store, folder.Path()};
    next.Window().Preferences().KeepIn(&preferencesStore);
    EXPECT_EQ(next.TheGame().ChosenLevelFolder().value_or("").string(), own.Path().string());

    // As --levels does: this run only.
    testing::TempFolder runOnly;
    // false keeps the folder for this run only, so the saved LevelFolder stays the remembered one.
    next.Levels().PlayLevelsFrom(Text(runOnly.Path()), false);
    EXPECT_EQ(next.TheGame().ChosenLevelFolder().value_or("").string(), runOnly.Path().string());
    Preferences louder = next.Window().Preferences().Values();
    louder.Volume = 10;
    // Setting another preference rewrites the values; the run-only folder must survive that.
    next.Window().Preferences().Set(louder);
    EXPECT_EQ(next.TheGame().ChosenLevelFolder().value_or("").string(), runOnly.Path().string())
        << "another preference's change keeps this run's folder";
    EXPECT_EQ(preferencesStore.Load().Values.LevelFolder, own.Path().string());

    // The game's own folder chosen by hand is the game's own levels, ranked.
    next.Levels().PlayLevelsFrom(Text(folder.Path()), true);
    EXPECT_FALSE(next.TheGame().ChosenLevelFolder().has_value());
}

// The play-test plays the level as drawn on a game of its own; the main game stays paused and
// unchanged, the table's store is never touched, and the borrowed sounds are only played.
TEST_F(LevelCommandsTest, APlayTestLeavesTheMainGameAndTheTableAlone) {
    StartMoving();
    LevelEditorWindow& editor = levels.OpenEditor();
    ASSERT_EQ(TheGame().Phase(), GamePhase::Paused);
    const Position before = TheGame().CurrentPosition();
    const std::vector<std::string> boardBefore = testing::BoardPicture(TheGame());
    // Snapshots of the store's calls and a cleared sound log let the checks below count only what
    // the play-test did.
    const auto storeCallsBefore = store.Calls;
    sounds.ForgetCalls();

    // A hazard drawn above the start, where the new level had none.
    editor.findChild<QAbstractButton*>(QStringLiteral("tile25"))->click();
    LevelCanvas* canvas = editor.Canvas();
    QTest::mouseClick(canvas, Qt::LeftButton, {}, LevelCanvas::CellRect(10, 5).center());
    ASSERT_EQ(editor.Document().At(10, 5), 25);

    editor.findChild<QAction*>(QStringLiteral("actPlayTest"))->trigger();
    ASSERT_TRUE(editor.PlayTesting());
    PlayTest* view = editor.PlayTestView();
    Game* test = view->TheGame();
    ASSERT_NE(test, nullptr);
    EXPECT_FALSE(test->Ranked());
    EXPECT_FALSE(canvas->isVisible());
    EXPECT_EQ(test->Board().At(10, 5), 25);
    // A play-test starts from the start speed, not from the main game's speed.
    EXPECT_EQ(test->SpeedPosition(), StartSpeedPosition);

    // Played to its end by the keys, as the author would.
    auto* field = view->findChild<PlayField*>(QStringLiteral("playTestField"));
    // The 5000-tick cap makes a play-test that never ends fail instead of hanging. Space is
    // pressed each time the game waits for a start, after each lost life as well.
    for (int step = 0; step < 5000 && test->Phase() != GamePhase::Over; ++step) {
        if (test->WaitingForStart()) QTest::keyClick(field, Qt::Key_Space);
        test->Tick();
    }
    ASSERT_EQ(test->Phase(), GamePhase::Over);
    EXPECT_TRUE(view->StatusText().contains(QString::fromUtf8(PracticeGameOverText)));

    EXPECT_EQ(store.Calls, storeCallsBefore) << "the play-test touched the table's store";
    ASSERT_FALSE(sounds.Calls.empty());
    // rfind with position 0 returns 0 only when the call starts with "play ", so any other kind of
    // sound call fails.
    for (const std::string& call : sounds.Calls)
        EXPECT_EQ(call.rfind("play ", 0), 0u) << call;
    const Position after = TheGame().CurrentPosition();
    EXPECT_EQ(TheGame().Phase(), GamePhase::Paused);
    EXPECT_EQ(after.Score, before.Score);
    EXPECT_EQ(after.Lives, before.Lives);
    EXPECT_EQ(after.CurrentLevel, before.CurrentLevel);
    EXPECT_EQ(after.Worm.HeadX, before.Worm.HeadX);
    EXPECT_EQ(after.Worm.HeadY, before.Worm.HeadY);
    EXPECT_EQ(testing::BoardPicture(TheGame()), boardBefore);
    // The main game's timer stays off for the whole play-test, which is why its position and board
    // are unchanged.
    EXPECT_EQ(assembly.Timer().Enabled(), false);

    // Escape and F5 each end a play-test and return to editing.
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_F5}) {
        SCOPED_TRACE(key);
        // After the first key ends the play-test, it is started again so the second key is tested
        // from the same state.
        if (!editor.PlayTesting())
            editor.findChild<QAction*>(QStringLiteral("actPlayTest"))->trigger();
        ASSERT_TRUE(editor.PlayTesting());
        QTest::keyClick(field, key);
        EXPECT_FALSE(editor.PlayTesting());
        EXPECT_TRUE(canvas->isVisible());
        // Ending a play-test drops its game, so the view holds no game afterwards.
        EXPECT_EQ(view->TheGame(), nullptr);
    }
    EXPECT_EQ(TheGame().Phase(), GamePhase::Paused);
}

// The play-test steers as the main window does: the player's chosen keys, and the second quick
// turn when it is on, changed while the play-test runs.
TEST_F(LevelCommandsTest, APlayTestSteersWithThePlayersKeysAndQuickTurn) {
    // WASD steering with the quick turn off is set before the editor opens. The play-test must
    // read both from the shared preferences.
    Preferences values = window.Preferences().Values();
    values.Steering = SteeringSet::Wasd;
    values.KeepQuickTurn = false;
    ASSERT_TRUE(window.Preferences().Set(values).isEmpty());
    LevelEditorWindow& editor = levels.OpenEditor();
    editor.findChild<QAction*>(QStringLiteral("actPlayTest"))->trigger();
    ASSERT_TRUE(editor.PlayTesting());
    Game* test = editor.PlayTestView()->TheGame();
    auto* field = editor.PlayTestView()->findChild<PlayField*>(QStringLiteral("playTestField"));
    test->Tick();
    QTest::keyClick(field, Qt::Key_Space);
    test->Tick();
    ASSERT_EQ(test->Phase(), GamePhase::Running);
    ASSERT_EQ(test->Worm().Heading, Heading::Up);

    // A turns left; with the latch taken, S is only a sound.
    QTest::keyClick(field, Qt::Key_A);
    EXPECT_EQ(test->Worm().Heading, Heading::Left);
    QTest::keyClick(field, Qt::Key_S);
    test->Tick();
    EXPECT_EQ(test->Worm().Heading, Heading::Left);

    // With the quick turn on, a second turn (D) is kept and taken at the next step.
    values.KeepQuickTurn = true;
    ASSERT_TRUE(window.Preferences().Set(values).isEmpty());
    QTest::keyClick(field, Qt::Key_W);
    EXPECT_EQ(test->Worm().Heading, Heading::Up);
    QTest::keyClick(field, Qt::Key_D);
    EXPECT_EQ(test->Worm().Heading, Heading::Up);
    test->Tick();
    EXPECT_EQ(test->Worm().Heading, Heading::Right);
    EXPECT_EQ(test->Phase(), GamePhase::Running);
}

} // namespace
} // namespace grelk
