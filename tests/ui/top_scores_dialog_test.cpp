/*
 * Tests the top scores dialog: its fixed layout of ten rows, its tab order, where focus lands,
 * name entry through EnterName, the dropping of key repeats held over from play, and how the main
 * window reaches it. The TopScores fixture builds a Game over recording fakes and fills every row
 * before each case. Each case opens the dialog modally through WhileOpen, which queues its checks
 * on a zero-delay timer so that they run inside the dialog's nested event loop, and then forces
 * the dialog shut if it is still open.
 */
#include "app/game_assembly.h"
#include "tests/support/fakes.h"
#include "tests/support/position.h"
#include "tests/support/procedures.h"
#include "ui/main_window.h"
#include "ui/top_scores_dialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace grelk {
namespace {

using testing::FakeTimer;
using testing::MemoryScoreStore;
using testing::RecordingScreen;
using testing::RecordingSounds;
using testing::ScriptedRandom;
using testing::TempFolder;

// Runs `whileOpen` inside the nested event loop of the modal dialog that `open` shows.
void WhileOpen(QDialog& dialog, const std::function<void()>& whileOpen,
               const std::function<void()>& open) {
    // Records that the queued checks really ran, so a dialog that never entered its loop fails the
    // case instead of silently skipping them.
    bool ran = false;
    // A zero-delay single shot fires only once an event loop runs, here the modal one that open()
    // starts, so whileOpen sees the dialog already shown; tied to the dialog, it is dropped if the
    // dialog goes away first.
    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_TRUE(dialog.isVisible());
        whileOpen();
        ran = true;
        // Whatever the case did, the dialog must not stay open.
        if (dialog.isVisible()) dialog.done(QDialog::Accepted);
    });
    // open() returns only after the dialog has closed, so the check below sees whether the
    // callback ran.
    open();
    EXPECT_TRUE(ran);
}

// Looks for an exact white pixel, which tells a row showing the white caret apart from
// black-and-green rows.
bool HasWhite(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == QColor(Qt::white)) return true;
    return false;
}

