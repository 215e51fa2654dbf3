/*
 * Tests the Options dialog that the toolbar opens over the game window, including its speed
 * slider, which has three positions (1 Slow, 2 Medium, 3 Fast). WithOptions schedules a zero-delay
 * callback and then clicks Options; the click blocks inside the dialog's modal loop, and the
 * callback runs there, checks the dialog and must close it. The tests look at the dialog's layout,
 * its TempSpeed and Revert fields, the timer interval and speed position it leaves in the game,
 * and the score a zimble earns. Medium scores 10 and Fast scores 20. Cancel restores the speed the
 * dialog opened with and leaves a running game paused; New Game applies the chosen speed and
 * starts a game.
 */
#include "app/game_assembly.h"
#include "tests/support/fakes.h"
#include "tests/support/game_window.h"
#include "ui/main_window.h"
#include "ui/options_dialog.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

#include <gtest/gtest.h>

namespace grelk {
namespace {

// The Options dialog as the toolbar opens it over the game's window.
struct Options : ::testing::Test, testing::GameWindow {
    // The dialog already exists as a child of the window before it is shown; the first test reads
    // it without opening it.
    OptionsDialog* Dialog() {
        return window.findChild<OptionsDialog*>(QStringLiteral("frmOptions"));
    }
    template <typename T> T* Find(const char* name) {
        // A missing control is recorded as a test failure, but nullptr is still returned to the
        // caller.
        T* found = Dialog()->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QSlider* Slider() { return Find<QSlider>("sldSpeed"); }
    QString SpeedLabel() { return Find<QLabel>("lblSpeed")->text(); }

    // Clicks Options on the toolbar and runs `inside` while the modal dialog is open; `inside`
    // must close it.
    void WithOptions(const std::function<void()>& inside) {
        // Proves the callback actually ran inside the modal loop; if it never ran, nothing was
        // checked.
        bool ran = false;
        // A zero-delay single shot is queued here and fires in the event loop that the dialog
        // starts when the click below opens it.
        QTimer::singleShot(0, &window, [&] {
            ran = true;
            EXPECT_EQ(QApplication::activeModalWidget(), Dialog());
            // Waits until the dialog is the active window, so that later key presses reach its
            // controls.
            EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == Dialog(); }));
            inside();
            // Hides a dialog left open so that the modal loop returns and the test cannot hang.
            if (Dialog()->isVisible()) {
                ADD_FAILURE() << "the dialog is still open";
                Dialog()->hide();
            }
        });
        // This call returns only after the modal dialog has closed.
        QTest::mouseClick(window.findChild<QToolButton*>(QStringLiteral("Options")),
                          Qt::LeftButton);
        EXPECT_TRUE(ran);
        EXPECT_FALSE(Dialog()->isVisible());
    }
    // A key as the player presses it: to the control with the focus.
    void Press(Qt::Key key) {
        // Falls back to the dialog itself when no widget has focus.
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target ? target : Dialog(), key);
    }
    // New Game from the dialog with the first zimble right in front of the worm.
    void NewGameWithZimbleAhead() {
        // The worm's head starts at (10, 12), so a zimble at (10, 10) is reached on the second
        // step up.
        random.PushPlainZimble(10, 10);
        QTest::mouseClick(Find<QPushButton>("btnNewGame"), Qt::LeftButton);
    }
    // Space, then two steps up: the second eats the zimble.
    void EatTheZimble() {
        // The timer is stopped so that only the steps inside Play move the worm.
        assembly.Timer().SetEnabled(false);
        testing::Play(TheGame(), "S..");
    }
};

