/*
 * Builds the game's own System Information dialog from a report function that SetReport stores in
 * a function-local static, so SetReport must run before a window is built for any facts to appear.
 * The constructor fills a read-only, unwrapped text box, sizes it to its longest line and fixes
 * the dialog at that size. Copy puts the whole text on the clipboard and Close accepts.
 */
#include "ui/system_info_window.h"

#include "ui/accessibility.h"
#include "ui/dialog_placement.h"
#include "ui/dialog_style.h"
#include "ui/fonts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace grelk {

namespace {

std::function<QString()>& Report() {
    static std::function<QString()> report;
    return report;
}

} // namespace

void SystemInfoWindow::SetReport(std::function<QString()> report) {
    Report() = std::move(report);
}

SystemInfoWindow::SystemInfoWindow(QWidget* owner) : QDialog(owner, ToolDialogFlags) {
    setObjectName(QStringLiteral("frmSystemInfo"));
    setWindowTitle(tr("System Information"));
    setFont(StandardFont());

    // The report is called once, here: a later SetReport does not change a window already built,
    // and with none set the box stays empty.
    txtFacts = new QPlainTextEdit(Report() ? Report()() : QString(), this);
    txtFacts->setObjectName(QStringLiteral("txtFacts"));
    txtFacts->setReadOnly(true);
    txtFacts->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtFacts->setFocusPolicy(Qt::ClickFocus);

    cmdCopy = new QPushButton(tr("&Copy"), this);
    cmdCopy->setObjectName(QStringLiteral("cmdCopy"));
    cmdClose = new QPushButton(tr("Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdCopy);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtFacts);
    layout->addLayout(buttons);

    // Wide enough for the longest line, so nothing hides behind a scroll bar.
    const QFontMetrics metrics(txtFacts->font());
    int widest = 0;
    const QStringList lines = txtFacts->toPlainText().split(QLatin1Char('\n'));
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    // The width is capped at 900 pixels, beyond which a scroll bar appears. The height leaves one
    // spare line: for example, 10 lines at 15 pixels spacing give 15 × 11 + 12 = 177.
    txtFacts->setMinimumSize(std::min(widest + 24, 900),
                             metrics.lineSpacing() * (static_cast<int>(lines.size()) + 1) + 12);
    // Fixed only after the minimum sizes are set, so the size hint already includes them.
    setFixedSize(sizeHint());

    connect(cmdCopy, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(txtFacts->toPlainText()); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    NameSystemInfoWindow(*this);
}

void SystemInfoWindow::showEvent(QShowEvent* event) {
    // Centred at each showing, before Qt shows it.
    CentreOnOwner(*this);
    QDialog::showEvent(event);
}

} // namespace grelk
