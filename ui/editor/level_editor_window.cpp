/*
 * Builds the level editor around one LevelDocument: a palette of tool buttons, the LevelCanvas
 * that draws and edits the document, and a list of the document's faults. Every change (the
 * canvas's Changed signal, new, open, save, undo, redo, recovery) ends in Refresh, which rereads
 * the document for the title, status line, undo and redo state and fault list, so the widgets
 * never keep a state of their own that could drift from it. Every question to the author goes
 * through the EditorQuestions functions in `ask`. New, Open and closing first pass MayLeave. A
 * play-test swaps the canvas and fault list for a PlayTest view made the first time one starts,
 * and EndPlayTest swaps them back.
 */
#include "ui/editor/level_editor_window.h"

#include "common/qt_text.h"
#include "editor/level_recovery.h"
#include "flow/speed_table.h"
#include "playfield/tiles.h"
#include "ui/editor/level_canvas.h"
#include "ui/editor/play_test.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QSizeGrip>
#include <QStandardPaths>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <string>

namespace grelk {

namespace {

// Translated at each call, so the window title and every message box follow whatever translator is
// installed at that moment.
QString Title() {
    return QCoreApplication::translate("LevelEditor", "Grelk! Level Editor");
}

// `Name` is the untranslated source text; QT_TRANSLATE_NOOP only marks it for extraction, and it
// is translated later with QCoreApplication::translate under the same "LevelEditor" context.
struct PaletteEntry {
    std::int32_t Code;
    const char* Name;
};

// Every tile a level may hold.
constexpr PaletteEntry Palette[] = {
    {TileEmpty, QT_TRANSLATE_NOOP("LevelEditor", "Empty")},
    {StartMarker, QT_TRANSLATE_NOOP("LevelEditor", "Start (the worm's head; one a level)")},
    {7, QT_TRANSLATE_NOOP("LevelEditor", "Wall edge, lit along the top")},
    {8, QT_TRANSLATE_NOOP("LevelEditor", "Wall edge, lit along the bottom")},
    {9, QT_TRANSLATE_NOOP("LevelEditor", "Wall edge, lit along the left")},
    {10, QT_TRANSLATE_NOOP("LevelEditor", "Wall edge, lit along the right")},
    {11, QT_TRANSLATE_NOOP("LevelEditor", "Wall corner, lit along the top and left")},
    {12, QT_TRANSLATE_NOOP("LevelEditor", "Wall corner, lit along the top and right")},
    {13, QT_TRANSLATE_NOOP("LevelEditor", "Wall corner, lit along the left and bottom")},
    {14, QT_TRANSLATE_NOOP("LevelEditor", "Wall corner, lit along the right and bottom")},
    {24, QT_TRANSLATE_NOOP("LevelEditor", "Mine")},
    {25, QT_TRANSLATE_NOOP("LevelEditor", "Red hazard")},
    {28, QT_TRANSLATE_NOOP("LevelEditor", "Orange hazard")},
    {30, QT_TRANSLATE_NOOP("LevelEditor", "Yellow hazard")},
    {31, QT_TRANSLATE_NOOP("LevelEditor", "Green hazard")},
    {32, QT_TRANSLATE_NOOP("LevelEditor", "Blue hazard")},
    {33, QT_TRANSLATE_NOOP("LevelEditor", "Magenta hazard")},
    {34, QT_TRANSLATE_NOOP("LevelEditor", "Grey hazard")},
    {TileZimble, QT_TRANSLATE_NOOP("LevelEditor", "Zimble")},
    {TileHeart, QT_TRANSLATE_NOOP("LevelEditor", "Heart")},
    {TileWarp, QT_TRANSLATE_NOOP("LevelEditor", "Warp")},
};

// The tiles offered as wall posts; the order here is the order of the combo box, and each entry's
// code becomes the item's data that SetPost receives.
constexpr PaletteEntry Posts[] = {
    {30, QT_TRANSLATE_NOOP("LevelEditor", "Yellow")},
    {25, QT_TRANSLATE_NOOP("LevelEditor", "Red")},
    {28, QT_TRANSLATE_NOOP("LevelEditor", "Orange")},
    {31, QT_TRANSLATE_NOOP("LevelEditor", "Green")},
    {32, QT_TRANSLATE_NOOP("LevelEditor", "Blue")},
    {33, QT_TRANSLATE_NOOP("LevelEditor", "Magenta")},
    {34, QT_TRANSLATE_NOOP("LevelEditor", "Grey")},
    {24, QT_TRANSLATE_NOOP("LevelEditor", "Mine")},
};

// The button group uses each tile's code as its button id, so the wall brush needs an id that no
// Palette code takes, for idClicked to tell the brush from a tile.
constexpr int WallBrushId = 1000;

// A tile as the field shows it, on a black cell, drawn for the screen's scale.
QIcon TileIcon(const TilePictures& pictures, std::int32_t code, qreal ratio) {
    // Rounded up so a fractional screen scale draws the picture at the next whole scale and lets
    // Qt shrink it: a ratio of 1.25 gives scale 2, a pixmap of 2 × CellPixels physical pixels that
    // still counts as CellPixels logical pixels.
    const int scale = static_cast<int>(std::ceil(ratio));
    QPixmap cell(CellPixels * scale, CellPixels * scale);
    cell.setDevicePixelRatio(scale);
    cell.fill(Qt::black);
    QPainter painter(&cell);
    // The start marker and the empty cell are shown with the pictures the field uses for them, the
    // head facing up and the blank tile.
    const std::int32_t shown = code == StartMarker ? TileHeadUp
                               : code == TileEmpty ? TileBlank
                                                   : code;
    painter.drawPixmap(0, 0, pictures.Picture(shown, scale));
    // The outline tells the start marker apart from the plain head picture it borrows; the
    // rectangle is one pixel short because a one-pixel pen draws a rectangle one pixel wider and
    // taller than its size.
    if (code == StartMarker) {
        painter.setPen(QColor(90, 220, 255));
        painter.drawRect(0, 0, CellPixels - 1, CellPixels - 1);
    }
    // The painter must be done with the pixmap before the pixmap becomes the icon.
    painter.end();
    return QIcon(cell);
}

// The wall brush: a corner and an edge run of wall pieces, with a post.
QIcon WallBrushIcon(const TilePictures& pictures, qreal ratio) {
    const int scale = static_cast<int>(std::ceil(ratio));
    QPixmap cell(CellPixels * scale, CellPixels * scale);
    cell.setDevicePixelRatio(scale);
    cell.fill(Qt::black);
    QPainter painter(&cell);
    // The corner, bottom-lit edge and right-lit edge pieces are laid at the top-left, top-right
    // and bottom-left offsets, each drawn over what came before it, and a yellow square fills the
    // lower right quarter as the post.
    const int half = CellPixels / 2;
    painter.drawPixmap(0, 0, pictures.Picture(11, scale));
    painter.drawPixmap(half, 0, pictures.Picture(8, scale));
    painter.drawPixmap(0, half, pictures.Picture(10, scale));
    painter.fillRect(half, half, half, half, QColor(230, 200, 40));
    painter.end();
    return QIcon(cell);
}

// The first free 01.lev, 02.lev, ... in `folder`.
QString FreeLevelName(const QString& folder) {
    // Counts up from 1 and stops at the first name with no file in the folder: with the first two
    // present it returns the third. Only existence is checked.
    for (int level = 1;; ++level) {
        QString name = QString::fromStdString(LevelFileName(level));
        if (!QFileInfo::exists(QDir(folder).filePath(name))) return name;
    }
}

} // namespace

// The real dialogs; each closure takes the editor as parent so the dialog sits over the editor
// window.
EditorQuestions EditorQuestions::Dialogs() {
    EditorQuestions questions;
    questions.OpenPath = [](QWidget* parent, const QString& folder) {
        return QFileDialog::getOpenFileName(
            parent, QCoreApplication::translate("LevelEditor", "Open Level"), folder,
            QCoreApplication::translate("LevelEditor", "Levels (*.lev);;All files (*)"));
    };
    questions.SavePath = [](QWidget* parent, const QString& suggested) {
        return QFileDialog::getSaveFileName(
            parent, QCoreApplication::translate("LevelEditor", "Save Level As"), suggested,
            QCoreApplication::translate("LevelEditor", "Levels (*.lev)"));
    };
    // Save is the default button, so Enter saves; MayLeave takes any answer other than Save or
    // Discard, including closing the box, as staying.
    questions.Unsaved = [](QWidget* parent, const QString& name) {
        return QMessageBox::question(
            parent, Title(),
            QCoreApplication::translate("LevelEditor", "Save the changes to %1?").arg(name),
            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    };
    questions.Tell = [](QWidget* parent, const QString& text) {
        QMessageBox::warning(parent, Title(), text);
    };
    // Only an explicit Yes counts, so closing the box declines the recovery.
    questions.Recover = [](QWidget* parent) {
        return QMessageBox::question(
                   parent, Title(),
                   QCoreApplication::translate(
                       "LevelEditor", "Recover the changes made before Grelk! was closed?"),
                   QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
    };
    return questions;
}

// The canvas must exist before MakePalette runs, because MakePalette sets the canvas's starting
// tool. The canvas holds references to the `document` and `pictures` members.
LevelEditorWindow::LevelEditorWindow(QWidget* parent, EditorQuestions questions)
    : QMainWindow(parent), ask(std::move(questions)) {
    setObjectName(QStringLiteral("levelEditor"));

    canvas = new LevelCanvas(document, pictures, this);
    connect(canvas, &LevelCanvas::Changed, this, &LevelEditorWindow::Refresh);

    faultTitle = new QLabel(this);
    faultTitle->setObjectName(QStringLiteral("faultTitle"));
    faultList = new QListWidget(this);
    faultList->setObjectName(QStringLiteral("faultList"));
    faultList->setAccessibleName(tr("Faults"));
    faultList->setWordWrap(true);
    faultList->setMinimumWidth(300);
    // The row is -1 when the list has no current item; the bounds check turns that, or any row
    // past the faults, into an empty selection.
    connect(faultList, &QListWidget::currentRowChanged, this, [this](int row) {
        const auto& faults = document.Faults();
        canvas->SetSelection(row >= 0 && row < static_cast<int>(faults.size())
                                 ? faults[static_cast<std::size_t>(row)].Cells
                                 : std::vector<int>{});
    });

    // The two columns are members because StartPlayTest later inserts the play-test view and its
    // status line into them.
    faultColumn = new QVBoxLayout;
    faultColumn->addWidget(faultTitle);
    faultColumn->addWidget(faultList, 1);

    fieldColumn = new QVBoxLayout;
    fieldColumn->addWidget(canvas);
    fieldColumn->addStretch(1);

    auto* central = new QWidget(this);
    auto* layout = new QHBoxLayout(central);
    paletteColumn = MakePalette();
    layout->addWidget(paletteColumn);
    layout->addLayout(fieldColumn);
    // Only the fault column stretches, so extra window width goes to the fault text while the
    // field keeps its size hint.
    layout->addLayout(faultColumn, 1);
    setCentralWidget(central);

    fileState = new QLabel(this);
    fileState->setObjectName(QStringLiteral("fileState"));
    statusBar()->addWidget(fileState, 1);
    // Named, so a screen reader reads more than "status bar" and "grip".
    statusBar()->setAccessibleName(tr("Level file"));
    // The grip is made inside the status bar, so it is found as a child, and the name is set only
    // when one exists.
    if (auto* grip = statusBar()->findChild<QSizeGrip*>()) grip->setAccessibleName(tr("Resize"));
    menuBar()->setAccessibleName(tr("Menu"));

    // `slot` is generic so the same helper connects this window's own slots and QWidget::close
    // alike, with this window as the receiver.
    const auto action = [this](QMenu* menu, const QString& text, const QString& name,
                               const QList<QKeySequence>& keys, auto slot) {
        QAction* act = menu->addAction(text);
        act->setObjectName(name);
        act->setShortcuts(keys);
        // The editor's own keys, whichever window of the game is beside it.
        act->setShortcutContext(Qt::WindowShortcut);
        connect(act, &QAction::triggered, this, slot);
        return act;
    };
    QMenu* file = menuBar()->addMenu(tr("&File"));
    action(file, tr("&New"), QStringLiteral("actNew"), {QKeySequence::New},
           &LevelEditorWindow::NewLevel);
    action(file, tr("&Open…"), QStringLiteral("actOpen"), {QKeySequence::Open},
           &LevelEditorWindow::Open);
    action(file, tr("&Save"), QStringLiteral("actSave"), {QKeySequence::Save},
           &LevelEditorWindow::Save);
    action(file, tr("Save &As…"), QStringLiteral("actSaveAs"),
           {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}, &LevelEditorWindow::SaveAs);
    file->addSeparator();
    // Closing goes through closeEvent, so unsaved changes are asked about there.
    action(file, tr("&Close"), QStringLiteral("actClose"), {QKeySequence(Qt::CTRL | Qt::Key_W)},
           &QWidget::close);
    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    actUndo = action(edit, tr("&Undo"), QStringLiteral("actUndo"),
                     {QKeySequence(Qt::CTRL | Qt::Key_Z)}, &LevelEditorWindow::Undo);
    // Two shortcuts for Redo, both in force at once.
    actRedo =
        action(edit, tr("&Redo"), QStringLiteral("actRedo"),
               {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
               &LevelEditorWindow::Redo);
    QMenu* level = menuBar()->addMenu(tr("&Level"));
    actPlayTest = action(level, tr("&Play-Test"), QStringLiteral("actPlayTest"),
                         {QKeySequence(Qt::Key_F5)}, &LevelEditorWindow::TogglePlayTest);
    // Triggering a checkable action flips its check before TogglePlayTest runs, so StartPlayTest
    // and EndPlayTest each set the check themselves to match the real outcome, unchecking on
    // failure.
    actPlayTest->setCheckable(true);
    // Offered once the game gives the editor its way of making a play-test's game.
    actPlayTest->setEnabled(false);

    // Fills the title, status line, undo and redo state and fault list for the document as
    // constructed.
    Refresh();
}

LevelEditorWindow::~LevelEditorWindow() = default;

// Buttons fill a grid three wide in order, the wall brush first and then each Palette entry: index
// / 3 is the row and index % 3 the column, so index 4 lands in row 1, column 1.
QWidget* LevelEditorWindow::MakePalette() {
    auto* palette = new QWidget(this);
    palette->setObjectName(QStringLiteral("palette"));
    palette->setAccessibleName(tr("Palette"));
    auto* column = new QVBoxLayout(palette);
    column->setContentsMargins(0, 0, 0, 0);
    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    column->addLayout(grid);
    tools = new QButtonGroup(this);
    tools->setExclusive(true);
    const qreal ratio = devicePixelRatioF();
    const auto addButton = [&](int id, const QIcon& icon, const QString& name, int index) {
        auto* button = new QToolButton(palette);
        button->setObjectName(id == WallBrushId ? QStringLiteral("wallBrush")
                                                : QStringLiteral("tile%1").arg(id));
        button->setCheckable(true);
        button->setIcon(icon);
        button->setIconSize(QSize(CellPixels, CellPixels));
        button->setToolTip(name);
        button->setAccessibleName(name);
        tools->addButton(button, id);
        grid->addWidget(button, index / 3, index % 3);
        return button;
    };
    int index = 0;
    addButton(WallBrushId, WallBrushIcon(pictures, ratio),
              tr("Wall brush: joins wall pieces as you draw"), index++);
    for (const PaletteEntry& entry : Palette)
        addButton(entry.Code, TileIcon(pictures, entry.Code, ratio),
                  QCoreApplication::translate("LevelEditor", entry.Name), index++);
    // idClicked fires only on a click, not on setChecked, so the canvas is told the starting tool
    // directly to match the checked button.
    tools->button(WallBrushId)->setChecked(true);
    canvas->SetTool({true, TileEmpty});
    // The wall brush paints with TileEmpty as its code; every other id is the tile's own code.
    connect(tools, &QButtonGroup::idClicked, this, [this](int id) {
        canvas->SetTool({id == WallBrushId, id == WallBrushId ? TileEmpty : id});
    });

    auto* postLabel = new QLabel(tr("Wall posts:"), palette);
    posts = new QComboBox(palette);
    posts->setObjectName(QStringLiteral("wallPosts"));
    posts->setAccessibleName(tr("Wall posts"));
    posts->setIconSize(QSize(CellPixels, CellPixels));
    for (const PaletteEntry& entry : Posts)
        posts->addItem(TileIcon(pictures, entry.Code, ratio),
                       QCoreApplication::translate("LevelEditor", entry.Name), entry.Code);
    postLabel->setBuddy(posts);
    // The item data is the post's tile code, set when the items were added.
    connect(posts, &QComboBox::currentIndexChanged, this,
            [this](int i) { document.SetPost(posts->itemData(i).toInt()); });
    column->addWidget(postLabel);
    column->addWidget(posts);

    auto* speedLabel = new QLabel(tr("Play-test speed (F5):"), palette);
    playSpeed = new QComboBox(palette);
    playSpeed->setObjectName(QStringLiteral("playTestSpeed"));
    playSpeed->setAccessibleName(tr("Play-test speed"));
    // Each item's data is its speed position, and items run from the slowest up, so an item's
    // index is its position minus SlowestSpeed.
    for (int position = SlowestSpeed; position <= FastestSpeed; ++position)
        playSpeed->addItem(
            QCoreApplication::translate(
                "SpeedTable",
                std::string(Speeds[static_cast<std::size_t>(position)].SpeedName).c_str()),
            position);
    // Turns the start position into an index: were SlowestSpeed 1 and StartSpeedPosition 4, the
    // index would be 3.
    playSpeed->setCurrentIndex(StartSpeedPosition - SlowestSpeed);
    speedLabel->setBuddy(playSpeed);
    column->addWidget(speedLabel);
    column->addWidget(playSpeed);
    column->addStretch(1);
    return palette;
}

QString LevelEditorWindow::PlayerLevelFolder() {
    // Not the application's own data folder: its name would bring the "!" of the title.
    QString folder = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                         .filePath(QStringLiteral("grelk/levels"));
    // mkpath makes every missing parent too; its result is not checked, so the path is returned
    // even when it could not be made.
    QDir().mkpath(folder);
    return folder;
}

// An unmodified level may always go without asking. A Save answer returns what Save returns, so a
// failed or cancelled save keeps the level in hand.
bool LevelEditorWindow::MayLeave() {
    if (!document.IsModified()) return true;
    const QString name = document.FilePath().isEmpty() ? tr("the new level")
                                                       : QFileInfo(document.FilePath()).fileName();
    switch (ask.Unsaved(this, name)) {
    case QMessageBox::Save:
        return Save();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

void LevelEditorWindow::NewLevel() {
    if (!MayLeave()) return;
    document.New();
    Refresh();
}

// Unsaved changes are asked about before the file is read. On a read failure the path and the
// document's error are told together, ended with a full stop.
bool LevelEditorWindow::OpenFile(const QString& path) {
    if (!MayLeave()) return false;
    QString error;
    if (!document.Open(path, &error)) {
        ask.Tell(this, QStringLiteral("%1 %2.").arg(path, error));
        return false;
    }
    Refresh();
    // Recovery is offered only after the opened file is shown, so it is measured against the text
    // just read.
    OfferRecovery();
    return true;
}

// Nothing is kept for an unmodified level. A failure is only logged, so keeping the copy never
// waits on a dialog.
void LevelEditorWindow::KeepRecoveryCopy() {
    if (!document.IsModified()) return;
    const QString failure = grelk::KeepRecoveryCopy(document.FilePath(), document.Text());
    if (!failure.isEmpty())
        qWarning().noquote() << "The level's unsaved edits were lost:" << failure;
}

// Without a Recover function no copy is taken at all. A kept copy that matches the text already in
// hand is not offered, and one that is declined is not applied.
void LevelEditorWindow::OfferRecovery() {
    if (!ask.Recover) return;
    const std::optional<std::string> kept = TakeRecoveryCopy(document.FilePath());
    if (!kept || *kept == document.Text() || !ask.Recover(this)) return;
    document.Recover(*kept);
    Refresh();
}

// The dialog starts beside the level in hand, or in the player's folder for a level never saved;
// an empty path means the author cancelled.
void LevelEditorWindow::Open() {
    if (!MayLeave()) return;
    const QString folder = document.FilePath().isEmpty()
                               ? PlayerLevelFolder()
                               : QFileInfo(document.FilePath()).absolutePath();
    const QString path = ask.OpenPath(this, folder);
    if (!path.isEmpty()) OpenFile(path);
}

// A level never saved goes to SaveAs, whose cancel returns false like a failed save.
bool LevelEditorWindow::Save() {
    if (document.FilePath().isEmpty()) return SaveAs();
    QString error;
    if (!document.Save(&error)) {
        ask.Tell(this,
                 tr("The level could not be saved in %1: %2").arg(document.FilePath(), error));
        return false;
    }
    Refresh();
    return true;
}

// A level never saved is offered the first free numbered name in the player's folder.
bool LevelEditorWindow::SaveAs() {
    const QString suggested =
        document.FilePath().isEmpty()
            ? QDir(PlayerLevelFolder()).filePath(FreeLevelName(PlayerLevelFolder()))
            : document.FilePath();
    QString path = ask.SavePath(this, suggested);
    if (path.isEmpty()) return false;
    // The suffix is added only when there is none: "castle" becomes "castle.lev", while
    // "castle.txt" stays as typed.
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".lev");
    QString error;
    if (!document.SaveAs(path, &error)) {
        ask.Tell(this, tr("The level could not be saved in %1: %2").arg(path, error));
        return false;
    }
    Refresh();
    return true;
}

void LevelEditorWindow::Undo() {
    document.Undo();
    Refresh();
}

void LevelEditorWindow::Redo() {
    document.Redo();
    Refresh();
}

// `playTest` stays null until the first play-test starts, and once made it is kept and reused.
bool LevelEditorWindow::PlayTesting() const {
    return playTest != nullptr && playTest->Playing();
}

void LevelEditorWindow::TogglePlayTest() {
    if (PlayTesting())
        EndPlayTest();
    else
        StartPlayTest();
}

// A null maker disables the play-test action.
void LevelEditorWindow::SetPlayTestGames(PracticeGameMaker maker) {
    playTestGames = std::move(maker);
    actPlayTest->setEnabled(playTestGames != nullptr);
}

// Being a public slot, this can run without a maker; the check that triggering set is taken back.
void LevelEditorWindow::StartPlayTest() {
    if (!playTestGames) {
        actPlayTest->setChecked(false);
        return;
    }
    if (!playTest) {
        playTest = new PlayTest(pictures, playTestGames, this);
        playTest->EndAsked = [this] { EndPlayTest(); };
        // Index 1 puts the view just under the canvas, ahead of the column's stretch. The
        // play-test's status line is found by object name and moved to the top of the fault column
        // with all its stretch.
        fieldColumn->insertWidget(1, playTest);
        // Under the field a line that wraps would need room the window does not give it in
        // every language, and would lie over the bottom wall.
        playTestLine = playTest->findChild<QLabel*>(QStringLiteral("playTestStatus"));
        if (playTestLine) {
            playTestLine->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            faultColumn->insertWidget(0, playTestLine, 1);
        }
    }
    QString error;
    // The level is taken as its text at this moment at the chosen speed. The canvas and palette
    // are put away only once the start succeeds, so a failed start leaves the editor as it was.
    if (!playTest->Start(document.Text(), playSpeed->currentData().toInt(), &error)) {
        actPlayTest->setChecked(false);
        ask.Tell(this, error);
        return;
    }
    canvas->hide();
    paletteColumn->setEnabled(false);
    faultTitle->hide();
    faultList->hide();
    if (playTestLine) playTestLine->show();
    playTest->show();
    actPlayTest->setChecked(true);
}

// Each step works whether or not a play-test was ever made. Focus returns to the canvas so the
// keyboard goes back to editing.
void LevelEditorWindow::EndPlayTest() {
    if (playTest) {
        playTest->Stop();
        playTest->hide();
    }
    if (playTestLine) playTestLine->hide();
    canvas->show();
    paletteColumn->setEnabled(true);
    faultTitle->show();
    faultList->show();
    actPlayTest->setChecked(false);
    canvas->setFocus();
}

// The play-test ends before the unsaved-changes question, so the game is stopped behind the
// dialog.
void LevelEditorWindow::closeEvent(QCloseEvent* event) {
    if (PlayTesting()) EndPlayTest();
    if (MayLeave())
        event->accept();
    else
        event->ignore();
}

// The pick is remembered by its text because the rows are rebuilt; with two identical lines the
// later one is picked again.
void LevelEditorWindow::ShowFaults() {
    // Keep the fault the author picked while it is still there.
    const QString picked = faultList->currentItem() ? faultList->currentItem()->text() : QString();
    // Blocking the list's signals keeps clear and the row changes from reaching the selection
    // handler, and the canvas's selection is set once below instead.
    const QSignalBlocker quiet(faultList);
    faultList->clear();
    int pickedRow = -1;
    for (const CheckedProblem& fault : document.Faults()) {
        const QString line = ProblemText(fault.Problem);
        if (line == picked) pickedRow = faultList->count();
        faultList->addItem(line);
    }
    // Row -1 leaves no row current when the picked fault is gone.
    faultList->setCurrentRow(pickedRow);
    canvas->SetSelection(pickedRow >= 0
                             ? document.Faults()[static_cast<std::size_t>(pickedRow)].Cells
                             : std::vector<int>{});
    const int count = faultList->count();
    faultTitle->setText(count == 0
                            ? tr("No faults: the level passes every check.")
                            : CountedText("LevelEditor", "%n fault:",
                                          QT_TRANSLATE_N_NOOP("LevelEditor", "%n faults:"), count));
}

void LevelEditorWindow::Refresh() {
    const QString name =
        document.FilePath().isEmpty() ? tr("New level") : QFileInfo(document.FilePath()).fileName();
    // "[*]" is where Qt shows a "*" in the title while the window is marked modified.
    setWindowTitle(QStringLiteral("%1[*] — %2").arg(name, Title()));
    setWindowModified(document.IsModified());
    fileState->setText((document.FilePath().isEmpty()
                            ? tr("Not saved yet")
                            : QDir::toNativeSeparators(document.FilePath())) +
                       (document.IsModified() ? tr(" — unsaved changes") : QString()));
    actUndo->setEnabled(document.CanUndo());
    actRedo->setEnabled(document.CanRedo());
    ShowFaults();
    canvas->update();
}

} // namespace grelk
