/*
 * Tests the game's main window through the shared GameWindow fixture, which supplies the window,
 * its game assembly with a controllable timer, and fake random, sound and level-folder services.
 * Each test drives the window as a player would, with mouse clicks and key events, and then reads
 * widgets by object name, the game's state, and the play field's backing pixmap. Pixel checks crop
 * one 20-pixel grid cell and compare it with the tile picture for a code. The last test checks the
 * pure mapping from Qt key codes to the game's key commands.
 */
#include "app/game_assembly.h"
#include "playfield/tiles.h"
#include "tests/support/fakes.h"
#include "tests/support/game_window.h"
#include "tests/support/same_pixels.h"
#include "ui/main_window.h"
#include "ui/play_field.h"
#include "ui/steering_keys.h"
#include "ui/tile_pictures.h"

#include <QApplication>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace grelk {
namespace {

using testing::SamePixels;

// Cell(x, y) crops grid cell (x, y) from the field's backing pixmap; for example, Cell(10, 12)
// copies pixels 200..219 across and 240..259 down. A smaller width or height crops only part of
// the cell.
struct Window : ::testing::Test, testing::GameWindow {
    QImage Cell(int x, int y, int width = 20, int height = 20) {
        return Field()->Backing().toImage().copy(x * 20, y * 20, width, height);
    }
    // Loads the reference picture for a tile code, so that painted cells can be compared with it
    // pixel for pixel.
    static QImage Tile(int code) { return QImage(TilePicturePath(code)); }
};

TEST_F(Window, OpensAtItsFixedSizeWithTheTitlePictureAndNoGame) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Grelk!"));
    EXPECT_EQ(window.centralWidget()->size(), QSize(603, 475));
    // The window and its central widget have the same size, so nothing but the central widget
    // takes up room.
    EXPECT_EQ(window.size(), QSize(603, 475));
    EXPECT_EQ(Field()->geometry(), QRect(8, 64, 405, 405));
    for (const char* name : {"txtScore", "txtLevel", "txtLives"})
        EXPECT_TRUE(Find<QLineEdit>(name)->isReadOnly()) << name;
    EXPECT_FALSE(Find<QToolButton>("Pause")->isEnabled());
    EXPECT_FALSE(Find<QWidget>("picInfo")->isVisible());
    // Only the top-left 400x400 of the backing pixmap is compared with the title picture.
    EXPECT_TRUE(SamePixels(Field()->Backing().toImage().copy(0, 0, 400, 400),
                           QImage(QStringLiteral(":/title.png"))));
    EXPECT_FALSE(assembly.Timer().Enabled());
    EXPECT_EQ(assembly.Timer().Interval(), 300);
    // The window must be centred on the screen's available area, with a rounding slack of 4 pixels
    // summed over both axes.
    EXPECT_LE((window.geometry().center() - window.screen()->availableGeometry().center())
                  .manhattanLength(),
              4);
}

TEST_F(Window, NewGamePaintsLevelOneWithTheWormWaitingAtItsStart) {
    // Queues cell (2, 2) as the next random cell, which is where the first zimble appears.
    random.PushCell(2, 2);
    QTest::mouseClick(Find<QToolButton>("New Game"), Qt::LeftButton);
    // The worm starts upright in column 10: head at row 12, body at rows 13 to 15, tail at row 16.
    EXPECT_TRUE(SamePixels(Cell(10, 12), Tile(TileHeadUp)));
    for (int y = 13; y <= 15; ++y)
        EXPECT_TRUE(SamePixels(Cell(10, y), Tile(TileBodyVertical)));
    EXPECT_TRUE(SamePixels(Cell(10, 16), Tile(TileTailUp)));
    EXPECT_TRUE(SamePixels(Cell(0, 0), Tile(TileGreyHazard)));
    // Only the top 19 rows are compared, because painting a zimble leaves the cell's bottom row as
    // it was.
    EXPECT_TRUE(SamePixels(Cell(2, 2, 20, 19), Tile(TileZimble)));
    EXPECT_EQ(Find<QLineEdit>("txtLevel")->text(), QStringLiteral("1"));
    EXPECT_EQ(Find<QLineEdit>("txtScore")->text(), QStringLiteral("0"));
    EXPECT_EQ(Find<QLabel>("lblBigLevel")->text(), QStringLiteral("Level 1"));
    // There are five life pictures, named picLives(0) to picLives(4).
    for (int index = 0; index < 5; ++index)
        EXPECT_TRUE(
            Find<QLabel>(qPrintable(QStringLiteral("picLives(%1)").arg(index)))->isVisible());
    EXPECT_TRUE(assembly.Timer().Enabled());
}

