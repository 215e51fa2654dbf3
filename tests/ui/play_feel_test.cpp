#include "app/game_assembly.h"
#include "tests/support/fakes.h"
#include "tests/support/game_window.h"
#include "tests/support/position.h"
#include "ui/crash_flash.h"
#include "ui/main_window.h"
#include "ui/paused_card.h"
#include "ui/play_field.h"

#include <QAction>
#include <QApplication>
#include <QApplicationStateChangeEvent>
#include <QDialog>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace grelk {
namespace {

// On the box level with a hazard two cells above the head, so the second step crashes.
struct Feel : ::testing::Test, testing::GameWindow {
    Feel() : GameWindow(testing::BoxWith('#', 10)) { Activate(); }
    bool CardShown() { return Find<PausedCard>("picPaused")->isVisible(); }
};

void SetApplicationState(Qt::ApplicationState state) {
    QApplicationStateChangeEvent event(state);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &event);
}

// Hands every modal window that opens while it lives to `handle` (which must close it), and
// keeps their names: it looks each time the event loop turns, nested loops included.
class ModalWatch {
public:
    explicit ModalWatch(std::function<void(QWidget&)> handle) : handler(std::move(handle)) {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                Seen << modal->objectName();
                handler(*modal);
            }
        });
        timer.start(10);
    }
    QStringList Seen;

private:
    std::function<void(QWidget&)> handler;
    QTimer timer;
};

