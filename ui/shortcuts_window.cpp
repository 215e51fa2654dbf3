/*
 * Builds the Keyboard Shortcuts dialog as a flat list of three bold sections: the menu commands
 * with their shortcuts, the steering keys, and the replay viewer's keys. Steering rows pair each
 * cursor key with the matching key of the player's set. Viewer rows come from a fixed table,
 * because those keys belong to no action. The window is sized from the row count once everything
 * is built, and it is centred on its owner each time it is shown.
 */
#include "ui/shortcuts_window.h"

#include "ui/dialog_placement.h"
#include "ui/steering_keys.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace grelk {

namespace {

// A menu entry's words without its mnemonic or the dots that promise a dialog.
QString CommandName(const QAction& command) {
    // Strips every ampersand and one trailing ellipsis character, so "&Open…" becomes "Open".
    QString name = command.text();
    name.remove(QLatin1Char('&'));
    if (name.endsWith(QChar(0x2026))) name.chop(1);
    return name;
}

// The root is not decorated, so the section must start expanded or its rows could not be opened by
// hand. Leaving it enabled but not selectable keeps it from taking a highlight.
QTreeWidgetItem* AddSection(QTreeWidget& list, const QString& title) {
    auto* section = new QTreeWidgetItem(&list, {title});
    QFont bold = section->font(0);
    bold.setBold(true);
    section->setFont(0, bold);
    section->setFirstColumnSpanned(true);
    section->setFlags(Qt::ItemIsEnabled);
    section->setExpanded(true);
    return section;
}

} // namespace

// Gives an empty string for a command without shortcuts. Several shortcuts are joined as "Ctrl+O,
// F3" in the platform's native spelling.
QString ShortcutsWindow::KeysOf(const QAction& command) {
    QStringList keys;
    for (const QKeySequence& key : command.shortcuts())
        keys << key.toString(QKeySequence::NativeText);
    return keys.join(QStringLiteral(", "));
}

ShortcutsWindow::ShortcutsWindow(const QList<QAction*>& commands, const Preferences& values,
                                 QWidget* owner)
    : QDialog(owner) {
    setObjectName(QStringLiteral("frmShortcuts"));
    setWindowTitle(tr("Keyboard Shortcuts"));
    lstShortcuts = new QTreeWidget(this);
    lstShortcuts->setObjectName(QStringLiteral("lstShortcuts"));
    lstShortcuts->setAccessibleName(tr("Keyboard Shortcuts"));
    lstShortcuts->setColumnCount(2);
    lstShortcuts->setHeaderLabels({tr("Command"), tr("Keys")});
    lstShortcuts->setRootIsDecorated(false);
    lstShortcuts->setSelectionMode(QAbstractItemView::NoSelection);
    lstShortcuts->setFocusPolicy(Qt::StrongFocus);

    QTreeWidgetItem* game = AddSection(*lstShortcuts, tr("Commands"));
    for (const QAction* command : commands)
        new QTreeWidgetItem(game, {CommandName(*command), KeysOf(*command)});

    // The cursor keys always steer; a set of the preferences steers beside them.
    QTreeWidgetItem* steering = AddSection(*lstShortcuts, tr("Steering"));
    // For any set other than Chosen, PresetKeys supplies the keys. It gives all zero keys for
    // CursorOnly, so those rows show only the cursor key.
    const auto extra =
        values.Steering == SteeringSet::Chosen ? values.Chosen : PresetKeys(values.Steering);
    // The order up, down, left, right must match the heading order of the key arrays, because each
    // row reads extra[heading]. The texts are only marked here and translated by tr() when the row
    // is made.
    const std::pair<const char*, int> headings[SteeringHeadings] = {
        {QT_TR_NOOP("Steer up"), Qt::Key_Up},
        {QT_TR_NOOP("Steer down"), Qt::Key_Down},
        {QT_TR_NOOP("Steer left"), Qt::Key_Left},
        {QT_TR_NOOP("Steer right"), Qt::Key_Right},
    };
    for (std::size_t heading = 0; heading < SteeringHeadings; ++heading) {
        QString keys = KeyLabel(headings[heading].second);
        // Key 0 means the set has no key for that heading.
        if (extra[heading].Key != 0) keys += QStringLiteral(", ") + KeyLabel(extra[heading].Key);
        new QTreeWidgetItem(steering, {tr(headings[heading].first), keys});
    }
    new QTreeWidgetItem(steering, {tr("Start a waiting level"), KeyLabel(Qt::Key_Space)});

    // While a replay is watched the keys are the viewer's; they belong to no command of the menu.
    QTreeWidgetItem* viewer = AddSection(*lstShortcuts, tr("Watching a replay"));
    // Turns a list of key combinations into one native-text string, such as "Space, P".
    const auto keyList = [](std::initializer_list<QKeyCombination> keys) {
        QStringList labels;
        for (const QKeyCombination key : keys)
            labels << QKeySequence(key).toString(QKeySequence::NativeText);
        return labels.join(QStringLiteral(", "));
    };
    const std::pair<const char*, QString> viewerKeys[] = {
        {QT_TR_NOOP("Pause or go on"),
         keyList({QKeyCombination(Qt::Key_Space), QKeyCombination(Qt::Key_P)})},
        {QT_TR_NOOP("One step, while paused"), keyList({QKeyCombination(Qt::Key_Right)})},
        {QT_TR_NOOP("Speed ×1, ×2, ×4"),
         keyList(
             {QKeyCombination(Qt::Key_1), QKeyCombination(Qt::Key_2), QKeyCombination(Qt::Key_4)})},
        {QT_TR_NOOP("Stop watching"), keyList({QKeyCombination(Qt::Key_Escape)})},
        {QT_TR_NOOP("Take over as a practice game"), keyList({Qt::CTRL | Qt::Key_T})},
    };
    for (const auto& [what, keys] : viewerKeys)
        new QTreeWidgetItem(viewer, {tr(what), keys});

    // Each column fits its widest entry, and the Keys column takes any width left over.
    lstShortcuts->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    lstShortcuts->header()->setStretchLastSection(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lstShortcuts);
    layout->addWidget(buttons);

    // Tall enough to show every row without scrolling where the screen allows it.
    const int rows = lstShortcuts->topLevelItemCount() + game->childCount() +
                     steering->childCount() + viewer->childCount();
    // sizeHintForRow gives no positive height when the list cannot measure row 0 yet, so a
    // font-based estimate stands in.
    const int rowHeight = lstShortcuts->sizeHintForRow(0) > 0 ? lstShortcuts->sizeHintForRow(0)
                                                              : fontMetrics().height() + 4;
    // Rows include the three headings. For example, 20 rows of 20 px plus a 24 px header give 400
    // + 24 + 80 = 504 px of height, which stays under the 640 cap. The width is at least 420 px.
    resize(std::max(420, lstShortcuts->header()->length() + 60),
           std::min(rows * rowHeight + lstShortcuts->header()->height() + 80, 640));
}

void ShortcutsWindow::showEvent(QShowEvent* event) {
    // Where every dialog of the game opens: centred on the game.
    CentreOnOwner(*this);
    QDialog::showEvent(event);
}

} // namespace grelk
