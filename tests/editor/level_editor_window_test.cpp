/*
 * Drives the level editor window end to end, sending synthetic mouse and key events to its canvas,
 * tool buttons and actions, then checking the document, the fault list and the files on disk.
 * Author takes the place of every dialog the editor would show: Questions() hands the window
 * callbacks that return answers set beforehand and count or record each question. The fixture
 * points XDG_DATA_HOME at a fresh temporary folder before each test, so the player's level folder
 * and any recovery copies land there and are deleted with it. Tests that click by pixel show the
 * window and wait for it to be exposed first, so the canvas has its real geometry.
 */
#include "app/game_assembly.h"
#include "preferences/live_preferences.h"
#include "tests/support/fakes.h"
#include "ui/editor/level_editor_window.h"

#include "levels/level_check.h"
#include "playfield/tiles.h"
#include "ui/editor/level_canvas.h"
#include "ui/editor/play_test.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

using grelk::LevelCanvas;
using grelk::LevelEditorWindow;

// Reads the file as raw bytes, so comparisons with the document's text are byte for byte, line
// endings included.
std::string Bytes(const QString& path) {
    std::ifstream in(path.toStdString(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The folder comes from GRELK_FIXTURES, read on each call, so the variable must be set for the
// path to reach the fixture files.
QString Fixture(const char* name) {
    return QString::fromLocal8Bit(std::getenv("GRELK_FIXTURES")) + QStringLiteral("/levels/") +
           QString::fromLatin1(name);
}

// The author's answers, given in advance; what the editor asked is recorded.
struct Author {
    QString SavePath;
    QString OpenPath;
    // Cancel by default, so if the unsaved-changes question is asked where a test does not expect
    // it, the level in hand stays open.
    QMessageBox::StandardButton Unsaved = QMessageBox::Cancel;
    int UnsavedAsked = 0;
    QStringList Told;
    // Holds the path the editor proposed in the most recent save question, for checking which free
    // name it picked.
    QString SuggestedSave;
    bool Recover = true;
    int RecoverAsked = 0;

    // Every callback captures this, so the Author must outlive any window given these questions;
    // each test declares its author before its windows, so the windows are destroyed first.
    grelk::EditorQuestions Questions() {
        grelk::EditorQuestions questions;
        questions.OpenPath = [this](QWidget*, const QString&) { return OpenPath; };
        questions.SavePath = [this](QWidget*, const QString& suggested) {
            SuggestedSave = suggested;
            return SavePath;
        };
        questions.Unsaved = [this](QWidget*, const QString&) {
            ++UnsavedAsked;
            return Unsaved;
        };
        // Every message the editor tells is collected, so a test can check that nothing, or
        // exactly one thing, was reported.
        questions.Tell = [this](QWidget*, const QString& text) { Told << text; };
        questions.Recover = [this](QWidget*) {
            ++RecoverAsked;
            return Recover;
        };
        return questions;
    }
};

// The event lands at the centre of the cell's rectangle in canvas coordinates; button is the one
// that changed and held is what is down after the event. sendEvent delivers it at once, so the
// document has changed when this returns.
void Mouse(LevelCanvas* canvas, QEvent::Type type, QPoint cell, Qt::MouseButton button,
           Qt::MouseButtons held) {
    const QPointF at = QRectF(LevelCanvas::CellRect(cell.x(), cell.y())).center();
    QMouseEvent event(type, at, canvas->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(canvas, &event);
}

// A quick drag: the mouse reports only its midpoint and its end on the way.
void Drag(LevelCanvas* canvas, QPoint from, QPoint to, Qt::MouseButton button) {
    Mouse(canvas, QEvent::MouseButtonPress, from, button, button);
    // QPoint division rounds, so a drag from column 0 to 19 reports column 10 on the way; tests
    // that draw whole sides this way rely on the canvas filling in the cells between reported
    // points.
    Mouse(canvas, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, button);
    Mouse(canvas, QEvent::MouseMove, to, Qt::NoButton, button);
    Mouse(canvas, QEvent::MouseButtonRelease, to, button, Qt::NoButton);
}

// A click is a drag onto the same cell, so it also goes press, two moves, release.
void Click(LevelCanvas* canvas, QPoint cell, Qt::MouseButton button = Qt::LeftButton) {
    Drag(canvas, cell, cell, button);
}

// Tools are found by object name and are checkable buttons; the click must leave the chosen one
// checked.
void ChooseTool(LevelEditorWindow& window, const char* name) {
    auto* button = window.findChild<QAbstractButton*>(QString::fromLatin1(name));
    ASSERT_NE(button, nullptr) << name;
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(button->isChecked()) << name;
}

// Returns the fault lines exactly as the list shows them; the list must exist under the name
// faultList.
QStringList Faults(const LevelEditorWindow& window) {
    QStringList lines;
    const auto* list = window.findChild<QListWidget*>(QStringLiteral("faultList"));
    for (int i = 0; i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}

// Keys go to the window itself, so shortcuts reach it through its actions.
void Press(LevelEditorWindow& window, const QKeySequence& keys) {
    QTest::keySequence(&window, keys);
}

class LevelEditorWindowTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        // Set before any window exists, so the player's level folder and recovery copies resolve
        // under this test's own temporary folder.
        qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    }
    QTemporaryDir home;
};

// A signal ended the game with unsaved edits, which were lost. They are kept beside the
// player's data, never over the level, and offered when that level is next opened.
TEST_F(LevelEditorWindowTest, EditsUnsavedAtASignalAreOfferedWhenTheLevelIsNextOpened) {
    const QString file = home.filePath(QStringLiteral("mine.lev"));
    {
        grelk::LevelDocument level;
        // A document writes the file, and its bytes are kept to prove that the recovery copy is
        // never written over the level.
        ASSERT_TRUE(level.SaveAs(file));
    }
    const std::string saved = Bytes(file);
    // Run twice: once taking the kept edits, once turning them down.
    for (const bool taken : {true, false}) {
        SCOPED_TRACE(taken);
        std::string edited;
        {
            Author author;
            LevelEditorWindow window(nullptr, author.Questions());
            ASSERT_TRUE(window.OpenFile(file));
            Click(window.Canvas(), {3, 3});
            ASSERT_TRUE(window.Document().IsModified());
            edited = window.Document().Text();
            // Keeps the unsaved text aside as on a signal; the window then goes out of scope with
            // its edits unsaved.
            window.KeepRecoveryCopy();
        }
        EXPECT_EQ(Bytes(file), saved);
        Author author;
        author.Recover = taken;
        LevelEditorWindow window(nullptr, author.Questions());
        ASSERT_TRUE(window.OpenFile(file));
        EXPECT_EQ(author.RecoverAsked, 1);
        // Taken, the document holds the edited text and counts as modified because it differs from
        // the file; refused, it is the file as saved.
        EXPECT_EQ(window.Document().Text(), taken ? edited : saved);
        EXPECT_EQ(window.Document().IsModified(), taken);
        // Offered once: the copy is gone, taken or not.
        LevelEditorWindow again(nullptr, author.Questions());
        ASSERT_TRUE(again.OpenFile(file));
        EXPECT_EQ(author.RecoverAsked, 1);
    }
}

// Four right-button drags take the border away; four wall-brush drags put a closed wall round
// the field; one click places the start. Saved, the checker finds nothing, and it reopens alike.
TEST_F(LevelEditorWindowTest, ALevelDrawnWithTheMouseSavesWithoutFaultsAndReopens) {
    Author author;
    author.SavePath = home.filePath(QStringLiteral("drawn.lev"));
    LevelEditorWindow window(nullptr, author.Questions());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    LevelCanvas* canvas = window.Canvas();
    // Corners in order round the field, so drag i runs from corner i to the next, and (i + 1) % 4
    // closes the loop from the bottom left back to the top left.
    const QPoint corners[] = {{0, 0}, {19, 0}, {19, 19}, {0, 19}};

    for (int i = 0; i < 4; ++i)
        Drag(canvas, corners[i], corners[(i + 1) % 4], Qt::RightButton);
    // Erases the start a new level places at column 10, row 14.
    Click(canvas, {10, 14}, Qt::RightButton);
    EXPECT_TRUE(Faults(window).contains(
        QStringLiteral("no start marker; put -1 in the cell where the worm's head starts")));
    // Fault lines count rows and columns from 1: row 1, columns 1 to 20 is the whole top edge.
    EXPECT_TRUE(Faults(window).contains(
        QStringLiteral("row 1, columns 1 to 20: the border has a gap; every cell on the edge of "
                       "the field must be a hazard")));

    ChooseTool(window, "wallBrush");
    for (int i = 0; i < 4; ++i)
        Drag(canvas, corners[i], corners[(i + 1) % 4], Qt::LeftButton);
    // The tile-1 tool places the start marker, the -1 the fault line asks for.
    ChooseTool(window, "tile-1");
    Click(canvas, {9, 12});
    EXPECT_EQ(Faults(window), QStringList());
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("faultTitle"))->text(),
              QStringLiteral("No faults: the level passes every check."));

    // The wall joins round its corners, lit towards the middle along its sides.
    struct Piece {
        int X, Y;
        std::int32_t Code;
    };
    // Corners are 11, 12, 13 and 14 for top left, top right, bottom left and bottom right; sides
    // are lit towards the middle, so the top edge is 8, the bottom 7, the left 10 and the right 9.
    for (const Piece& p : {Piece{0, 0, 11},
                           {19, 0, 12},
                           {0, 19, 13},
                           {19, 19, 14},
                           {5, 0, 8},
                           {5, 19, 7},
                           {0, 5, 10},
                           {19, 5, 9}})
        EXPECT_EQ(window.Document().At(p.X, p.Y), p.Code) << p.X << "," << p.Y;

    EXPECT_TRUE(window.isWindowModified());
    // The level has no file yet, so Ctrl+S asks for a path and gets the author's SavePath.
    Press(window, QKeySequence(Qt::CTRL | Qt::Key_S));
    ASSERT_TRUE(QFile::exists(author.SavePath));
    EXPECT_FALSE(window.isWindowModified());
    EXPECT_TRUE(grelk::CheckLevelFile(author.SavePath.toStdString()).empty());
    // The title starts with the saved file's name and ends with the editor's own name.
    EXPECT_TRUE(window.windowTitle().startsWith(QStringLiteral("drawn.lev")));
    EXPECT_TRUE(window.windowTitle().endsWith(QStringLiteral("Grelk! Level Editor")));

    LevelEditorWindow again(nullptr, author.Questions());
    ASSERT_TRUE(again.OpenFile(author.SavePath));
    // The reopened document's text is the file's bytes exactly, and no message was told in either
    // window.
    EXPECT_EQ(again.Document().Text(), Bytes(author.SavePath));
    EXPECT_EQ(again.Document().Text(), window.Document().Text());
    EXPECT_FALSE(again.isWindowModified());
    EXPECT_EQ(author.Told, QStringList());
}

TEST_F(LevelEditorWindowTest, UndoAndRedoByTheirKeys) {
    Author author;
    LevelEditorWindow window(nullptr, author.Questions());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ChooseTool(window, "tile25");
    Click(window.Canvas(), {4, 4});
    ASSERT_EQ(window.Document().At(4, 4), 25);
    Press(window, QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(window.Document().At(4, 4), grelk::TileEmpty);
    // Undoing the only change returns the new level to its unchanged state, so the window is no
    // longer marked modified.
    EXPECT_FALSE(window.isWindowModified());
    for (const QKeySequence& redo :
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}) {
        Press(window, redo);
        EXPECT_EQ(window.Document().At(4, 4), 25) << redo.toString().toStdString();
        // Undone again after each redo key, so the next key has a change to redo.
        Press(window, QKeySequence(Qt::CTRL | Qt::Key_Z));
    }
}

TEST_F(LevelEditorWindowTest, EveryCommandHasItsKeys) {
    Author author;
    LevelEditorWindow window(nullptr, author.Questions());
    // Each action's object name with the keys it must carry; an action may also have keys beyond
    // those listed.
    const struct {
        const char* Action;
        QList<QKeySequence> Keys;
    } commands[] = {
        {"actNew", {QKeySequence(Qt::CTRL | Qt::Key_N)}},
        {"actOpen", {QKeySequence(Qt::CTRL | Qt::Key_O)}},
        {"actSave", {QKeySequence(Qt::CTRL | Qt::Key_S)}},
        {"actSaveAs", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}},
        {"actUndo", {QKeySequence(Qt::CTRL | Qt::Key_Z)}},
        {"actRedo",
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}},
        {"actPlayTest", {QKeySequence(Qt::Key_F5)}},
    };
    for (const auto& command : commands) {
        const auto* action = window.findChild<QAction*>(QString::fromLatin1(command.Action));
        ASSERT_NE(action, nullptr) << command.Action;
        for (const QKeySequence& key : command.Keys)
            EXPECT_TRUE(action->shortcuts().contains(key))
                << command.Action << " " << key.toString().toStdString();
    }
}