QAbstractButton* AnswerButton(QWidget& box, QMessageBox::StandardButton which) {
    auto* question = qobject_cast<QMessageBox*>(&box);
    return question ? question->button(which) : nullptr;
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

// A dialog opened while a level waits for Space pauses it; its level panel says already that
// Space starts it, and no Paused card lies over the panel.
TEST_F(Feel, ALevelPausedWhileItsPanelShowsShowsThePanelAlone) {
    // A level set up again after a crash: the game is in play, so a dialog pauses it.
    StartMoving();
    TheGame().Tick();
    ASSERT_EQ(TheGame().Phase(), GamePhase::Crashed);
    Find<CrashFlash>("picCrash")->Finish();
    ASSERT_EQ(TheGame().Phase(), GamePhase::WaitingForSpace);
    TheGame().Tick();
    QWidget* panel = Find<QWidget>("picInfo");
    ASSERT_TRUE(panel->isVisible());
    for (const QKeySequence& key : {QKeySequence(Qt::CTRL | Qt::Key_H), QKeySequence(Qt::Key_F1)}) {
        SCOPED_TRACE(key.toString().toStdString());
        {
            // The top-ten table closes only with OK.
            ModalWatch watch([](QWidget& dialog) { static_cast<QDialog&>(dialog).accept(); });
            QTest::keySequence(&window, key);
        }
        ASSERT_EQ(TheGame().Phase(), GamePhase::Paused);
        EXPECT_TRUE(panel->isVisible());
        EXPECT_FALSE(CardShown());
        // The Pause button as ever: the panel shows, so it is raised and disabled.
        EXPECT_FALSE(Button("Pause")->isEnabled());
    }
    // Space starts it, as the panel says.
    QTest::keyClick(Find<PlayField>("picGame"), Qt::Key_Space);
    EXPECT_EQ(TheGame().Phase(), GamePhase::Running);
    EXPECT_FALSE(CardShown());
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
    {
        // The second press finds a game in play and asks first (answered Yes here).
        ModalWatch answer([](QWidget& box) {
            if (QAbstractButton* yes = AnswerButton(box, QMessageBox::Yes)) yes->click();
        });
        for (const auto& [key, modifier] :
             {std::pair{Qt::Key_N, Qt::ControlModifier}, std::pair{Qt::Key_F2, Qt::NoModifier}}) {
            TheGame().Tick();
            QTest::keyClick(&window, key, modifier);
            EXPECT_EQ(TheGame().Phase(), GamePhase::WaitingForSpace);
            EXPECT_EQ(TheGame().ScoreText(), "0");
        }
        EXPECT_EQ(answer.Seen, QStringList{QStringLiteral("msgEndGame")});
    }
    // Shortcuts reach an active window only; the closed question leaves none active here.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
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

TEST_F(Feel, AModalDialogOverTheWindowKeepsTheHeldCrashUntilItCloses) {
    StartMoving();
    TheGame().Tick();
    ASSERT_EQ(TheGame().Phase(), GamePhase::Crashed);
    QDialog dialog(&window);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    Find<CrashFlash>("picCrash")->Finish();
    EXPECT_EQ(TheGame().Phase(), GamePhase::Crashed);
    dialog.reject();
    QTRY_COMPARE_WITH_TIMEOUT(TheGame().Phase(), GamePhase::WaitingForSpace, 5000);
    EXPECT_EQ(TheGame().Worm().HeadY, 12);
}

TEST_F(Feel, ALevelEndIsHeldWithItsCardBeforeTheNextLevelIsSetUp) {
    // Level 1 ends at the warp two cells above the head; level 2 is the crash level.
    std::vector<std::string> rows(20, "#..................#");
    rows.front() = rows.back() = std::string(20, '#');
    rows[12][10] = 'S';
    rows[10][10] = 'W';
    folder.Write("01.lev", testing::LevelText(rows));
    folder.Write("02.lev", testing::BoxWith('#', 10));
    StartMoving();
    auto* card = Find<PausedCard>("picLevelDone");
    EXPECT_FALSE(card->isVisible());
    TheGame().Tick();
    ASSERT_EQ(TheGame().Phase(), GamePhase::LevelEnded);
    EXPECT_TRUE(card->isVisible());
    EXPECT_EQ(card->Title(), QStringLiteral("Level 1 complete"));
    EXPECT_TRUE(card->Hint().contains(QStringLiteral("2")));
    // Clear of the head's cell, as the Paused card is.
    EXPECT_FALSE(card->geometry().intersects(QRect(2 + 10 * 20, 2 + 11 * 20, 20, 20)));
    EXPECT_FALSE(CardShown());
    // Keys pressed during the hold start and turn nothing.
    QTest::keyClick(Find<PlayField>("picGame"), Qt::Key_Space);
    QTest::keyClick(Find<PlayField>("picGame"), Qt::Key_Left);
    EXPECT_EQ(TheGame().Phase(), GamePhase::LevelEnded);
    EXPECT_FALSE(TheGame().KeyLatch());
    // The hold ends by itself: the next level waits for Space, the card gone.
    QTRY_COMPARE_WITH_TIMEOUT(TheGame().Phase(), GamePhase::WaitingForSpace, 5000);
    EXPECT_FALSE(card->isVisible());
    EXPECT_EQ(TheGame().CurrentLevel(), 2);
    EXPECT_EQ(Find<QLineEdit>("txtLevel")->text(), QStringLiteral("2"));
}

TEST_F(Feel, NewGameDuringALevelEndHoldTakesTheCardAway) {
    std::vector<std::string> rows(20, "#..................#");
    rows.front() = rows.back() = std::string(20, '#');
    rows[12][10] = 'S';
    rows[10][10] = 'W';
    folder.Write("01.lev", testing::LevelText(rows));
    folder.Write("02.lev", testing::BoxWith('#', 10));
    StartMoving();
    TheGame().Tick();
    ASSERT_EQ(TheGame().Phase(), GamePhase::LevelEnded);
    QTest::mouseClick(Button("New Game"), Qt::LeftButton);
    EXPECT_EQ(TheGame().Phase(), GamePhase::WaitingForSpace);
    EXPECT_EQ(TheGame().CurrentLevel(), 1);
    EXPECT_FALSE(Find<PausedCard>("picLevelDone")->isVisible());
}

TEST_F(Feel, AfterGameOverACardSaysHowToPlayAgainUntilNewGame) {
    StartMoving();
    testing::SetUp(TheGame()).Lives(1);
    auto* card = Find<PausedCard>("picGameOver");
    TheGame().Tick();
    ASSERT_EQ(TheGame().Phase(), GamePhase::Crashed);
    EXPECT_FALSE(card->isVisible()) << "not before the crash has been seen";
    bool shownDuringEntry = true;
    {
        ModalWatch watch([&](QWidget& entry) {
            shownDuringEntry = card->isVisible();
            static_cast<QDialog&>(entry).accept();
        });
        Find<CrashFlash>("picCrash")->Finish();
        EXPECT_EQ(watch.Seen, QStringList{QStringLiteral("frmTopScores")});
    }
    EXPECT_FALSE(shownDuringEntry) << "the name entry comes first";
    ASSERT_EQ(TheGame().Phase(), GamePhase::Over);
    EXPECT_TRUE(card->isVisible());
    EXPECT_EQ(card->Title(), QStringLiteral("Game over"));
    EXPECT_TRUE(card->Hint().contains(QStringLiteral("New Game")));
    EXPECT_TRUE(card->Hint().contains(QStringLiteral("Ctrl+N")));
    EXPECT_TRUE(card->Hint().contains(QStringLiteral("F2")));
    // It names the menu of further commands too.
    EXPECT_TRUE(card->Hint().contains(QStringLiteral("Shift+F10"))) << card->Hint().toStdString();
    // Fully inside the field.
    EXPECT_TRUE(QRect(2, 2, 400, 400).contains(card->geometry()));
    // The game entered the top ten: the card names the command that sends it to the world's,
    // and only then.
    EXPECT_TRUE(card->Hint().contains(QStringLiteral("Send to the World Top Ten…")));
    testing::SetUp(TheGame()).NewRank(0);
    window.ShowGameOver(true);
    EXPECT_FALSE(card->Hint().contains(QStringLiteral("World"))) << card->Hint().toStdString();
    QTest::keyClick(Find<PlayField>("picGame"), Qt::Key_Space);
    EXPECT_TRUE(card->isVisible());
    QTest::mouseClick(Button("New Game"), Qt::LeftButton);
    EXPECT_FALSE(card->isVisible());
    EXPECT_EQ(TheGame().Phase(), GamePhase::WaitingForSpace);
}

// Every button has keys now, and its tooltip names them (the caption is under the picture
// already), asked for as the desktop asks: with a help event.
TEST_F(Feel, EveryButtonsTooltipNamesItsKeys) {
    const struct {
        const char* caption;
        const char* tip;
    } buttons[] = {
        {"New Game", "New Game (Ctrl+N, F2)"},
        {"Pause", "Pause (P, Pause)"},
        {"Options", "Options (Ctrl+O)"},
        {"Top Scores", "Top Scores (Ctrl+H)"},
        {"Instructions", "Instructions (F1)"},
        {"About", "About (Ctrl+I)"},
        {"Exit", "Exit (Ctrl+Q)"},
    };
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.caption);
        QToolButton* button = Button(b.caption);
        const QPoint middle = button->rect().center();
        QHelpEvent help(QEvent::ToolTip, middle, button->mapToGlobal(middle));
        QApplication::sendEvent(button, &help);
        EXPECT_TRUE(QToolTip::isVisible());
        EXPECT_EQ(QToolTip::text(), QString::fromUtf8(b.tip));
        // Hidden after a moment, not at once.
        QToolTip::hideText();
        ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
    }
}