TEST_F(Window, SmallPicturesOfALevelSitOnBlack) {
    // Row 6, column 5 lies in the title's glow, which must not show beside the wall piece.
    std::vector<std::string> rows(20, std::string(20, '.'));
    // The rows are indexed by y, so this puts tile 7 in column 5 of row 6, which is Cell(5, 6).
    rows[6][5] = '7';
    rows[15][15] = 'S';
    folder.Write("01.lev", testing::LevelText(rows));
    QTest::mouseClick(Find<QToolButton>("New Game"), Qt::LeftButton);
    const QImage cell = Cell(5, 6);
    // A small picture fills only the top-left 10x10 quarter of its cell; the right half and the
    // bottom half must show the blank tile.
    EXPECT_TRUE(SamePixels(cell.copy(0, 0, 10, 10), Tile(7)));
    EXPECT_TRUE(SamePixels(cell.copy(10, 0, 10, 20), Tile(TileBlank).copy(10, 0, 10, 20)));
    EXPECT_TRUE(SamePixels(cell.copy(0, 10, 20, 10), Tile(TileBlank).copy(0, 10, 20, 10)));
}

TEST_F(Window, SmallPicturesChangeOnlyTheirOwnPixels) {
    window.PaintTile(TileGreyHazard, 4, 4);
    // Painting over a hazard already in the cell: only the top-left quarter may change.
    window.PaintTile(7, 4, 4);
    const QImage cell = Cell(4, 4);
    EXPECT_TRUE(SamePixels(cell.copy(0, 0, 10, 10), Tile(7)));
    EXPECT_TRUE(SamePixels(cell.copy(10, 0, 10, 20), Tile(TileGreyHazard).copy(10, 0, 10, 20)));
    EXPECT_TRUE(SamePixels(cell.copy(0, 10, 20, 10), Tile(TileGreyHazard).copy(0, 10, 20, 10)));
    window.PaintTile(TileZimble, 4, 4);
    // The zimble leaves row 19 of the cell showing the hazard underneath.
    EXPECT_TRUE(SamePixels(Cell(4, 4).copy(0, 19, 20, 1), Tile(TileGreyHazard).copy(0, 19, 20, 1)));
}

TEST_F(Window, SpaceStartsTheLevelAndEachTickMovesTheWormUpOneCell) {
    QTest::mouseClick(Find<QToolButton>("New Game"), Qt::LeftButton);
    QWidget* panel = Find<QWidget>("picInfo");
    // Waiting ticks bring up the level panel.
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel->isVisible(); }, 10000));
    QTest::keyClick(Field(), Qt::Key_Space);
    EXPECT_TRUE(Find<QToolButton>("Pause")->isEnabled());
    Game& game = window.TheGame();
    // Each tick moves the head up one row, from 12 to 11 and then to 10; the panel is already gone
    // after the first step.
    EXPECT_TRUE(QTest::qWaitFor([&] { return game.Worm().HeadY == 11; }, 10000));
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(assembly.Timer().Interval(), 300);
    EXPECT_TRUE(QTest::qWaitFor([&] { return game.Worm().HeadY == 10; }, 10000));
    EXPECT_EQ(game.Worm().HeadX, 10);
    EXPECT_TRUE(SamePixels(Cell(10, 10), Tile(TileHeadUp)));
}

// The timer is switched off after the first step, so the test calls Tick itself and controls
// exactly when the worm moves.
TEST_F(Window, AHeldCursorKeyIsOnePressSoATapStillTurnsAtTheNextStep) {
    QTest::mouseClick(Find<QToolButton>("New Game"), Qt::LeftButton);
    QTest::keyClick(Field(), Qt::Key_Space);
    Game& game = window.TheGame();
    ASSERT_TRUE(QTest::qWaitFor([&] { return game.Worm().HeadY == 11; }, 10000));
    assembly.Timer().SetEnabled(false);
    const auto send = [&](QEvent::Type type, Qt::Key key, bool autoRepeat) {
        // The autoRepeat flag is what marks a repeat of a held key, as opposed to a new press.
        QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
        QApplication::sendEvent(Field(), &event);
    };
    // Up is held: its first press is taken (the latch), then its repeats arrive.
    send(QEvent::KeyPress, Qt::Key_Up, false);
    // This tick uses up the latched Up press, so the later Left press is the only pending turn.
    game.Tick();
    // Clears the recorded sounds, so that the following check sees only what the auto-repeats
    // caused.
    sounds.ForgetCalls();
    for (int repeat = 0; repeat < 3; ++repeat)
        send(QEvent::KeyPress, Qt::Key_Up, true);
    EXPECT_TRUE(sounds.Played().empty()) << "a repeat is not a new press";
    send(QEvent::KeyPress, Qt::Key_Left, false);
    const int headX = game.Worm().HeadX;
    game.Tick();
    // Left takes effect on the next tick: the column drops by one, for example from 10 to 9.
    EXPECT_EQ(game.Worm().HeadX, headX - 1) << "the tap on Left turned the worm";
}

