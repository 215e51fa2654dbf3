/*
 * Builds the fixed-size Instructions dialog: a word-wrapped text label, a black legend box of four
 * pictured, captioned rows, and a default OK button. The text is set only on the first showing,
 * and FitText then makes room for it by growing the label and shifting the box down. The dialog
 * itself grows only when the box cannot give up enough of its bottom margin.
 */
#include "ui/instructions_dialog.h"

#include "ui/accessibility.h"
#include "ui/dialog_placement.h"
#include "ui/dialog_style.h"
#include "ui/fonts.h"
#include "ui/scaled_pictures.h"
#include "ui/tile_pictures.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>

namespace grelk {

// Load turns each carriage return into a line break, so a translation that drops them shows as one
// paragraph.
QString InstructionsText() {
    return QCoreApplication::translate(
        "InstructionsDialog",
        "Guide your worm around the playing field using the cursor keys, collecting zimbles on the "
        "way. You will then get points added to your score for each zimble your worm eats, but it "
        "will also grow longer. If you crash into yourself or into any obstacles, you lose a life. "
        "When you lose all of your lives, you are dead.\r\r"
        "When your worm reaches a certain length, you will progress to the next level, holding "
        "more "
        "hazards than before.\r\r"
        "From time to time, bonuses will appear to help you.");
}

namespace {

// PictureIndex picks the picture's slot in picObjects and its object name; the row's place in
// Legend picks its height and its caption's slot in lblObjects.
struct LegendRow {
    int PictureIndex;
    int Tile;
    const char* Caption;
};
// Top to bottom; the pictures' indices are not in order.
constexpr std::array<LegendRow, 4> Legend = {
    {{0, 23, QT_TRANSLATE_NOOP("InstructionsDialog", "Zimble")},
     {1, 28, QT_TRANSLATE_NOOP("InstructionsDialog", "Hazards")},
     {3, 27, QT_TRANSLATE_NOOP("InstructionsDialog", "Extra Life")},
     {2, 29, QT_TRANSLATE_NOOP("InstructionsDialog", "Level Warp")}}};

} // namespace

InstructionsDialog::InstructionsDialog(QWidget* owner) : QDialog(owner, ToolDialogFlags) {
    setObjectName(QStringLiteral("frmInstructions"));
    setWindowTitle(tr("Instructions"));
    setFont(StandardFont());
    setFixedSize(233, 375);

    lblInstructions = new QLabel(this);
    lblInstructions->setObjectName(QStringLiteral("lblInstructions"));
    lblInstructions->setGeometry(8, 8, 217, 185);
    lblInstructions->setWordWrap(true);
    lblInstructions->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblInstructions->setTextFormat(Qt::PlainText);

    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(8, 200, 217, 121);
    Picture1->setAutoFillBackground(true);
    QPalette black = Picture1->palette();
    black.setColor(QPalette::Window, Qt::black);
    Picture1->setPalette(black);

    for (std::size_t row = 0; row < Legend.size(); ++row) {
        // Rows sit 24 pixels apart from 8, so the fourth row starts at 80 and its 20-pixel picture
        // ends at 99.
        const int y = 8 + 24 * static_cast<int>(row);
        const LegendRow& entry = Legend[row];

        auto* picture = new PictureLabel(TilePicturePath(entry.Tile), Picture1);
        picture->setObjectName(QStringLiteral("picObjects(%1)").arg(entry.PictureIndex));
        picture->setGeometry(8, y, 20, 20);
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Stored by PictureIndex, not by row, so FitText reaches the bottom row's picture through
        // Legend.back().
        picObjects[static_cast<std::size_t>(entry.PictureIndex)] = picture;

        auto* caption =
            new QLabel(QCoreApplication::translate("InstructionsDialog", entry.Caption), Picture1);
        caption->setObjectName(QStringLiteral("lblObjects(%1)").arg(row));
        QPalette green = caption->palette();
        green.setColor(QPalette::WindowText, QColor(0x00, 0xFF, 0x00));
        caption->setPalette(green);
        caption->adjustSize();
        // Level with the middle of its picture, whatever the font's height.
        caption->move(48, y + (20 - caption->height()) / 2);
        lblObjects[row] = caption;
    }

    cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(76, 328, 81, 41);
    cmdOK->setDefault(true);
    // Hidden, not closed: the dialog keeps its text for the next showing.
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    NameInstructionsDialog(*this);
}

void InstructionsDialog::showEvent(QShowEvent* event) {
    // Load runs once: later showings keep the text and any growth FitText made, and only the
    // centring repeats.
    if (!loaded) Load();
    CentreOnOwner(*this);
    QDialog::showEvent(event);
}

void InstructionsDialog::Load() {
    loaded = true;
    // Each carriage return starts a new line, so two make an empty line between paragraphs.
    QString shown = InstructionsText();
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    lblInstructions->setText(shown);
    FitText();
}

void InstructionsDialog::FitText() {
    // Where the fonts need more lines than the label has room for, the label grows and the
    // legend box gives up its spare bottom margin, then the dialog grows.
    const int grow =
        lblInstructions->heightForWidth(lblInstructions->width()) - lblInstructions->height();
    // grow is the wrapped text's height at the label's width less the label's current 185; when
    // the text fits, nothing moves.
    if (grow <= 0) return;
    lblInstructions->resize(lblInstructions->width(), lblInstructions->height() + grow);
    const QRect lastRow =
        picObjects[static_cast<std::size_t>(Legend.back().PictureIndex)]->geometry().united(
            lblObjects.back()->geometry());
    // QRect::bottom is one less than y plus height, so +1 gives the row's true end and 8 adds the
    // margin: with the last picture at 80 and 20 high, legendHeight is 108.
    const int legendHeight = lastRow.bottom() + 1 + 8;
    const int boxHeight = std::max(legendHeight, Picture1->height() - grow);
    // overflow is how far the box, moved down by grow, reaches past its old bottom. With grow 10
    // the box shrinks to 111 and overflow is 0; with grow 20 it can only shrink to 108, so
    // overflow is 7 and the button and dialog move 7.
    const int overflow = boxHeight - Picture1->height() + grow;
    Picture1->setGeometry(Picture1->x(), Picture1->y() + grow, Picture1->width(), boxHeight);
    if (overflow <= 0) return;
    cmdOK->move(cmdOK->x(), cmdOK->y() + overflow);
    setFixedSize(width(), height() + overflow);
}

// Other keys go on to QDialog, so Enter still presses the default OK button.
void InstructionsDialog::keyPressEvent(QKeyEvent* event) {
    // There is no cancel button: Esc leaves the dialog open.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace grelk