// The play-test's line wraps in a longer language, or with a message; wherever it wraps it has
// the room it needs and never lies over the field.
TEST_F(LevelEditorWindowTest, ThePlayTestsLineNeverCoversTheField) {
    Author author;
    LevelEditorWindow window(nullptr, author.Questions());
    // The play-test's game is made as the game makes it.
    grelk::testing::RecordingSounds sounds;
    grelk::LivePreferences preferences;
    // The play-test gets games built as the game builds them, with recorded sounds instead of real
    // output.
    window.SetPlayTestGames(grelk::PracticeGames(sounds, preferences));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    Press(window, QKeySequence(Qt::Key_F5));
    ASSERT_TRUE(window.PlayTesting());
    auto* line = window.findChild<QLabel*>(QStringLiteral("playTestStatus"));
    auto* field = window.findChild<QWidget*>(QStringLiteral("playTestField"));
    ASSERT_NE(line, nullptr);
    ASSERT_NE(field, nullptr);
    const QString word = QStringLiteral("Spielfeldbegrenzungswand ");
    // No message, then 8 and 16 copies of a long word, each forcing the status line to wrap onto
    // more lines.
    for (const int words : {0, 8, 16}) {
        SCOPED_TRACE(words);
        if (words > 0) window.PlayTestView()->ShowMessage(word.repeated(words));
        QApplication::processEvents();
        // Both widgets are mapped into window coordinates so their areas can be compared directly.
        const QRect lineArea(line->mapTo(&window, QPoint()), line->size());
        const QRect fieldArea(field->mapTo(&window, QPoint()), field->size());
        EXPECT_FALSE(lineArea.intersects(fieldArea));
        EXPECT_TRUE(line->isVisible());
        // At least the height its text needs at this width, so no wrapped line is clipped.
        EXPECT_GE(line->height(), line->heightForWidth(line->width()));
        EXPECT_TRUE(line->text().startsWith(QStringLiteral("Play-test: level 1")));
    }
    // Editing again: the faults come back in its place.
    Press(window, QKeySequence(Qt::Key_F5));
    EXPECT_FALSE(line->isVisible());
    EXPECT_TRUE(window.findChild<QListWidget*>(QStringLiteral("faultList"))->isVisible());
}

