// The window's zoom and its full-screen view. ctest also runs the full-screen tests on an
// offscreen screen of 1920 × 1200 and one of 3840 × 2160, saying the scale expected there.

#include "app/game_assembly.h"
#include "preferences/live_preferences.h"
#include "preferences/preferences_store.h"
#include "tests/support/fakes.h"
#include "tests/support/game_window.h"
#include "tests/support/position.h"
#include "ui/crash_flash.h"
#include "ui/full_screen_view.h"
#include "ui/further_commands.h"
#include "ui/main_window.h"
#include "ui/paused_card.h"
#include "ui/play_field.h"
#include "ui/scaled_pictures.h"
#include "ui/tile_pictures.h"
#include "ui/window_zoom.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace grelk {
namespace {

TEST(ZoomSteps, TheLargestWholeScaleThatFitsBothWays) {
    const struct {
        QSize room;
        QSize content;
        int most;
        int scale;
    } cases[] = {
        // The window at 100 % on common screens' free areas.
        {{800, 800}, WindowAtActualSize, 16, 1},
        {{1920, 1160}, WindowAtActualSize, 16, 2},
        {{2560, 1400}, WindowAtActualSize, 16, 2},
        {{3840, 2120}, WindowAtActualSize, 16, 4},
        {{1206, 950}, WindowAtActualSize, 16, 2},
        {{1205, 950}, WindowAtActualSize, 16, 1},
        // A screen smaller than the window still shows it at 100 %.
        {{320, 240}, WindowAtActualSize, 16, 1},
        {{100000, 100000}, WindowAtActualSize, 16, 16},
        {{800, 800}, QSize(), 16, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LargestWholeScale(c.room, c.content, c.most), c.scale)
            << c.room.width() << "x" << c.room.height();
}

TEST(ZoomSteps, TheZoomForAScreensDensityKeepsTheWindowsInches) {
    const struct {
        QSize pixels;
        QSizeF millimetres;
        int zoom;
    } screens[] = {
        {{1920, 1080}, {169, 95}, 2},  // 288 dpi, but three times would not fit 1080 rows
        {{1920, 1080}, {527, 296}, 1}, // a 24-inch full HD screen, 92 dpi
        {{1920, 1200}, {508, 318}, 1}, // 96 dpi
        {{2560, 1440}, {597, 336}, 1}, // 27 inches, 109 dpi
        {{3840, 2160}, {597, 336}, 2}, // 27 inches 4K, 163 dpi
        {{3840, 2160}, {344, 194}, 3}, // a 15.6-inch 4K laptop, 282 dpi
        {{2880, 1800}, {331, 207}, 2}, // 221 dpi
        {{3840, 2160}, {0, 0}, 1},     // size unknown
        {{3840, 2160}, {-1, 300}, 1},  // nonsense
        {{640, 480}, {1000, 800}, 1},  // a projector: never below 1
    };
    for (const auto& s : screens)
        EXPECT_EQ(ZoomForDensity(s.pixels, s.millimetres, s.pixels, 16), s.zoom)
            << s.pixels.width() << "x" << s.pixels.height() << " on " << s.millimetres.width();
    // Never past the largest zoom allowed.
    EXPECT_EQ(ZoomForDensity({7680, 4320}, {100, 56}, {7680, 4320}, 4), 4);
}

TEST(ZoomSteps, InOutAndShrinkStayWithinWhatFits) {
    const struct {
        int current;
        int largest;
        int in;
        int out;
    } cases[] = {
        {1, 1, 1, 1},
        {1, 3, 2, 1},
        {2, 3, 3, 1},
        {3, 3, 3, 2},
        // Chosen on a larger screen than the one the window is on now.
        {4, 2, 4, 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ZoomedIn(c.current, c.largest), c.in) << c.current << " of " << c.largest;
        EXPECT_EQ(ZoomedOut(c.current), c.out) << c.current;
    }
    EXPECT_EQ(ZoomInForce(4, 2), 2);
    EXPECT_EQ(ZoomInForce(2, 4), 2);
    EXPECT_EQ(ZoomInForce(3, 0), 1);
}

// A zoom ends the application's event loop for the rebuild. With none running, as here, that
// would end every later dialog's at once; running the application's loop clears it.
void RunThroughTheExit() {
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

struct ZoomWindow : ::testing::Test {
    ZoomWindow() {
        folder.Write("01.lev", testing::OpenLevelText());
        window.Preferences().KeepIn(&kept);
        window.Load();
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    ZoomWindow(const ZoomWindow&) = delete;
    ZoomWindow& operator=(const ZoomWindow&) = delete;
    ~ZoomWindow() override {
        RunThroughTheExit();
        window.SetFullScreen(false);
        SetApplicationZoom(1);
    }
    QAction* Entry(const QString& text) {
        for (QAction* action : window.Commands().Menu()->actions())
            if (action->text() == text || action->objectName() == text) return action;
        return nullptr;
    }
    PlayField* Field() { return window.findChild<PlayField*>(QStringLiteral("picGame")); }
    void NewGame() {
        random.PushCell(2, 2);
        QTest::mouseClick(window.findChild<QToolButton*>(QStringLiteral("New Game")),
                          Qt::LeftButton);
    }
    int Largest() {
        return LargestWholeScale(window.screen()->availableGeometry().size(), WindowAtActualSize,
                                 Preferences::MaxZoom);
    }

    QTemporaryDir home;
    PreferencesStore kept{home.filePath(QStringLiteral("preferences.conf"))};
    testing::TempFolder folder;
    testing::RecordingSounds sounds;
    testing::ScriptedRandom random;
    testing::MemoryScoreStore store;
    GameAssembly assembly{sounds, random, store, folder.Path()};
    MainWindow& window = assembly.Window();
};

// The window as built at 200 %: on a screen that fits 200 %, whatever this run's screen is.
void BuiltAtTwoHundred(MainWindow& window) {
    window.SetZoomInForce(2);
    auto values = window.Preferences().Values();
    values.Zoom = 2;
    window.Preferences().Set(values);
}

TEST_F(ZoomWindow, WithNoGameInPlayAZoomIsKeptAndTheWindowBuiltAgainAtIt) {
    BuiltAtTwoHundred(window);
    QTest::keyClick(&window, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(window.ZoomToApply(), 1);
    EXPECT_EQ(kept.Load().Values.Zoom, 1);
    EXPECT_FALSE(Entry(QStringLiteral("actZoomNote"))->isVisible());
}

TEST_F(ZoomWindow, ZoomInTakesTheNextStepThatFitsTheScreen) {
    QTest::keyClick(&window, Qt::Key_Equal, Qt::ControlModifier);
    // On the 800 × 800 screen only 100 % fits; on larger screens 200 % does.
    const int next = Largest() >= 2 ? 2 : 0;
    EXPECT_EQ(window.ZoomToApply(), next);
    EXPECT_EQ(kept.Load().Values.Zoom, std::max(next, 1));
}

// A zoom in every phase of a game: the window closes for the rebuild, and the game goes on in
// the window built again, where it was. In-process the scale stays, so the field drawn again
// from its pictures must match the first window's pixel for pixel.
TEST(ZoomKeepsTheGame, InEveryPhaseTheWindowBuiltAgainGoesOnWhereTheGameWas) {
    // Level 1 ends at the warp two cells above the head; level 2 crashes on its second step.
    std::vector<std::string> rows(20, "#..................#");
    rows.front() = rows.back() = std::string(20, '#');
    rows[12][10] = 'S';
    rows[10][10] = 'W';
    const std::string warpLevel = testing::LevelText(rows);
    const std::string crashLevel = testing::BoxWith('#', 10);
    using Window = testing::GameWindow;
    const auto newGame = [](Window& w) {
        QTest::mouseClick(w.Button(QStringLiteral("New Game")), Qt::LeftButton);
    };
    const struct {
        const char* phase;
        std::string level;
        std::function<void(Window&)> reach;
        GamePhase after;
    } cases[] = {
        {"title picture", crashLevel, [](Window&) {}, GamePhase::Idle},
        {"waiting for Space", crashLevel, newGame, GamePhase::WaitingForSpace},
        {"level panel", crashLevel,
         [&newGame](Window& w) {
             newGame(w);
             w.TheGame().Tick();
         },
         GamePhase::WaitingForSpace},
        // A moving worm is paused first.
        {"running", crashLevel, [](Window& w) { w.StartMoving(); }, GamePhase::Paused},
        {"paused", crashLevel,
         [](Window& w) {
             w.StartMoving();
             QTest::mouseClick(w.Button(QStringLiteral("Pause")), Qt::LeftButton);
         },
         GamePhase::Paused},
        // A hold is held on, and what follows it comes once it is over: the level again, or
        // the next one.
        {"crash held", crashLevel,
         [](Window& w) {
             w.StartMoving();
             w.TheGame().Tick();
             ASSERT_EQ(w.TheGame().Phase(), GamePhase::Crashed);
         },
         GamePhase::Crashed},
        {"level end held", warpLevel,
         [&crashLevel](Window& w) {
             w.folder.Write("02.lev", crashLevel);
             w.StartMoving();
             w.TheGame().Tick();
             ASSERT_EQ(w.TheGame().Phase(), GamePhase::LevelEnded);
         },
         GamePhase::LevelEnded},
        // The final picture and the Game over card survive.
        {"game over", crashLevel,
         [](Window& w) {
             w.StartMoving();
             testing::SetUp(w.TheGame()).Lives(1).Score(70);
             w.TheGame().Tick();
             ASSERT_EQ(w.TheGame().Phase(), GamePhase::Crashed);
             // The name entry, answered as it opens.
             QTimer entry;
             QObject::connect(&entry, &QTimer::timeout, [] {
                 if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                     dialog->accept();
             });
             entry.start(10);
             w.Find<CrashFlash>(QStringLiteral("picCrash"))->Finish();
             ASSERT_EQ(w.TheGame().Phase(), GamePhase::Over);
         },
         GamePhase::Over},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phase);
        Window first{c.level, BuiltAtTwoHundred};
        first.Activate();
        c.reach(first);
        // The keys reach it again after a dialog.
        first.Activate();
        const int writes = first.store.Writes;
        const auto* flash = first.Find<CrashFlash>(QStringLiteral("picCrash"));
        const QPoint flashAt = flash->pos();
        const bool flashing = flash->Holding();
        QTest::keyClick(&first.window, Qt::Key_Minus, Qt::ControlModifier);
        ASSERT_EQ(first.window.ZoomToApply(), 1);
        RunThroughTheExit();
        const Game& was = first.TheGame();
        ASSERT_EQ(was.Phase(), c.after);
        const CarriedPlay carried = first.assembly.Carry();

        Window second{c.level};
        ASSERT_TRUE(second.assembly.TakeOver(carried));
        const Game& is = second.TheGame();
        EXPECT_EQ(is.Phase(), c.after);
        EXPECT_EQ(is.Playing(), was.Playing());
        EXPECT_EQ(is.WaitingForStart(), was.WaitingForStart());
        EXPECT_EQ(is.Board(), was.Board());
        EXPECT_EQ(is.Worm(), was.Worm());
        EXPECT_EQ(is.Score(), was.Score());
        EXPECT_EQ(is.Lives(), was.Lives());
        EXPECT_EQ(is.CurrentLevel(), was.CurrentLevel());
        EXPECT_EQ(is.GrowCount(), was.GrowCount());
        EXPECT_EQ(is.KeyLatch(), was.KeyLatch());
        EXPECT_EQ(is.SpeedPosition(), was.SpeedPosition());
        EXPECT_EQ(is.NewRank(), was.NewRank());
        EXPECT_EQ(second.assembly.Timer().Interval(), first.assembly.Timer().Interval());
        EXPECT_EQ(second.assembly.Timer().Enabled(), c.after == GamePhase::WaitingForSpace);
        // The same cards, boxes and Pause button. The hint card over the title comes just after
        // the rebuilt window's first picture.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return second.Find(QStringLiteral("picHint"))->isHidden() ==
                   first.Find(QStringLiteral("picHint"))->isHidden();
        }));
        for (const char* card : {"picPaused", "picInfo", "picGameOver", "picHint", "picLevelDone"})
            EXPECT_EQ(second.Find(QLatin1String(card))->isHidden(),
                      first.Find(QLatin1String(card))->isHidden())
                << card;
        EXPECT_EQ(second.Find<PausedCard>(QStringLiteral("picLevelDone"))->Title(),
                  first.Find<PausedCard>(QStringLiteral("picLevelDone"))->Title());
        // The crash cell flashes on where it did.
        const auto* flashOn = second.Find<CrashFlash>(QStringLiteral("picCrash"));
        EXPECT_EQ(flashOn->Holding(), flashing);
        if (flashing) {
            EXPECT_EQ(flashOn->pos(), flashAt);
        }
        for (const char* box : {"txtScore", "txtLevel", "txtLives"})
            EXPECT_EQ(second.Find<QLineEdit>(QLatin1String(box))->text(),
                      first.Find<QLineEdit>(QLatin1String(box))->text())
                << box;
        EXPECT_EQ(second.Button(QStringLiteral("Pause"))->isEnabled(),
                  first.Button(QStringLiteral("Pause"))->isEnabled());
        EXPECT_EQ(second.Button(QStringLiteral("Pause"))->isChecked(),
                  first.Button(QStringLiteral("Pause"))->isChecked());
        // The field as it was drawn, smaller-than-a-cell pictures included.
        EXPECT_EQ(second.Field()->Pictures(), carried.Pictures);
        EXPECT_EQ(second.Field()->Backing().toImage(), first.Field()->Backing().toImage());
        // The game was set aside, not ended: nothing was ranked.
        EXPECT_EQ(first.store.Writes, writes);
        // A hold carried ends by itself, as it would have in the first window: the level set
        // up again after the crash, the next one after the level end, waiting for Space.
        if (c.after == GamePhase::Crashed || c.after == GamePhase::LevelEnded) {
            ASSERT_TRUE(QTest::qWaitFor([&is, &c] { return is.Phase() != c.after; }, 5000));
            EXPECT_EQ(is.Phase(), GamePhase::WaitingForSpace);
            EXPECT_EQ(is.CurrentLevel(), was.CurrentLevel());
            EXPECT_EQ(is.Lives(), was.Lives());
            EXPECT_TRUE(second.Find(QStringLiteral("picLevelDone"))->isHidden());
            EXPECT_FALSE(flashOn->Holding());
        }
    }
}

TEST_F(ZoomWindow, WithAnotherWindowOfTheGamesOpenTheZoomWaitsAndThePlayerIsTold) {
    BuiltAtTwoHundred(window);
    NewGame();
    // The level editor, say.
    QWidget other;
    other.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QString told;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&told] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            told = box->text();
            box->accept();
        }
    });
    answer.start(10);
    QTest::keyClick(&window, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(told, QStringLiteral("Zoom 100 % applies at the next start, or at once when chosen "
                                   "again with the game's other windows closed."));
    QAction* note = Entry(QStringLiteral("actZoomNote"));
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(), QStringLiteral("Zoom 100 % applies at the next start"));
    EXPECT_EQ(kept.Load().Values.Zoom, 1);
    EXPECT_EQ(window.ZoomToApply(), 0);
    EXPECT_EQ(window.TheGame().Phase(), GamePhase::WaitingForSpace);
    EXPECT_TRUE(window.isVisible());

    // Choosing the zoom in force again takes the note back.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_FALSE(note->isVisible());
    EXPECT_EQ(kept.Load().Values.Zoom, 2);
    EXPECT_EQ(window.ZoomToApply(), 0);
}

