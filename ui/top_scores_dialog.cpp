#include "ui/top_scores_dialog.h"

#include "ui/accessibility.h"
#include "ui/dialog_placement.h"
#include "ui/dialog_style.h"
#include "ui/fonts.h"
#include "ui/held_keys.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace grelk {

namespace {

constexpr int NameLength = 20;
// The whole window, frame included.
constexpr QSize OuterSize(297, 313);
// The inside never gets so small that a tall frame cuts the OK button.
constexpr QSize LeastInside(293, 309);

int RowTop(int row) {
    return 32 + 24 * (row - 1);
}

// A box of the table. Locked (read-only) it still takes the focus, and then shows the caret
// the player expects there, although typing changes nothing.
class TableField final : public QLineEdit {
public:
    explicit TableField(QWidget* parent) : QLineEdit(parent) {
        setReadOnly(true);
        setCursor(Qt::ArrowCursor);
        setStyleSheet(QStringLiteral("QLineEdit { background: black; color: #00FF00; }"));
    }

protected:
    void focusInEvent(QFocusEvent* event) override {
        QLineEdit::focusInEvent(event);
        // Tabbing selects the whole text; a locked box shows no selection.
        if (isReadOnly()) deselect();
    }
    void paintEvent(QPaintEvent* event) override {
        QLineEdit::paintEvent(event);
        if (!isReadOnly() || !hasFocus()) return;
        const QRect caret = cursorRect();
        QPainter painter(this);
        // Inverted: white on the black box, as the typing caret shows.
        painter.setCompositionMode(QPainter::RasterOp_NotDestination);
        // The caret's rectangle reaches one pixel further to the left than to the right.
        painter.fillRect(caret.center().x() + 1, caret.top(), 1, caret.height(), Qt::white);
    }
};

} // namespace

TopScoresDialog::TopScoresDialog(Game& theGame, QWidget* owner)
    : QDialog(owner, ToolDialogFlags), game(theGame) {
    setObjectName(QStringLiteral("frmTopScores"));
    setWindowTitle(tr("Top Scores"));
    setFont(StandardFont());
    setFixedSize(OuterSize);

    lblCongrats = new QLabel(tr("Well done! Please enter your name:"), this);
    lblCongrats->setObjectName(QStringLiteral("lblCongrats"));
    lblCongrats->setGeometry(16, 8, 273, 25);
    QFont greeting = NamedFont(QStringLiteral("Arial"), 12, true);
    // A wider stand-in font must not cut the greeting short.
    while (greeting.pointSizeF() > 8 &&
           QFontMetrics(greeting).horizontalAdvance(lblCongrats->text()) > lblCongrats->width())
        greeting.setPointSizeF(greeting.pointSizeF() - 0.5);
    lblCongrats->setFont(greeting);
    lblCongrats->setStyleSheet(QStringLiteral("color: #FF0000;"));
    lblCongrats->hide();

    for (int row = 1; row <= TopScoreRows; ++row) {
        const auto index = static_cast<std::size_t>(row);
        auto* number = new QLabel(QString::number(row), this);
        number->setObjectName(QStringLiteral("lblScoreBoard(%1)").arg(row));
        // As tall as the boxes, so the number stands level with the text beside it.
        number->setGeometry(8, RowTop(row), 17, 19);
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

        txtScoreBoard[index] = new TableField(this);
        txtScoreBoard[index]->setObjectName(QStringLiteral("txtScoreBoard(%1)").arg(row));
        txtScoreBoard[index]->setGeometry(32, RowTop(row), 177, 19);
        txtScoreBoard[index]->setMaxLength(NameLength);

        txtScores[index] = new TableField(this);
        txtScores[index]->setObjectName(QStringLiteral("txtScores(%1)").arg(row));
        txtScores[index]->setGeometry(216, RowTop(row), 73, 19);
        txtScores[index]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    btnOK = new QPushButton(tr("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGeometry(200, 272, 89, 33);
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);

    // Names from the top, then OK, then the scores.
    QWidget* previous = txtScoreBoard[1];
    for (int row = 2; row <= TopScoreRows; ++row) {
        setTabOrder(previous, txtScoreBoard[static_cast<std::size_t>(row)]);
        previous = txtScoreBoard[static_cast<std::size_t>(row)];
    }
    setTabOrder(previous, btnOK);
    previous = btnOK;
    for (int row = 1; row <= TopScoreRows; ++row) {
        setTabOrder(previous, txtScores[static_cast<std::size_t>(row)]);
        previous = txtScores[static_cast<std::size_t>(row)];
    }
    NameTopScoresDialog(*this);
}

QLineEdit* TopScoresDialog::NameField(int rank) const {
    return txtScoreBoard.at(static_cast<std::size_t>(rank));
}

QString TopScoresDialog::EnterName(int rank) {
    lblCongrats->show();
    QLineEdit* field = NameField(rank);
    field->setReadOnly(false);
    NameTopScoresDialog(*this);
    {
        // A key still held from play (Space, Enter) must not type into the name or close it.
        const HeldKeyGuard heldFromPlay;
        exec();
    }
    QString name = field->text();
    field->setReadOnly(true);
    lblCongrats->hide();
    NameTopScoresDialog(*this);
    return name;
}

void TopScoresDialog::reject() {}

void TopScoresDialog::showEvent(QShowEvent* event) {
    ShowTable();
    // The focus rule: the row of the last finished game if it ranked, else OK.
    if (game.NewRank() >= 1 && game.NewRank() <= TopScoreRows)
        NameField(game.NewRank())->setFocus(Qt::OtherFocusReason);
    else
        btnOK->setFocus(Qt::OtherFocusReason);
    setFixedSize(InsideOf(*this, OuterSize).expandedTo(LeastInside));
    CentreOnOwner(*this);
    QDialog::showEvent(event);
}

void TopScoresDialog::closeEvent(QCloseEvent* event) {
    accept();
    event->accept();
}

void TopScoresDialog::ShowTable() {
    for (int row = 1; row <= TopScoreRows; ++row) {
        const auto index = static_cast<std::size_t>(row);
        txtScoreBoard[index]->setText(game.TopScores()[index].Name);
        txtScores[index]->setText(game.TopScores()[index].ScoreText());
    }
    NameTopScoresDialog(*this);
}

} // namespace grelk