TEST_F(LevelEditorWindowTest, AFileWithFaultsOpensAndAPickedFaultSelectsItsCells) {
    Author author;
    LevelEditorWindow window(nullptr, author.Questions());
    ASSERT_TRUE(window.OpenFile(Fixture("border_gap.lev")));
    ASSERT_EQ(Faults(window),
              QStringList(QStringLiteral("row 1, columns 3 to 7: the border has a gap; every cell "
                                         "on the edge of the field must be a hazard")));
    auto* list = window.findChild<QListWidget*>(QStringLiteral("faultList"));
    list->show();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The click goes to the list's viewport at the item's centre, as a real mouse click would.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(0)).center());
    // Selection holds cell indices y * 20 + x: row 1, columns 3 to 7 are cells 2 to 6.
    EXPECT_EQ(window.Canvas()->Selection(), (std::vector<int>{2, 3, 4, 5, 6}));

    // Mending it empties the list and the selection.
    ChooseTool(window, "tile34");
    // A left drag with tile 34 over the gap fills columns 2 to 6 of the top row, closing the
    // border.
    Drag(window.Canvas(), {2, 0}, {6, 0}, Qt::LeftButton);
    EXPECT_EQ(Faults(window), QStringList());
    EXPECT_TRUE(window.Canvas()->Selection().empty());

    // A file that cannot be read is told, and the level in hand stays.
    author.Unsaved = QMessageBox::Discard;
    EXPECT_FALSE(window.OpenFile(Fixture("missing.lev")));
    ASSERT_EQ(author.Told.size(), 1);
    EXPECT_TRUE(author.Told[0].contains(QStringLiteral("there is no such file")));
    // The open failed, so the mended cell is still the 34 painted over the gap.
    EXPECT_EQ(window.Document().At(2, 0), 34);
}

