/*
 * Lists the ten rows of a RankedReplays table and returns the replay file of the row picked. Each
 * row's item keeps its file path under FileRole on column 0, and rows without a file are disabled.
 * ChosenFile reads the current item. ShowChoice enables Watch only while ChosenFile gives a path
 * and runs again at every change of the current item. Choose runs the dialog modally and returns
 * ChosenFile only when it was accepted, so Cancel, Escape or a close gives an empty text.
 */
#include "ui/watch_top_score_dialog.h"

#include "common/qt_text.h"
#include "ui/dialog_placement.h"
#include "ui/dialog_style.h"
#include "ui/fonts.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace grelk {

namespace {
// The file a row's item leads to.
constexpr int FileRole = Qt::UserRole;
} // namespace

WatchTopScoreDialog::WatchTopScoreDialog(const RankedReplays& rows, QWidget* owner)
    : QDialog(owner, ToolDialogFlags) {
    setObjectName(QStringLiteral("frmWatchTopScore"));
    setWindowTitle(tr("Watch a Top Score"));
    setFont(StandardFont());

    lstRows = new QTreeWidget(this);
    lstRows->setObjectName(QStringLiteral("lstRows"));
    lstRows->setColumnCount(3);
    lstRows->setHeaderLabels({tr("Rank"), tr("Name"), tr("Score")});
    lstRows->setRootIsDecorated(false);
    lstRows->setUniformRowHeights(true);
    lstRows->setAllColumnsShowFocus(true);
    lstRows->setAccessibleName(windowTitle());
    lstRows->header()->setStretchLastSection(false);
    lstRows->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Only the Name column stretches; rank and score keep the width of their text.
    lstRows->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    QTreeWidgetItem* first = nullptr;
    for (int rank = 1; rank <= TopScoreRows; ++rank) {
        // The rows are read from index 1 to TopScoreRows, so index 0 is never shown.
        const RankedReplay& row = rows[static_cast<std::size_t>(rank)];
        const QString& name = row.Row.Name;
        const QString score = row.Row.ScoreText();
        auto* item = new QTreeWidgetItem(lstRows, {QString::number(rank), name, score});
        item->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        // Read as the Top Scores dialog reads its rows: place, name, score.
        const QString reading =
            QCoreApplication::translate("Accessibility", "%1, %2, %3").arg(rank).arg(name, score);
        // Every column carries the same reading, so the row sounds the same whichever cell has the
        // focus.
        for (int column = 0; column < 3; ++column)
            item->setData(column, Qt::AccessibleTextRole, reading);
        item->setData(0, FileRole, ToQString(row.File));
        // Only a row with its game's replay kept can be watched.
        item->setDisabled(row.File.empty());
        // first ends as the best-ranked row with a file; it becomes the current row below, and
        // when there is none, lblNone shows.
        if (!first && !row.File.empty()) first = item;
    }
    lstRows->resizeColumnToContents(0);
    lstRows->resizeColumnToContents(2);

    lblNone = new QLabel(tr("No game of the top-ten table has its replay kept yet."), this);
    lblNone->setObjectName(QStringLiteral("lblNone"));
    lblNone->setWordWrap(true);
    lblNone->setVisible(!first);

    btnWatch = new QPushButton(tr("Watch"), this);
    btnWatch->setObjectName(QStringLiteral("btnWatch"));
    btnWatch->setDefault(true);
    btnCancel = new QPushButton(tr("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(btnWatch, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(lstRows, &QTreeWidget::currentItemChanged, this, [this] { ShowChoice(); });
    // Enter or a double-click accepts only a row with a file; activating a greyed row does
    // nothing.
    connect(lstRows, &QTreeWidget::itemActivated, this, [this] {
        if (!ChosenFile().isEmpty()) accept();
    });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnWatch);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lstRows);
    layout->addWidget(lblNone);
    layout->addLayout(buttons);
    // Ten rows without a scroll bar.
    const int rowHeight =
        lstRows->sizeHintForRow(0) > 0 ? lstRows->sizeHintForRow(0) : fontMetrics().height() + 4;
    // For example, rows of 18 pixels, a 22-pixel header and a 1-pixel frame give 18 × 10 + 22 + 2
    // + 4 = 208 pixels.
    lstRows->setMinimumHeight(rowHeight * TopScoreRows + lstRows->header()->sizeHint().height() +
                              2 * lstRows->frameWidth() + 4);
    // Twenty-four widths of M keep the stretched name column readable.
    lstRows->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('M')) * 24);

    if (first) lstRows->setCurrentItem(first);
    // Called directly, because with no watchable row setCurrentItem never runs and no change
    // signal would disable Watch.
    ShowChoice();
    setFixedSize(sizeHint());
}

QString WatchTopScoreDialog::ChosenFile() const {
    const QTreeWidgetItem* item = lstRows->currentItem();
    // The disabled check keeps a greyed row that became current from ever being returned.
    if (!item || item->isDisabled()) return {};
    return item->data(0, FileRole).toString();
}

QString WatchTopScoreDialog::Choose(const RankedReplays& rows, QWidget* owner) {
    WatchTopScoreDialog dialog(rows, owner);
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.ChosenFile();
}

void WatchTopScoreDialog::ShowChoice() {
    btnWatch->setEnabled(!ChosenFile().isEmpty());
}

void WatchTopScoreDialog::showEvent(QShowEvent* event) {
    // With a watchable row the list takes the focus for the arrow keys; otherwise Cancel takes it,
    // since Watch is disabled.
    if (btnWatch->isEnabled())
        lstRows->setFocus(Qt::OtherFocusReason);
    else
        btnCancel->setFocus(Qt::OtherFocusReason);
    CentreOnOwner(*this);
    QDialog::showEvent(event);
}

} // namespace grelk
