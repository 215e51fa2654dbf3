#include "app/game_assembly.h"
#include "app/level_commands.h"
#include "tests/support/fakes.h"
#include "ui/dialog_placement.h"
#include "ui/editor/level_editor_window.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QDialog>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace grelk {
namespace {

// Known once the window manager has framed the window and the frame it reports wraps the inside:
// just after mapping, a slow machine can report margins whose frame rectangle is still nonsense.
bool FrameKnown(const QWidget& window) {
    if (!window.windowHandle() || window.windowHandle()->frameMargins().isNull()) return false;
    const QRect frame = window.frameGeometry();
    return frame.contains(window.geometry()) && frame != window.geometry();
}

// The frame as the window manager declares it on the window (_NET_FRAME_EXTENTS), read from the
// X server itself: Qt can keep margins it read before the frame came and never learn them.
QRect DeclaredFrame(const QWidget& window) {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window.winId()),
                                          QStringLiteral("_NET_FRAME_EXTENTS")});
    if (!xprop.waitForFinished(10000)) return {};
    // "_NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom"
    const QString answer = QString::fromLatin1(xprop.readAllStandardOutput());
    const qsizetype equals = answer.indexOf(QLatin1Char('='));
    if (equals < 0) return {};
    const QStringList parts = answer.mid(equals + 1).split(QLatin1Char(','));
    if (parts.size() != 4) return {};
    std::array<int, 4> extent{};
    for (int at = 0; at < 4; ++at) {
        bool number = false;
        extent[static_cast<std::size_t>(at)] = parts[at].trimmed().toInt(&number);
        if (!number) return {};
    }
    if (extent[0] == 0 && extent[1] == 0 && extent[2] == 0 && extent[3] == 0) return {};
    return window.geometry().adjusted(-extent[0], -extent[2], extent[1], extent[3]);
}

// Deadlines far beyond a real wait: a window manager on a busy machine can be slow, and only a
// failure ever waits this long.
constexpr int Patience = 60000;
constexpr int FrameWait = 10000;

// The game's window under a real window manager, which alone gives windows frames.
struct Desktop : ::testing::Test {
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X display (scripts/with-window-manager)";
        window.Load();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, Patience));
        // CTest reports a skipped program as skipped, never as passed.
        if (!QTest::qWaitFor([&] { return FrameKnown(window); }, Patience))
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
            EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog, Patience)) << caption;
            // The window manager acts once it has framed the dialog. Qt can keep frame margins
            // it read before the frame came, so the frame is waited for a while, not required:
            // the placement of the inside below is what is judged (the outer-size test needs it).
            static_cast<void>(QTest::qWaitFor([&] { return FrameKnown(*dialog); }, FrameWait));
            // Centred on the game's window once settled (read twice alike); a first opening
            // that lands elsewhere never gets there.
            QRect seen;
            const bool centred = QTest::qWaitFor(
                [&] {
                    const bool settled = dialog->geometry() == seen;
                    seen = dialog->geometry();
                    return settled &&
                           (seen.center() - window.geometry().center()).manhattanLength() <= 2;
                },
                Patience);
            EXPECT_TRUE(centred) << caption << " inside " << dialog->geometry().x() << ","
                                 << dialog->geometry().y() << " window " << window.geometry().x()
                                 << "," << window.geometry().y();
            placed = {dialog->geometry(),
                      FrameKnown(*dialog) ? dialog->frameGeometry() : DeclaredFrame(*dialog)};
            close(*dialog);
        });
        QTest::mouseClick(window.findChild<QToolButton*>(QLatin1String(caption)), Qt::LeftButton);
        return placed;
    }

    testing::TempFolder folder;
    testing::RecordingSounds sounds;
    testing::ScriptedRandom random;
    testing::MemoryScoreStore store;
    GameAssembly assembly{sounds, random, store, folder.Path()};
    MainWindow& window = assembly.Window();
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
            // The inside is what the game places; the frame around it is the window manager's.
            EXPECT_EQ(later.first, first.first) << d.caption;
        }
    }
}

TEST_F(Desktop, ADialogFollowsTheGameWhenItMoves) {
    const QRect before = Open("Instructions", ClickOK).first;
    window.move(window.pos() + QPoint(60, 40));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.geometry().topLeft() != QPoint(); }, Patience));
    const QRect after = Open("Instructions", ClickOK).first;
    EXPECT_NE(after.topLeft(), before.topLeft());
}

TEST_F(Desktop, TheTopScoresWindowIsItsOuterSizeWithAToolFrame) {
    const auto [inside, frame] = Open("Top Scores", ClickOK);
    ASSERT_TRUE(frame.isValid()) << "the window manager never framed the dialog";
    EXPECT_EQ(frame.width(), 297);
    // Only a frame taller than the table's margin makes it taller: the OK button stays whole.
    EXPECT_GE(inside.height(), 309);
    if (frame.height() - inside.height() <= 313 - 309) {
        EXPECT_EQ(frame.height(), 313);
    }
}

// The level editor, a window of its own, opens where it hides nothing of the game: beside it
// where the screen has room, else centred on it, never in the screen's corner.
TEST_F(Desktop, TheLevelEditorOpensCentredOnTheGameWhereNoRoomIsBesideIt) {
    LevelEditorWindow& editor = assembly.Levels().OpenEditor();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor, Patience));
    const QRect game = window.frameGeometry();
    const QRect area = window.screen()->availableGeometry();
    // On this screen the editor is wider than the room on either side of the game.
    ASSERT_GT(editor.width(), std::max(area.right() - game.right(), game.left() - area.left()));
    EXPECT_LE((editor.geometry().center() - window.geometry().center()).manhattanLength(), 40)
        << editor.geometry().x() << "," << editor.geometry().y();
    editor.close();
}

TEST_F(Desktop, AWindowPlacedBesideAnotherStandsToItsRightOrLeftWhereThereIsRoom) {
    const QRect area = window.screen()->availableGeometry();
    QWidget other;
    QWidget beside;
    other.resize(300, 200);
    beside.resize(250, 150);
    for (const bool atLeft : {true, false}) {
        SCOPED_TRACE(atLeft ? "game at the left" : "game at the right");
        other.move(atLeft ? area.left() + 20 : area.right() - 340, area.top() + 40);
        other.show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return FrameKnown(other); }, Patience));
        PlaceBeside(beside, other);
        beside.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&beside, Patience));
        static_cast<void>(QTest::qWaitFor([&] { return FrameKnown(beside); }, FrameWait));
        const QRect placed = beside.frameGeometry();
        EXPECT_FALSE(placed.intersects(other.frameGeometry()));
        EXPECT_TRUE(area.contains(placed));
        if (atLeft)
            EXPECT_GT(placed.left(), other.frameGeometry().right());
        else
            EXPECT_LT(placed.right(), other.frameGeometry().left());
        beside.hide();
        other.hide();
    }
}

} // namespace
} // namespace grelk