TEST_F(Options, IsAFixedToolWindowWithItsControlsInPlace) {
    OptionsDialog* dialog = Dialog();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Options"));
    EXPECT_EQ(dialog->size(), QSize(380, 122));
    // Equal minimum and maximum sizes mean the dialog cannot be resized.
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    EXPECT_EQ(dialog->windowType(), Qt::Tool);
    EXPECT_FALSE(dialog->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(dialog->windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_EQ(Find<QGroupBox>("fraSpeed")->title(), QStringLiteral("Speed"));
    EXPECT_EQ(Find<QLabel>("lblSlower")->text(), QStringLiteral("Slower"));
    EXPECT_EQ(Find<QLabel>("lblFaster")->text(), QStringLiteral("Faster"));
    EXPECT_EQ(Find<QPushButton>("btnNewGame")->text(), QStringLiteral("&New Game"));
    EXPECT_EQ(Find<QPushButton>("btnCancel")->text(), QStringLiteral("&Cancel"));
    // Cancel is the default button, so a plain Enter cancels unless a button that takes Enter has
    // the focus.
    EXPECT_TRUE(Find<QPushButton>("btnCancel")->isDefault());
    EXPECT_EQ(Find<QLabel>("lblSpeed")->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    QSlider* slider = Slider();
    EXPECT_EQ(slider->orientation(), Qt::Horizontal);
    EXPECT_EQ(slider->minimum(), 1);
    EXPECT_EQ(slider->maximum(), 3);
    EXPECT_EQ(slider->singleStep(), 1);
    // With a page step of 1, PageUp and PageDown move one position, just as the arrow keys do.
    EXPECT_EQ(slider->pageStep(), 1);
    EXPECT_EQ(slider->tickInterval(), 1);
}

TEST_F(Options, TextsFitTheirControlsAndNothingOverlaps) {
    WithOptions([&] {
        // Every caption, as the player's fonts draw it.
        for (const char* name : {"lblSlower", "lblFaster", "lblSpeed"}) {
            QLabel* label = Find<QLabel>(name);
            // The size hint is measured with the fonts in use when the test runs, so a caption
            // that is too long fails here.
            EXPECT_LE(label->sizeHint().width(), label->width()) << name;
            EXPECT_LE(label->fontMetrics().height(), label->height()) << name;
        }
        for (const char* name : {"btnNewGame", "btnCancel"}) {
            QPushButton* button = Find<QPushButton>(name);
            // The mnemonic '&' is not drawn, so it is removed before the caption is measured
            // against the button width less 8 pixels.
            const QString caption = button->text().remove(QLatin1Char('&'));
            EXPECT_LT(button->fontMetrics().horizontalAdvance(caption), button->width() - 8)
                << name;
        }
        const QRect slower = Find<QLabel>("lblSlower")->geometry();
        const QRect faster = Find<QLabel>("lblFaster")->geometry();
        const QRect slider = Slider()->geometry();
        // Slower, the slider and Faster must stand left to right without touching.
        EXPECT_LT(slower.right(), slider.left());
        EXPECT_LT(slider.right(), faster.left());
        // The group box's rect() is in its own coordinates, which are the same coordinates its
        // children's geometry uses.
        const QRect inside = Find<QGroupBox>("fraSpeed")->rect();
        for (QWidget* control : Find<QGroupBox>("fraSpeed")->findChildren<QWidget*>())
            EXPECT_TRUE(inside.contains(control->geometry()))
                << control->objectName().toStdString();
        EXPECT_TRUE(Dialog()->rect().contains(Find<QPushButton>("btnCancel")->geometry()));
        Dialog()->reject();
    });
}

TEST_F(Options, AfterStartUpItShowsMediumAndCancelKeepsTheSlowPaceAtMediumPoints) {
    // The game starts at 300 ms per tick, even though the slider shows Medium.
    EXPECT_EQ(assembly.Timer().Interval(), 300);
    WithOptions([&] {
        EXPECT_EQ(Slider()->value(), 2);
        EXPECT_EQ(SpeedLabel(), QStringLiteral("Medium"));
        // TempSpeed holds 200 for Medium, while the running interval stays 300 until New Game
        // applies it.
        EXPECT_EQ(Dialog()->TempSpeed, 200);
        EXPECT_EQ(Dialog()->Revert, 2);
        QTest::mouseClick(Find<QPushButton>("btnCancel"), Qt::LeftButton);
    });
    // Cancel leaves both the 300 ms interval and speed position 2 unchanged.
    EXPECT_EQ(assembly.Timer().Interval(), 300);
    EXPECT_EQ(TheGame().SpeedPosition(), 2);

    random.PushPlainZimble(10, 10);
    QTest::mouseClick(window.findChild<QToolButton*>(QStringLiteral("New Game")), Qt::LeftButton);
    EatTheZimble();
    // Medium points: the zimble scores 10 even at the slow pace.
    EXPECT_EQ(TheGame().ScoreText(), "10");
}

TEST_F(Options, NewGameWithoutTouchingTheSliderAppliesMediumAndStartsAGame) {
    WithOptions([&] { QTest::mouseClick(Find<QPushButton>("btnNewGame"), Qt::LeftButton); });
    // New Game applies Medium's 200 ms and restarts the timer.
    EXPECT_EQ(assembly.Timer().Interval(), 200);
    EXPECT_TRUE(assembly.Timer().Enabled());
    EXPECT_TRUE(TheGame().WaitingForStart());
    EXPECT_EQ(TheGame().CurrentLevel(), 1);
    EXPECT_EQ(TheGame().Lives(), 5);
}

TEST_F(Options, FastThenNewGamePlaysAtOneHundredMillisecondsForTwentyPoints) {
    WithOptions([&] {
        Slider()->setFocus();
        // End moves the slider to its maximum, 3, which is Fast with a TempSpeed of 100 ms.
        Press(Qt::Key_End);
        EXPECT_EQ(Dialog()->TempSpeed, 100);
        NewGameWithZimbleAhead();
    });
    EXPECT_EQ(assembly.Timer().Interval(), 100);
    EXPECT_EQ(TheGame().SpeedPosition(), 3);
    EatTheZimble();
    // A zimble is worth 20 at Fast, double Medium's 10.
    EXPECT_EQ(TheGame().ScoreText(), "20");
    // The next showing stands where New Game left it.
    WithOptions([&] {
        // The slider position chosen with New Game is kept for the next showing.
        EXPECT_EQ(Slider()->value(), 3);
        EXPECT_EQ(SpeedLabel(), QStringLiteral("Fast"));
        Dialog()->reject();
    });
}

TEST_F(Options, FastThenCancelDuringPlayGoesBackAndLeavesTheGamePaused) {
    QTest::mouseClick(window.findChild<QToolButton*>(QStringLiteral("New Game")), Qt::LeftButton);
    // The game is put in play first, so that Cancel has a running game to pause.
    testing::Play(TheGame(), "S");
    ASSERT_TRUE(TheGame().Playing());
    WithOptions([&] {
        Slider()->setFocus();
        Press(Qt::Key_Right);
        EXPECT_EQ(SpeedLabel(), QStringLiteral("Fast"));
        // Moving the slider changes the game's speed position straight away, while the dialog is
        // still open.
        EXPECT_EQ(TheGame().SpeedPosition(), 3);
        QTest::mouseClick(Find<QPushButton>("btnCancel"), Qt::LeftButton);
    });
    // Cancel puts back the position the dialog opened with (2) and the 300 ms interval.
    EXPECT_EQ(TheGame().SpeedPosition(), 2);
    EXPECT_EQ(assembly.Timer().Interval(), 300);
    // The game is left paused with its timer off and the Pause button checked.
    EXPECT_FALSE(assembly.Timer().Enabled());
    EXPECT_TRUE(window.findChild<QToolButton*>(QStringLiteral("Pause"))->isChecked());
    WithOptions([&] {
        EXPECT_EQ(Slider()->value(), 2);
        EXPECT_EQ(SpeedLabel(), QStringLiteral("Medium"));
        EXPECT_EQ(Dialog()->TempSpeed, 200);
        Dialog()->reject();
    });
}

TEST_F(Options, TheLabelFollowsTheThumbAtOnce) {
    struct Move {
        Qt::Key Key;
        const char* Shown;
    };
    // Starting at 2, the presses trace 1, 1 (already at the minimum), 2, 3, 3 (already at the
    // maximum), 1 and 3.
    const Move moves[] = {{Qt::Key_Left, "Slow"},    {Qt::Key_Left, "Slow"},
                          {Qt::Key_Right, "Medium"}, {Qt::Key_PageUp, "Fast"},
                          {Qt::Key_Right, "Fast"},   {Qt::Key_Home, "Slow"},
                          {Qt::Key_End, "Fast"}};
    WithOptions([&] {
        Slider()->setFocus();
        for (const Move& move : moves) {
            Press(move.Key);
            EXPECT_EQ(SpeedLabel(), QLatin1String(move.Shown)) << move.Key;
        }
        Dialog()->reject();
    });
}

TEST_F(Options, EscAndEnterCancelUnlessNewGameHasTheFocus) {
    struct Case {
        const char* FocusOn;
        Qt::Key Key;
        bool StartsNewGame;
    };
    const Case cases[] = {
        {"btnCancel", Qt::Key_Escape, false},  {"sldSpeed", Qt::Key_Escape, false},
        {"btnNewGame", Qt::Key_Escape, false}, {"btnCancel", Qt::Key_Return, false},
        {"sldSpeed", Qt::Key_Return, false},   {"btnNewGame", Qt::Key_Return, true}};
    for (const Case& each : cases) {
        WithOptions([&] {
            Slider()->setFocus();
            // Each case first moves the slider to Fast, so that only a started game can apply
            // speed 3.
            Press(Qt::Key_End);
            Find<QWidget>(each.FocusOn)->setFocus();
            // Only Return with New Game focused starts a game at position 3 and 100 ms; every
            // other case leaves position 2, 300 ms and no level in play.
            Press(each.Key);
        });
        // Labels failures with the focused control's name and the Qt key code.
        const std::string name = std::string(each.FocusOn) + " " + std::to_string(each.Key);
        EXPECT_EQ(TheGame().SpeedPosition(), each.StartsNewGame ? 3 : 2) << name;
        EXPECT_EQ(assembly.Timer().Interval(), each.StartsNewGame ? 100 : 300) << name;
        EXPECT_EQ(TheGame().LevelInPlay(), each.StartsNewGame) << name;
    }
}

TEST_F(Options, TheFocusStartsOnCancelAndTabsToNewGameThenTheSlider) {
    WithOptions([&] {
        EXPECT_EQ(QApplication::focusWidget(), Find<QWidget>("btnCancel"));
        Press(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), Find<QWidget>("btnNewGame"));
        Press(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), Find<QWidget>("sldSpeed"));
        Press(Qt::Key_Tab);
        // A third Tab wraps back to Cancel.
        EXPECT_EQ(QApplication::focusWidget(), Find<QWidget>("btnCancel"));
        Dialog()->reject();
    });
}

TEST_F(Options, OpensCentredOnTheGameWindow) {
    WithOptions([&] {
        const QPoint offset = Dialog()->geometry().center() - window.geometry().center();
        // The dialog's centre must lie within 40 pixels of the window's centre, summed over both
        // axes.
        EXPECT_LE(offset.manhattanLength(), 40);
        Dialog()->reject();
    });
}

} // namespace
} // namespace grelk