TEST_F(LevelEditorWindowTest, ClosingWithUnsavedChangesAsksSaveDiscardOrCancel) {
    const struct {
        QMessageBox::StandardButton Answer;
        bool Closes;
        bool Saved;
    } cases[] = {
        {QMessageBox::Cancel, false, false},
        {QMessageBox::Discard, true, false},
        {QMessageBox::Save, true, true},
    };
    for (const auto& c : cases) {
        Author author;
        author.Unsaved = c.Answer;
        // Each answer gets its own save path, named after the button's number, so one case's saved
        // file cannot satisfy another's check.
        author.SavePath = home.filePath(QStringLiteral("closing-%1.lev").arg(int(c.Answer)));
        LevelEditorWindow window(nullptr, author.Questions());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // A fresh level has nothing unsaved, so closing asks nothing; it is shown again because
        // closing hid it.
        EXPECT_TRUE(window.close()) << "nothing to ask about yet";
        window.show();
        Click(window.Canvas(), {3, 3});
        // Only Cancel keeps the window open; over both closes the question is asked once, on the
        // changed level.
        EXPECT_EQ(window.close(), c.Closes) << c.Answer;
        EXPECT_EQ(author.UnsavedAsked, 1);
        EXPECT_EQ(QFile::exists(author.SavePath), c.Saved);
        EXPECT_EQ(window.isVisible(), !c.Closes);
    }
}

