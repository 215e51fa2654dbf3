#include "app/game_assembly.h"
#include "tests/support/fakes.h"
#include "ui/crash_flash.h"
#include "ui/main_window.h"
#include "ui/paused_card.h"
#include "ui/play_field.h"

#include <QAction>
#include <QApplication>
#include <QApplicationStateChangeEvent>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace grelk {
namespace {

// The box level with a hazard two cells above the head, so the second step crashes.
std::string CrashLevel() {
    std::vector<std::string> rows(20, "#..................#");
    rows.front() = rows.back() = std::string(20, '#');
    rows[12][10] = 'S';
    rows[10][10] = '#';
    return testing::LevelText(rows);
}

struct Feel : ::testing::Test {
    Feel() {
        folder.Write("01.lev", CrashLevel());
        window.Load();
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    template <typename T> T* Find(const char* name) {
        T* found = window.findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QToolButton* Button(const char* caption) { return Find<QToolButton>(caption); }
    Game& TheGame() { return window.TheGame(); }
    // A new game started with Space, its first step taken: the worm moves.
    void StartMoving() {
        QTest::mouseClick(Button("New Game"), Qt::LeftButton);
        TheGame().Tick();
        QTest::keyClick(Find<PlayField>("picGame"), Qt::Key_Space);
        TheGame().Tick();
        ASSERT_EQ(TheGame().Phase(), GamePhase::Running);
    }
    bool CardShown() { return Find<PausedCard>("picPaused")->isVisible(); }

    testing::TempFolder folder;
    testing::RecordingSounds sounds;
    testing::ScriptedRandom random;
    testing::MemoryScoreStore store;
    GameAssembly assembly{sounds, random, store, folder.Path()};
    MainWindow& window = assembly.Window();
};

void SetApplicationState(Qt::ApplicationState state) {
    QApplicationStateChangeEvent event(state);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &event);
}

TEST_F(Feel, LeavingTheWindowPausesAMovingGameUntilThePlayerResumes) {
    const struct {
        const char* how;
        std::function<void(MainWindow&)> leave;
        std::function<void(MainWindow&)> comeBack;
    } ways[] = {
        {"minimised", [](MainWindow& w) { w.showMinimized(); },
         [](MainWindow& w) { w.showNormal(); }},
        {"hidden", [](MainWindow& w) { w.hide(); }, [](MainWindow& w) { w.show(); }},
        {"focus to another application",
         [](MainWindow&) { SetApplicationState(Qt::ApplicationInactive); },
         [](MainWindow&) { SetApplicationState(Qt::ApplicationActive); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        StartMoving();
        way.leave(window);
        EXPECT_EQ(TheGame().Phase(), GamePhase::Paused);
        EXPECT_FALSE(assembly.Timer().Enabled());
        EXPECT_TRUE(Button("Pause")->isChecked());
        way.comeBack(window);
        EXPECT_EQ(TheGame().Phase(), GamePhase::Paused);
        EXPECT_TRUE(CardShown());
        QTest::mouseClick(Button("Pause"), Qt::LeftButton);
        EXPECT_EQ(TheGame().Phase(), GamePhase::Running);
        EXPECT_FALSE(CardShown());
    }
}

TEST_F(Feel, LeavingTheWindowLeavesAGameThatIsNotMovingAsItIs) {
    SetApplicationState(Qt::ApplicationInactive);
    EXPECT_EQ(TheGame().Phase(), GamePhase::Idle);
    SetApplicationState(Qt::ApplicationActive);
    QTest::mouseClick(Button("New Game"), Qt::LeftButton);
    SetApplicationState(Qt::ApplicationInactive);
    EXPECT_EQ(TheGame().Phase(), GamePhase::WaitingForSpace);
    EXPECT_FALSE(CardShown());
    SetApplicationState(Qt::ApplicationActive);
}

TEST_F(Feel, ThePausedCardShowsWhilePausedWithTheKeyThatResumes) {
    StartMoving();
    EXPECT_FALSE(CardShown());
    QTest::mouseClick(Button("Pause"), Qt::LeftButton);
    EXPECT_TRUE(CardShown());
    EXPECT_EQ(Find<PausedCard>("picPaused")->Hint(), QStringLiteral("Press P to resume"));
    QTest::mouseClick(Button("Pause"), Qt::LeftButton);
    EXPECT_FALSE(CardShown());

    // A dialog pauses too, and the game stays paused after it closes.
    QTimer::singleShot(0, &window, [] {
        if (QWidget* dialog = QApplication::activeModalWidget())
            QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QTest::mouseClick(Button("About"), Qt::LeftButton);
    EXPECT_TRUE(CardShown());
    // The level panel keeps its look.
    EXPECT_FALSE(Find<QWidget>("picInfo")->isVisible());
}

TEST_F(Feel, OnceSpaceHasStartedTheLevelPausePauses) {
    QTest::mouseClick(Button("New Game"), Qt::LeftButton);
    TheGame().Tick();
    ASSERT_TRUE(Find<QWidget>("picInfo")->isVisible());
    QTest::keyClick(Find<PlayField>("picGame"), Qt::Key_Space);
    // The panel is still up until the next tick; the button must not just change its look.
    QTest::mouseClick(Button("Pause"), Qt::LeftButton);
    EXPECT_EQ(TheGame().Phase(), GamePhase::Paused);
    EXPECT_TRUE(Button("Pause")->isChecked());
    QTest::mouseClick(Button("Pause"), Qt::LeftButton);
    EXPECT_EQ(TheGame().Phase(), GamePhase::Running);
    EXPECT_FALSE(Button("Pause")->isChecked());
}

TEST_F(Feel, TheToolbarHasKeyboardShortcutsShownInItsTooltips) {
    const struct {
        const char* caption;
        std::vector<QKeySequence> keys;
    } buttons[] = {
        {"New Game", {QKeySequence(Qt::CTRL | Qt::Key_N), QKeySequence(Qt::Key_F2)}},
        {"Pause", {QKeySequence(Qt::Key_P), QKeySequence(Qt::Key_Pause)}},
        {"Instructions", {QKeySequence(Qt::Key_F1)}},
        {"Exit", {QKeySequence(Qt::CTRL | Qt::Key_Q)}},
    };
    for (const auto& b : buttons) {
        QAction* action = Button(b.caption)->defaultAction();
        ASSERT_NE(action, nullptr) << b.caption;
        EXPECT_EQ(action->shortcuts(), QList<QKeySequence>(b.keys.begin(), b.keys.end()))
            << b.caption;
        for (const QKeySequence& key : b.keys)
            EXPECT_TRUE(action->toolTip().contains(key.toString(QKeySequence::NativeText)))
                << b.caption << " " << action->toolTip().toStdString();
    }
}

TEST_F(Feel, TheShortcutsDoWhatTheirButtonsDo) {
    for (const auto& [key, modifier] :
         {std::pair{Qt::Key_N, Qt::ControlModifier}, std::pair{Qt::Key_F2, Qt::NoModifier}}) {
        TheGame().Tick();
        QTest::keyClick(&window, key, modifier);
        EXPECT_EQ(TheGame().Phase(), GamePhase::WaitingForSpace);
        EXPECT_EQ(TheGame().ScoreText(), "0");
    }
    StartMoving();
    for (const Qt::Key key : {Qt::Key_P, Qt::Key_Pause}) {
        QTest::keyClick(&window, key);
        EXPECT_EQ(TheGame().Phase(), GamePhase::Paused) << key;
        QTest::keyClick(&window, key);
        EXPECT_EQ(TheGame().Phase(), GamePhase::Running) << key;
    }
    QString opened;
    QTimer::singleShot(0, &window, [&] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            opened = dialog->objectName();
            static_cast<QDialog*>(dialog)->accept();
        }
    });
    QTest::keyClick(&window, Qt::Key_F1);
    EXPECT_EQ(opened, QStringLiteral("frmInstructions"));
    // Exit during play ends the game as lost, with its name entry.
    opened.clear();
    QTimer::singleShot(0, &window, [&] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            opened = dialog->objectName();
            static_cast<QDialog*>(dialog)->accept();
        }
    });
    QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(opened, QStringLiteral("frmTopScores"));
    EXPECT_FALSE(window.isVisible());
}

TEST_F(Feel, ACrashIsHeldOnScreenWithKeysIgnoredBeforeTheLevelIsSetUpAgain) {
    StartMoving();
    TheGame().Tick();
    auto* flash = Find<CrashFlash>("picCrash");
    ASSERT_EQ(TheGame().Phase(), GamePhase::Crashed);
    EXPECT_TRUE(flash->isVisible());
    EXPECT_TRUE(flash->Holding());
    // Over the crash cell (10, 10), and not much more.
    const QRect cell(2 + 10 * 20, 2 + 10 * 20, 20, 20);
    EXPECT_TRUE(flash->geometry().contains(cell));
    EXPECT_TRUE(cell.adjusted(-4, -4, 4, 4).contains(flash->geometry()));
    EXPECT_EQ(TheGame().Lives(), 4);
    // A Space pressed during the hold starts nothing.
    QTest::keyClick(Find<PlayField>("picGame"), Qt::Key_Space);
    EXPECT_EQ(TheGame().Phase(), GamePhase::Crashed);
    flash->Finish();
    EXPECT_FALSE(flash->isVisible());
    EXPECT_EQ(TheGame().Phase(), GamePhase::WaitingForSpace);
    EXPECT_EQ(TheGame().Worm().HeadY, 12);
}

} // namespace
} // namespace grelk