// The scale the full-screen field is expected at on this run's screen; 0 where none is given.
int ExpectedFullScreenScale() {
    return qEnvironmentVariableIntValue("GRELK_EXPECTED_FULL_SCREEN_SCALE");
}

TEST_F(ZoomWindow, FullScreenShowsTheFieldAtTheLargestWholeScaleAndF11GivesTheWindowBack) {
    window.move(37, 41);
    QTest::qWait(0);
    const QRect before = window.geometry();
    QTest::keyClick(&window, Qt::Key_F11);
    ASSERT_TRUE(window.InFullScreen());
    EXPECT_TRUE(Entry(QStringLiteral("Full Screen"))->isChecked());
    const QRect screenArea = window.screen()->geometry();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.geometry() == screenArea; }, 5000));
    auto* view = window.findChild<FullScreenView*>(QStringLiteral("fullScreenView"));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->geometry(), window.rect());
    EXPECT_FALSE(window.findChild<QToolBar*>(QStringLiteral("tbrMenu"))->isVisible());
    const int scale = view->Scale();
    if (ExpectedFullScreenScale() != 0) {
        EXPECT_EQ(scale, ExpectedFullScreenScale());
    }
    // Largest: one more would not fit the screen's pixels, across or down.
    const qreal ratio = view->devicePixelRatioF();
    const QSize content = FullScreenView::ContentAtScaleOne(QRect(424, 376, 169, 90)) * (scale + 1);
    const QSize screenPixels = (QSizeF(screenArea.size()) * ratio).toSize();
    EXPECT_TRUE(content.width() > screenPixels.width() || content.height() > screenPixels.height());
    const QRectF field = view->FieldArea();
    EXPECT_EQ(field.size() * ratio, QSizeF(400, 400) * scale);
    EXPECT_LE(field.bottom(), screenArea.height());

    // The keys still reach the game; the picture shows its tiles drawn for that size.
    NewGame();
    QTest::keyClick(Field(), Qt::Key_Space);
    window.TheGame().Tick();
    ASSERT_EQ(window.TheGame().Phase(), GamePhase::Running);
    const QImage shown = view->grab().toImage();
    const QImage head = QImage(ScaledPicturePath(TilePicturePath(15), PictureScale(scale)))
                            .convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(head.width(), 20 * scale) << "no drawing at " << scale << "x";
    const int headX = window.TheGame().Worm().HeadX, headY = window.TheGame().Worm().HeadY;
    const QPoint at = (field.topLeft() * ratio).toPoint() + QPoint(headX, headY) * 20 * scale;
    EXPECT_EQ(shown.copy(QRect(at, head.size())).convertToFormat(QImage::Format_ARGB32), head);

    QTest::keyClick(&window, Qt::Key_F11);
    EXPECT_FALSE(window.InFullScreen());
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.geometry() == before; }, 5000));
    EXPECT_EQ(window.size(), WindowAtActualSize);
    EXPECT_TRUE(window.findChild<QToolBar*>(QStringLiteral("tbrMenu"))->isVisible());
    EXPECT_EQ(window.findChild<FullScreenView*>(), nullptr);
    EXPECT_TRUE(Field()->hasFocus());
}

