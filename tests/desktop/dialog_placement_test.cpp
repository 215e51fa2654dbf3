#include "tests/support/fakes.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <gtest/gtest.h>

#include <vector>

namespace grelk {
namespace {

bool FrameKnown(const QWidget& window) {
    return window.windowHandle() && !window.windowHandle()->frameMargins().isNull();
}

// The game's window under a real window manager, which alone gives windows frames.
struct Desktop : ::testing::Test {
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X display (scripts/with-window-manager)";
        window.Load();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 15000));
        if (!QTest::qWaitFor([&] { return FrameKnown(window); }, 10000))
            GTEST_SKIP() << "no window manager gives the windows frames";
    }

    // Opens the dialog of toolbar button `caption` and returns where its inside and its frame
    // stood once the window manager had placed it; `close` then closes it.
    std::pair<QRect, QRect> Open(const char* caption, void (*close)(QDialog&)) {
        std::pair<QRect, QRect> placed;
        QTimer::singleShot(0, &window, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog) {
                ADD_FAILURE() << caption << " opened no dialog";
                return;
            }
            EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog)) << caption;
            // Centred on the game's window once settled; a first opening that lands elsewhere
            // never gets there.
            const bool centred = QTest::qWaitFor(
                [&] {
                    return FrameKnown(*dialog) &&
                           (dialog->geometry().center() - window.geometry().center())
                                   .manhattanLength() <= 2;
                },
                5000);
            EXPECT_TRUE(centred) << caption << " inside " << dialog->geometry().x() << ","
                                 << dialog->geometry().y() << " window " << window.geometry().x()
                                 << "," << window.geometry().y();
            placed = {dialog->geometry(), dialog->frameGeometry()};
            close(*dialog);
        });
        QTest::mouseClick(window.findChild<QToolButton*>(QLatin1String(caption)), Qt::LeftButton);
        return placed;
    }

    testing::TempFolder folder;
    testing::RecordingSounds sounds;
    testing::ScriptedRandom random;
    testing::MemoryScoreStore store;
    MainWindow window{sounds, random, store, folder.Path()};
};

void PressEscape(QDialog& dialog) {
    QTest::keyClick(&dialog, Qt::Key_Escape);
}
void ClickOK(QDialog& dialog) {
    for (const char* name : {"btnOK", "cmdOK"})
        if (auto* ok = dialog.findChild<QPushButton*>(QLatin1String(name))) return ok->click();
    ADD_FAILURE() << "no OK button";
}

TEST_F(Desktop, EveryDialogOpensAtTheSamePlaceCentredOnTheGame) {
    const struct {
        const char* caption;
        void (*close)(QDialog&);
    } dialogs[] = {{"Options", PressEscape},
                   {"Top Scores", ClickOK},
                   {"Instructions", ClickOK},
                   {"About", PressEscape}};
    for (const auto& d : dialogs) {
        const auto first = Open(d.caption, d.close);
        for (int again = 0; again < 2; ++again) {
            const auto later = Open(d.caption, d.close);
            EXPECT_EQ(later.first, first.first) << d.caption;
            EXPECT_EQ(later.second, first.second) << d.caption;
        }
    }
}

TEST_F(Desktop, ADialogFollowsTheGameWhenItMoves) {
    const QRect before = Open("Instructions", ClickOK).first;
    window.move(window.pos() + QPoint(60, 40));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.geometry().topLeft() != QPoint(); }));
    const QRect after = Open("Instructions", ClickOK).first;
    EXPECT_NE(after.topLeft(), before.topLeft());
}

TEST_F(Desktop, TheTopScoresWindowIsItsOuterSizeWithAToolFrame) {
    const auto [inside, frame] = Open("Top Scores", ClickOK);
    EXPECT_EQ(frame.width(), 297);
    // Only a frame taller than the table's margin makes it taller: the OK button stays whole.
    EXPECT_GE(inside.height(), 309);
    if (frame.height() - inside.height() <= 313 - 309) {
        EXPECT_EQ(frame.height(), 313);
    }
}

} // namespace
} // namespace grelk