// Each case gets a fresh game whose rows hold "Player n" with score 1100 - 100n: row 1 has 1000,
// row 3 has 800, row 10 has 100.
struct TopScores : ::testing::Test {
    TopScores() {
        // The owner is shown at a fixed place so that the dialog's centring can be measured
        // against it.
        owner.setGeometry(100, 100, 603, 475);
        owner.show();
        for (int row = 1; row <= TopScoreRows; ++row)
            testing::SetUp(game).TopScore(row, "Player " + std::to_string(row),
                                          std::to_string(1100 - 100 * row));
    }
    // On a miss the failure names the object, but the pointer returned is still null.
    template <typename T> T* Find(const QString& name) {
        T* found = dialog.findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    // Row objects are named by their row number in brackets, from 1 to TopScoreRows.
    QLineEdit* Name(int row) {
        return Find<QLineEdit>(QStringLiteral("txtScoreBoard(%1)").arg(row));
    }
    QLineEdit* Score(int row) { return Find<QLineEdit>(QStringLiteral("txtScores(%1)").arg(row)); }
    QLabel* Congrats() { return Find<QLabel>(QStringLiteral("lblCongrats")); }
    QPushButton* Ok() { return Find<QPushButton>(QStringLiteral("btnOK")); }

    // The name entry of a game that reached `rank`, as game over runs it.
    std::string EnterName(int rank, const std::function<void()>& whileOpen) {
        // This leaves the state that game over leaves before asking: the rank set, the row's name
        // blank and a score of 777, which the entry test reads back.
        testing::SetUp(game).NewRank(static_cast<std::int16_t>(rank));
        testing::SetUp(game).TopScore(rank, "", 777);
        std::string name;
        // EnterName runs its own modal loop, so name is filled only once the dialog has closed.
        WhileOpen(dialog, whileOpen, [&] { name = dialog.EnterName(rank).toStdString(); });
        return name;
    }
    // Opened as the toolbar opens it.
    void OpenReadOnly(const std::function<void()>& whileOpen) {
        // Opened this way, the dialog only shows the table; the NewRank set beforehand still
        // decides where focus goes.
        WhileOpen(dialog, whileOpen, [&] { dialog.exec(); });
    }

    RecordingScreen screen;
    FakeTimer timer;
    RecordingSounds sounds;
    ScriptedRandom random;
    MemoryScoreStore store;
    TempFolder folder;
    // Members initialise in declaration order, so the fakes must stay above game, and game and
    // owner above dialog.
    Game game{screen, timer, sounds, random, store, folder.Path()};
    QWidget owner;
    TopScoresDialog dialog{game, &owner};
};

TEST_F(TopScores, LaysOutTenRowsOfLockedGreenOnBlackFields) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Top Scores"));
    // Equal minimum and maximum sizes keep the window at a fixed size.
    EXPECT_EQ(dialog.size(), QSize(297, 313));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    const Qt::WindowFlags flags = dialog.windowFlags();
    EXPECT_EQ(dialog.windowType(), Qt::Tool);
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
    // A tool window with a customised title bar that offers no close, minimise or maximise
    // buttons.
    EXPECT_FALSE(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowMaximizeButtonHint));

    EXPECT_EQ(Congrats()->geometry(), QRect(16, 8, 273, 25));
    EXPECT_EQ(Congrats()->text(), QStringLiteral("Well done! Please enter your name:"));
    EXPECT_TRUE(Congrats()->font().bold());
    EXPECT_EQ(Congrats()->font().pointSizeF(), 12.0);
    // The bold 12-point greeting must fit within its 273-pixel label.
    EXPECT_LE(Congrats()->fontMetrics().horizontalAdvance(Congrats()->text()), 273);
    EXPECT_FALSE(Congrats()->isVisibleTo(&dialog));
    for (int row = 1; row <= TopScoreRows; ++row) {
        SCOPED_TRACE(row);
        // Rows step down 24 pixels from 32: row 1 sits at 32 and row 10 at 248, which leaves room
        // for OK at 272.
        const int top = 32 + 24 * (row - 1);
        auto* number = Find<QLabel>(QStringLiteral("lblScoreBoard(%1)").arg(row));
        EXPECT_EQ(number->geometry(), QRect(8, top, 17, 19));
        EXPECT_EQ(number->text(), QString::number(row));
        EXPECT_TRUE(number->alignment() & Qt::AlignRight);
        EXPECT_EQ(Name(row)->geometry(), QRect(32, top, 177, 19));
        EXPECT_EQ(Name(row)->maxLength(), 20);
        EXPECT_TRUE(Name(row)->isReadOnly());
        EXPECT_EQ(Score(row)->geometry(), QRect(216, top, 73, 19));
        EXPECT_TRUE(Score(row)->alignment() & Qt::AlignRight);
        EXPECT_TRUE(Score(row)->isReadOnly());
        EXPECT_EQ(Name(row)->cursor().shape(), Qt::ArrowCursor);
        EXPECT_EQ(Score(row)->cursor().shape(), Qt::ArrowCursor);
    }
    EXPECT_EQ(Ok()->geometry(), QRect(200, 272, 89, 33));
    EXPECT_EQ(Ok()->text(), QStringLiteral("OK"));
    EXPECT_TRUE(Ok()->isDefault());

    // Black boxes with green writing.
    Name(1)->setText(QStringLiteral("WWWWWWWW"));
    // The sample point, 6 pixels inside the right edge at mid-height, lies past the text, so it
    // shows the box's own background.
    const QImage box = Name(1)->grab().toImage();
    EXPECT_EQ(box.pixelColor(box.width() - 6, box.height() / 2), QColor(Qt::black));
    int green = 0;
    for (int y = 0; y < box.height(); ++y)
        for (int x = 0; x < box.width(); ++x) {
            const QColor c = box.pixelColor(x, y);
            // Counts strongly green pixels; more than 20 shows that the text is drawn in green.
            green += c.green() > 160 && c.red() < 60 && c.blue() < 60 ? 1 : 0;
        }
    EXPECT_GT(green, 20);
}

TEST_F(TopScores, TabsThroughTheNamesThenOkThenTheScores) {
    QWidget* at = Name(1);
    // Walks Qt's focus chain, skipping widgets that take no focus and any widget that is not a
    // direct child of the dialog.
    const auto next = [&] {
        do
            at = at->nextInFocusChain();
        while (at->focusPolicy() == Qt::NoFocus || at->parentWidget() != &dialog);
        return at;
    };
    // The expected order is names 2 to 10, then OK, then scores 1 to 10.
    for (int row = 2; row <= TopScoreRows; ++row)
        EXPECT_EQ(next(), Name(row)) << row;
    EXPECT_EQ(next(), Ok());
    for (int row = 1; row <= TopScoreRows; ++row)
        EXPECT_EQ(next(), Score(row)) << row;
}

TEST_F(TopScores, OpensCentredOverItsOwnerShowingTheTableOfTheMoment) {
    OpenReadOnly([&] {
        // The two centres may differ by at most 2 pixels in total.
        EXPECT_LE((dialog.geometry().center() - owner.geometry().center()).manhattanLength(), 2);
        EXPECT_EQ(Name(3)->text(), QStringLiteral("Player 3"));
        EXPECT_EQ(Score(3)->text(), QStringLiteral("800"));
    });
    // Each opening shows what the table holds then.
    testing::SetUp(game).TopScore(3, "Changed", std::nullopt);
    OpenReadOnly([&] {
        EXPECT_EQ(Name(3)->text(), QStringLiteral("Changed"));
        EXPECT_EQ(Score(3)->text(), QStringLiteral(""));
    });
}