TEST_F(Window, ThePauseButtonStopsAndRestartsTheTimer) {
    QTest::mouseClick(Find<QToolButton>("New Game"), Qt::LeftButton);
    QTest::keyClick(Field(), Qt::Key_Space);
    Game& game = window.TheGame();
    EXPECT_TRUE(QTest::qWaitFor([&] { return game.Worm().HeadY == 11; }, 10000));
    QToolButton* pause = Find<QToolButton>("Pause");
    QTest::mouseClick(pause, Qt::LeftButton);
    EXPECT_TRUE(pause->isChecked());
    EXPECT_FALSE(assembly.Timer().Enabled());
    QTest::mouseClick(pause, Qt::LeftButton);
    EXPECT_FALSE(pause->isChecked());
    EXPECT_TRUE(assembly.Timer().Enabled());
}

TEST_F(Window, TheBoxesHandTheKeyboardToThePlayField) {
    for (const char* name : {"txtScore", "txtLevel", "txtLives"}) {
        // The window is activated on each pass, so that every setFocus call happens in an active
        // window.
        window.activateWindow();
        Find<QLineEdit>(name)->setFocus(Qt::MouseFocusReason);
        EXPECT_TRUE(Field()->hasFocus()) << name;
    }
}

TEST_F(Window, TabInThePlayFieldComesBackWithoutSelectingTheLevel) {
    QTest::mouseClick(Find<QToolButton>("New Game"), Qt::LeftButton);
    window.activateWindow();
    Field()->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(Field(), Qt::Key_Tab);
    EXPECT_TRUE(Field()->hasFocus());
    // Tab must not move focus into the level box or select its text.
    EXPECT_FALSE(Find<QLineEdit>("txtLevel")->hasSelectedText());
}

// Stands in for the browser: records the addresses it is asked to open.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    // The addresses received, in the order they were opened.
    QList<QUrl> Opened;
public Q_SLOTS:
    // A slot invoked by name through QDesktopServices for each URL that uses the registered
    // scheme.
    void Open(const QUrl& url) { Opened.append(url); }
};

TEST_F(Window, TheLogoAndTheAddressOpenThePublishersPageWithoutPausing) {
    UrlRecorder browser;
    // Sends https links to the recorder instead of a real browser.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "Open");
    QTest::mouseClick(Find<QToolButton>("New Game"), Qt::LeftButton);
    QTest::keyClick(Field(), Qt::Key_Space);
    QTest::mouseClick(Find<QLabel>("imgDorvane"), Qt::LeftButton);
    QTest::mouseClick(Find<QLabel>("Label2"), Qt::LeftButton);
    // The handler is removed before the ASSERT, so a failing size check cannot leave the recorder
    // registered after it is destroyed.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    ASSERT_EQ(browser.Opened.size(), 2);
    EXPECT_EQ(browser.Opened[0], QUrl(QStringLiteral("https://grelk.example/top10")));
    // The second address is exactly the text the label shows.
    EXPECT_EQ(Find<QLabel>("Label2")->text(), browser.Opened[1].toString());
    // The timer is still enabled, so opening the links did not pause the game.
    EXPECT_TRUE(assembly.Timer().Enabled());
}

TEST(KeyCommandFor, CursorKeysAndSpaceAreCommandsAndPunctuationIsNot) {
    // Qt's codes for punctuation overlap the classic cursor key codes (37 is '%').
    const struct {
        int qtKey;
        KeyCommand command;
    } cases[] = {{Qt::Key_Space, KeyCommand::Space},
                 {Qt::Key_Left, KeyCommand::Left},
                 {Qt::Key_Up, KeyCommand::Up},
                 {Qt::Key_Right, KeyCommand::Right},
                 {Qt::Key_Down, KeyCommand::Down},
                 {Qt::Key_A, KeyCommand::Other},
                 {Qt::Key_5, KeyCommand::Other},
                 {Qt::Key_Percent, KeyCommand::Other},
                 {Qt::Key_Ampersand, KeyCommand::Other},
                 {Qt::Key_ParenLeft, KeyCommand::Other},
                 {Qt::Key_Apostrophe, KeyCommand::Other},
                 {Qt::Key_F1, KeyCommand::Other}};
    // The Qt key code is printed for any case that fails.
    for (const auto& c : cases)
        EXPECT_EQ(KeyCommandFor(c.qtKey), c.command) << c.qtKey;
}

} // namespace
} // namespace grelk

#include "main_window_test.moc"