// The keys of New Game are pressed by mistake more easily than its button is clicked: during a
// game in play they ask first, No being the default, with the game paused behind the question.
TEST_F(Feel, NewGameByItsKeysDuringAGameAsksFirst) {
    const auto click = [](QMessageBox::StandardButton which) {
        return [which](QWidget& box) {
            QAbstractButton* button = AnswerButton(box, which);
            ASSERT_NE(button, nullptr);
            button->click();
        };
    };
    const auto press = [](Qt::Key key) {
        return [key](QWidget& box) { QTest::keyClick(&box, key); };
    };
    const struct {
        const char* how;
        Qt::Key key;
        Qt::KeyboardModifier modifier;
        std::function<void(QWidget&)> answer;
        bool newGame;
    } cases[] = {
        {"No", Qt::Key_N, Qt::ControlModifier, click(QMessageBox::No), false},
        {"Escape", Qt::Key_F2, Qt::NoModifier, press(Qt::Key_Escape), false},
        {"Enter takes the default", Qt::Key_N, Qt::ControlModifier, press(Qt::Key_Return), false},
        {"Yes", Qt::Key_F2, Qt::NoModifier, click(QMessageBox::Yes), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // Shortcuts reach an active window only; the closed question leaves none active here.
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        StartMoving();
        const int headY = TheGame().Worm().HeadY;
        QString question;
        bool pausedBehind = false;
        bool noIsDefault = false;
        ModalWatch watch([&](QWidget& box) {
            if (auto* asked = qobject_cast<QMessageBox*>(&box)) {
                question = asked->text();
                noIsDefault = static_cast<QAbstractButton*>(asked->defaultButton()) ==
                              asked->button(QMessageBox::No);
            }
            pausedBehind = TheGame().Phase() == GamePhase::Paused && !assembly.Timer().Enabled();
            c.answer(box);
        });
        QTest::keyClick(&window, c.key, c.modifier);
        EXPECT_EQ(watch.Seen, QStringList{QStringLiteral("msgEndGame")});
        EXPECT_EQ(question, QStringLiteral("End this game and start a new one?"));
        EXPECT_TRUE(noIsDefault);
        EXPECT_TRUE(pausedBehind);
        if (c.newGame) {
            EXPECT_EQ(TheGame().Phase(), GamePhase::WaitingForSpace);
            EXPECT_EQ(TheGame().Worm().HeadY, 12);
        } else {
            EXPECT_EQ(TheGame().Phase(), GamePhase::Paused);
            EXPECT_EQ(TheGame().Worm().HeadY, headY);
            EXPECT_TRUE(Button("Pause")->isChecked());
            EXPECT_TRUE(CardShown());
        }
    }
}

// A click is deliberate: the toolbar button and the Options dialog's New Game start a new game
// at once, and with no game in play the keys do too.
TEST_F(Feel, NewGameByButtonOrWithNoGameInPlayAsksNothing) {
    ModalWatch watch([](QWidget& box) {
        if (auto* newGame = box.findChild<QAbstractButton*>(QStringLiteral("btnNewGame")))
            newGame->click();
        else if (QAbstractButton* no = AnswerButton(box, QMessageBox::No))
            no->click();
    });
    QTest::keyClick(&window, Qt::Key_F2);
    EXPECT_EQ(TheGame().Phase(), GamePhase::WaitingForSpace);
    StartMoving();
    QTest::mouseClick(Button("New Game"), Qt::LeftButton);
    EXPECT_EQ(TheGame().Phase(), GamePhase::WaitingForSpace);
    StartMoving();
    QTest::mouseClick(Button("Options"), Qt::LeftButton);
    EXPECT_EQ(TheGame().Phase(), GamePhase::WaitingForSpace);
    EXPECT_EQ(watch.Seen, QStringList{QStringLiteral("frmOptions")});
}

// The Paused card lies in the field's top or bottom band, away from the head, so the player sees
// where the worm stands before resuming: moving, and while a level waits (clear of its panel).
TEST_F(Feel, ThePausedCardNeverCoversTheWormsHead) {
    ModalWatch closeDialogs([](QWidget& box) { QTest::keyClick(&box, Qt::Key_Escape); });
    auto* card = Find<PausedCard>("picPaused");
    const QRect field(2, 2, 400, 400);
    const auto headCell = [&] {
        return QRect(2 + TheGame().Worm().HeadX * 20, 2 + TheGame().Worm().HeadY * 20, 20, 20);
    };
    for (const int startRow : {1, 5, 8, 9, 10, 11, 14, 15}) {
        SCOPED_TRACE(startRow);
        std::vector<std::string> rows(20, std::string(20, '.'));
        rows[static_cast<std::size_t>(startRow)][7] = 'S';
        folder.Write("01.lev", testing::LevelText(rows));
        QTest::mouseClick(Button("New Game"), Qt::LeftButton);
        TheGame().Tick();
        // Paused just after Space, the level panel still up.
        QTest::keyClick(Find<PlayField>("picGame"), Qt::Key_Space);
        QTest::mouseClick(Button("Pause"), Qt::LeftButton);
        ASSERT_TRUE(CardShown());
        ASSERT_TRUE(Find<QWidget>("picInfo")->isVisible());
        EXPECT_FALSE(card->geometry().intersects(headCell()));
        EXPECT_FALSE(card->geometry().intersects(Find<QWidget>("picInfo")->geometry()));
        EXPECT_TRUE(field.contains(card->geometry()));
        // Moving, paused by its button and by a dialog.
        QTest::mouseClick(Button("Pause"), Qt::LeftButton);
        TheGame().Tick();
        ASSERT_EQ(TheGame().Phase(), GamePhase::Running);
        QTest::mouseClick(Button("Pause"), Qt::LeftButton);
        ASSERT_TRUE(CardShown());
        EXPECT_FALSE(card->geometry().intersects(headCell()));
        EXPECT_TRUE(field.contains(card->geometry()));
        QTest::mouseClick(Button("Pause"), Qt::LeftButton);
        TheGame().Tick();
        QTest::mouseClick(Button("About"), Qt::LeftButton);
        ASSERT_TRUE(CardShown());
        EXPECT_FALSE(card->geometry().intersects(headCell()));
        EXPECT_TRUE(field.contains(card->geometry()));
    }
}

} // namespace
} // namespace grelk