TEST_F(TopScores, FocusGoesToTheLastRankedRowElseToOk) {
    // Rank 0 means no new rank, so focus goes to OK; ranks 1, 7 and 10 cover the first, a middle
    // and the last row.
    for (const int rank : {0, 1, 7, 10}) {
        SCOPED_TRACE(rank);
        testing::SetUp(game).NewRank(static_cast<std::int16_t>(rank));
        OpenReadOnly([&] {
            // The cast gives both branches of the conditional one type.
            QWidget* expected = rank == 0 ? static_cast<QWidget*>(Ok()) : Name(rank);
            EXPECT_EQ(dialog.focusWidget(), expected);
        });
    }
}

TEST_F(TopScores, NameEntryTakesAtMostTwentyCharactersAndEnterEndsIt) {
    const std::string name = EnterName(4, [&] {
        EXPECT_TRUE(Congrats()->isVisible());
        EXPECT_EQ(Score(4)->text(), QStringLiteral("777"));
        for (int row = 1; row <= TopScoreRows; ++row)
            EXPECT_EQ(Name(row)->isReadOnly(), row != 4) << row;
        ASSERT_EQ(dialog.focusWidget(), Name(4));
        EXPECT_EQ(Name(4)->text(), QStringLiteral(""));
        QTest::keyClicks(dialog.focusWidget(), QStringLiteral("Bartholomew Q. Longname"));
        // The 23 typed characters are cut at maxLength 20.
        EXPECT_EQ(Name(4)->text(), QStringLiteral("Bartholomew Q. Longn"));
        // Return presses the default OK, which closes the dialog and lets EnterName return the
        // text.
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_EQ(name, "Bartholomew Q. Longn");
    // Locked again, the greeting gone.
    EXPECT_TRUE(Name(4)->isReadOnly());
    EXPECT_FALSE(Congrats()->isVisibleTo(&dialog));
}

// A key press as the keyboard sends it, to whatever has the dialog's focus.
void Press(QDialog& dialog, Qt::Key key, const QString& text, bool autoRepeat) {
    // Sending straight to the focus widget delivers a single press carrying the given auto-repeat
    // flag, unlike QTest's click helpers.
    QWidget* target = dialog.focusWidget();
    ASSERT_NE(target, nullptr);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text, autoRepeat);
    QApplication::sendEvent(target, &press);
}

TEST_F(TopScores, KeysHeldFromPlayNeitherTypeNorCloseTheNameEntry) {
    bool stillOpen = false;
    const std::string name = EnterName(3, [&] {
        // Space and Enter were held down at the crash: only their repeats arrive.
        Press(dialog, Qt::Key_Space, QStringLiteral(" "), true);
        Press(dialog, Qt::Key_Return, QStringLiteral("\r"), true);
        stillOpen = dialog.isVisible();
        EXPECT_EQ(Name(3)->text(), QString());
        // Keys pressed in the dialog repeat as usual.
        Press(dialog, Qt::Key_A, QStringLiteral("a"), false);
        Press(dialog, Qt::Key_A, QStringLiteral("a"), true);
        Press(dialog, Qt::Key_Space, QStringLiteral(" "), false);
        Press(dialog, Qt::Key_Return, QStringLiteral("\r"), false);
    });
    EXPECT_TRUE(stillOpen);
    // The fresh "a" and its repeat both type, the fresh space types, and the fresh Return ends the
    // entry, so only repeats of keys held from before the dialog are dropped.
    EXPECT_EQ(name, "aa ");
    // Once the entry is over, nothing is held back any more.
    OpenReadOnly([&] {
        // Outside name entry, a repeated Return closes the dialog.
        Press(dialog, Qt::Key_Return, QStringLiteral("\r"), true);
        EXPECT_FALSE(dialog.isVisible());
    });
}

TEST_F(TopScores, AnEmptyNameIsReturnedEmptyWhenOkIsClicked) {
    const std::string name = EnterName(1, [&] {
        // OK with nothing typed returns an empty name.
        QTest::mouseClick(Ok(), Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_EQ(name, "");
}

TEST_F(TopScores, EscapeDoesNothing) {
    const std::string name = EnterName(2, [&] {
        QTest::keyClicks(dialog.focusWidget(), QStringLiteral("Kim"));
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Escape);
        // Escape is ignored both in the name box and on the dialog itself; typing then carries on
        // in the same row.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_TRUE(dialog.isVisible());
        QTest::keyClicks(dialog.focusWidget(), QStringLiteral("!"));
        QTest::mouseClick(Ok(), Qt::LeftButton);
    });
    EXPECT_EQ(name, "Kim!");
}

TEST_F(TopScores, AClosedWindowKeepsTheTypedName) {
    const std::string name = EnterName(6, [&] {
        QTest::keyClicks(dialog.focusWidget(), QStringLiteral("Closer"));
        // Closing the window still returns what was typed, and the row is locked again afterwards.
        EXPECT_TRUE(dialog.close());
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_EQ(name, "Closer");
    EXPECT_TRUE(Name(6)->isReadOnly());
}

TEST_F(TopScores, AfterTheEntryTheRowHoldsTheCaretButTakesNoTyping) {
    EnterName(5, [&] {
        QTest::keyClicks(dialog.focusWidget(), QStringLiteral("Mo"));
        QTest::mouseClick(Ok(), Qt::LeftButton);
    });
    // The name is stored as game over would store it, and rank 5 still stands, so the read-only
    // opening puts focus back on that row.
    testing::SetUp(game).TopScoreName(5, "Mo");
    OpenReadOnly([&] {
        EXPECT_FALSE(Congrats()->isVisible());
        ASSERT_EQ(dialog.focusWidget(), Name(5));
        // The caret shows, white on black, though the box is locked.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        EXPECT_TRUE(HasWhite(Name(5)->grab().toImage()));
        EXPECT_FALSE(HasWhite(Name(4)->grab().toImage()));
        QTest::keyClicks(dialog.focusWidget(), QStringLiteral("xyz"));
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Backspace);
        // Typing and Backspace leave the locked name unchanged.
        EXPECT_EQ(Name(5)->text(), QStringLiteral("Mo"));
        for (int row = 1; row <= TopScoreRows; ++row) {
            EXPECT_TRUE(Name(row)->isReadOnly()) << row;
            EXPECT_TRUE(Score(row)->isReadOnly()) << row;
        }
    });
}

// Through the main window: its Top Scores button shows the table read-only with the game
// paused, and game over's name entry reaches the dialog.
TEST(TopScoresInTheMainWindow, ToolbarShowsTheTableAndGameOverAsksForTheName) {
    TempFolder folder;
    // The level file lets Load find level 1, so New Game can start.
    folder.Write("01.lev", testing::OpenLevelText());
    RecordingSounds sounds;
    ScriptedRandom random;
    MemoryScoreStore store;
    GameAssembly assembly{sounds, random, store, folder.Path()};
    MainWindow& window = assembly.Window();
    window.Load();
    window.show();
    Game& game = window.TheGame();
    TopScoresDialog* dialog = &window.TopScoresWindow();
    EXPECT_EQ(dialog->objectName(), QStringLiteral("frmTopScores"));
    auto* button = window.findChild<QToolButton*>(QStringLiteral("Top Scores"));
    ASSERT_NE(button, nullptr);

    testing::SetUp(game).TopScore(1, "Ann", 500);
    // Saving puts Ann in the store, where the check at the end finds her still in row 1.
    testing::Procedures(game).SaveScores();
    WhileOpen(
        *dialog,
        [&] {
            EXPECT_TRUE(dialog->isModal());
            EXPECT_EQ(dialog->parentWidget(), &window);
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("txtScoreBoard(1)"));
            EXPECT_EQ(name->text(), QStringLiteral("Ann"));
            EXPECT_TRUE(name->isReadOnly());
            // With no new rank, focus starts on OK.
            EXPECT_EQ(dialog->focusWidget()->objectName(), QStringLiteral("btnOK"));
        },
        [&] { QTest::mouseClick(button, Qt::LeftButton); });

    // A running game closed with the window ends through game over and its name entry.
    QTest::mouseClick(window.findChild<QToolButton*>(QStringLiteral("New Game")), Qt::LeftButton);
    // Space starts the worm moving, so the game counts as playing.
    QTest::keyClick(&window, Qt::Key_Space);
    ASSERT_TRUE(game.Playing());
    WhileOpen(
        *dialog,
        [&] {
            // Ann holds row 1, so this game's rank lands on row 2.
            EXPECT_EQ(dialog->focusWidget()->objectName(), QStringLiteral("txtScoreBoard(2)"));
            QTest::keyClicks(dialog->focusWidget(), QStringLiteral("Leaver"));
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
        },
        [&] { window.close(); });
    // The store keeps names in a "Names" section under the row number with a leading space.
    EXPECT_EQ(store.Values.at({"Names", " 2"}), "Leaver");
    EXPECT_EQ(store.Values.at({"Names", " 1"}), "Ann");
}

} // namespace
} // namespace grelk