// In full screen every dialog shows at the scale the field is drawn at, not at the window's:
// the Options dialog's size, its buttons and its fonts, and a message box's font and icon grow
// with the field. Out of full screen they are their own size again.
TEST_F(ZoomWindow, InFullScreenDialogsShowAtTheScaleTheFieldIsDrawnAt) {
    struct Seen {
        QSize Size;
        QSize Button;
        qreal Points = 0;
        QSizeF Icon;
    };
    // Opens a modal dialog with `key` and reads it as it shows.
    const auto open = [this](Qt::Key key) {
        Seen seen;
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, [&seen, &look] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) return;
            look.stop();
            seen.Size = dialog->size();
            seen.Points = dialog->font().pointSizeF();
            if (auto* button = dialog->findChild<QPushButton*>(QStringLiteral("btnCancel")))
                seen.Button = button->size();
            if (auto* icon = dialog->findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label")))
                seen.Icon = icon->pixmap().deviceIndependentSize();
            dialog->reject();
        });
        look.start(10);
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, key, Qt::ControlModifier);
        return seen;
    };
    NewGame();
    const Seen options = open(Qt::Key_O);
    // New Game's keys during a game ask first, in a question box.
    const Seen question = open(Qt::Key_N);
    ASSERT_FALSE(options.Size.isEmpty());
    ASSERT_FALSE(question.Icon.isEmpty());

    window.SetFullScreen(true);
    ASSERT_TRUE(window.InFullScreen());
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return window.geometry() == window.screen()->geometry(); }, 5000));
    auto* view = window.findChild<FullScreenView*>(QStringLiteral("fullScreenView"));
    ASSERT_NE(view, nullptr);
    const qreal times = std::max(1.0, view->Scale() / view->devicePixelRatioF());
    if (ExpectedFullScreenScale() != 0) {
        EXPECT_GT(times, 1.0);
    }
    const Seen big = open(Qt::Key_O);
    const Seen bigQuestion = open(Qt::Key_N);
    const auto near = [](qreal is, qreal expected) { return std::abs(is - expected) <= 1.0; };
    EXPECT_TRUE(near(big.Size.width(), options.Size.width() * times)) << big.Size.width();
    EXPECT_TRUE(near(big.Size.height(), options.Size.height() * times)) << big.Size.height();
    EXPECT_TRUE(near(big.Button.width(), options.Button.width() * times)) << big.Button.width();
    EXPECT_DOUBLE_EQ(big.Points, options.Points * times);
    EXPECT_DOUBLE_EQ(bigQuestion.Points, question.Points * times);
    EXPECT_EQ(bigQuestion.Icon, question.Icon * times);

    window.SetFullScreen(false);
    ASSERT_FALSE(window.InFullScreen());
    const Seen again = open(Qt::Key_O);
    EXPECT_EQ(again.Size, options.Size);
    EXPECT_EQ(again.Button, options.Button);
    EXPECT_DOUBLE_EQ(again.Points, options.Points);
}

} // namespace
} // namespace grelk