TEST_F(LevelEditorWindowTest, NewLevelsAreSavedInThePlayersOwnLevelFolder) {
    const QString folder = home.filePath(QStringLiteral("grelk/levels"));
    // Asking for the folder creates it under XDG_DATA_HOME, as the isDir check that follows shows.
    EXPECT_EQ(LevelEditorWindow::PlayerLevelFolder(), folder);
    EXPECT_TRUE(QFileInfo(folder).isDir());
    Author author;
    LevelEditorWindow window(nullptr, author.Questions());
    // With 01.lev taken, the suggested name for a new level is 02.lev.
    QFile taken(folder + QStringLiteral("/01.lev"));
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.close();
    author.SavePath = folder + QStringLiteral("/mine"); // no suffix given
    // A level with no path asks where to save; the answer lacks a suffix, and the file appears
    // with .lev added.
    EXPECT_TRUE(window.Save());
    EXPECT_EQ(author.SuggestedSave, folder + QStringLiteral("/02.lev"));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/mine.lev")));
    // Ctrl+N on a changed level asks first; kept, the level stays.
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    Click(window.Canvas(), {5, 5});
    author.Unsaved = QMessageBox::Cancel;
    // Answered Cancel, Ctrl+N leaves the painted level in place.
    Press(window, QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(author.UnsavedAsked, 1);
    EXPECT_NE(window.Document().At(5, 5), grelk::TileEmpty);
}

// Each tile is the game's own drawing for the screen's scale, pixel for pixel: on a 2× screen
// the 2× drawing, not the 1× one enlarged.
TEST_F(LevelEditorWindowTest, TilesAreDrawnPixelForPixelForTheScreensScale) {
    Author author;
    LevelEditorWindow window(nullptr, author.Questions());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The canvas's device pixel ratio picks which scale of tile picture to compare against.
    const qreal ratio = window.Canvas()->devicePixelRatioF();
    const QImage drawn =
        window.Canvas()->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int code : {grelk::LevelDocument::NewBorder, grelk::TileBlank}) {
        const QPoint cell = code == grelk::TileBlank ? QPoint(5, 5) : QPoint(0, 0);
        const QImage picture = grelk::TilePictures()
                                   .Picture(code, ratio)
                                   .toImage()
                                   .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // The picture must be exactly one cell in device pixels: CellPixels times the ratio,
        // rounded.
        ASSERT_EQ(picture.width(), qRound(grelk::CellPixels * ratio));
        // The cell's logical corner scaled by the ratio gives its place in the grabbed image.
        const QPoint origin = LevelCanvas::CellRect(cell.x(), cell.y()).topLeft() * ratio;
        int differing = 0;
        // The outermost device pixels of a cell may carry the faint lines between cells.
        for (int y = 1; y + 1 < picture.height(); ++y)
            for (int x = 1; x + 1 < picture.width(); ++x)
                differing += drawn.pixel(origin + QPoint(x, y)) != picture.pixel(x, y);
        EXPECT_EQ(differing, 0) << "tile " << code << " at ratio " << ratio;
    }
}

// The worm's body below the start shows, faintly: lighter than the black of an empty cell,
// darker than the head drawn at the start.
TEST_F(LevelEditorWindowTest, TheWormBelowTheStartShowsFaintly) {
    Author author;
    LevelEditorWindow window(nullptr, author.Questions());
    const QImage drawn = window.Canvas()->grab().toImage();
    // A cell's brightness is the greyest-lightest pixel in it, sampled at device pixels by scaling
    // each logical coordinate by the image's ratio.
    const auto brightness = [&](int x, int y) {
        const qreal ratio = drawn.devicePixelRatio();
        const QRect cell = LevelCanvas::CellRect(x, y);
        int most = 0;
        for (int v = cell.top(); v <= cell.bottom(); ++v)
            for (int u = cell.left(); u <= cell.right(); ++u)
                most = std::max(most, qGray(drawn.pixel(int(u * ratio), int(v * ratio))));
        return most;
    };
    // The head is drawn at the start (10, 14), the body two rows below it at (10, 16), and (5, 16)
    // is empty; the body must sit more than 20 grey levels from each.
    const int head = brightness(10, 14), body = brightness(10, 16), empty = brightness(5, 16);
    EXPECT_GT(body, empty + 20);
    EXPECT_LT(body, head - 20);
}

} // namespace
