/*
 * Builds a popup menu of commands for a main window. It holds the toolbar commands given at
 * construction, then commands added later, then an ordered end part. The menu opens from the Menu
 * key, Shift+F10, or a context-menu request on any widget in the window, caught by an
 * application-wide event filter. Every added command also goes on the window, so its keys work
 * while the menu is closed. Add and AddCheck insert before the end part's separator. AddLast
 * places each end command by its EndCommand value.
 */
#include "ui/further_commands.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMainWindow>
#include <QMenu>

namespace grelk {

FurtherCommands::FurtherCommands(QMainWindow& owner, const QList<QAction*>& toolbarCommands,
                                 std::function<void()> opening)
    : QObject(&owner), window(owner) {
    menu = new QMenu(&window);
    menu->setObjectName(QStringLiteral("mnuFurther"));
    menu->setAccessibleName(tr("Further commands"));
    for (QAction* command : toolbarCommands) {
        // A null entry in the toolbar list stands for a separator.
        if (command == nullptr) {
            menu->addSeparator();
            continue;
        }
        menu->addAction(command);
    }
    menu->addSeparator();
    // The opening callback runs each time just before the menu shows.
    connect(menu, &QMenu::aboutToShow, this, std::move(opening));

    // The keyboard's ways to the menu, with the pointer anywhere.
    auto* open = new QAction(tr("Further Commands"), this);
    open->setShortcuts({QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)});
    open->setShortcutContext(Qt::WindowShortcut);
    window.addAction(open);
    connect(open, &QAction::triggered, this, [this] {
        // Opened by key, the menu appears at the centre of the central widget, or of the window if
        // it has none.
        const QWidget* centre = window.centralWidget() ? window.centralWidget() : &window;
        Popup(centre->mapToGlobal(centre->rect().center()));
    });
    // The right mouse button over any part of the window, its boxes included, which would
    // otherwise offer their own editing menu.
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

bool FurtherCommands::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ContextMenu && watched->isWidgetType()) {
        const auto* widget = static_cast<QWidget*>(watched);
        // Only requests from this window's widgets are taken. Returning true stops the widget's
        // own context menu.
        if (widget->window() == &window) {
            const auto* request = static_cast<QContextMenuEvent*>(event);
            // A request from the keyboard opens the menu at the widget's centre, not at the
            // pointer.
            Popup(request->reason() == QContextMenuEvent::Mouse
                      ? request->globalPos()
                      : widget->mapToGlobal(widget->rect().center()));
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

QAction* FurtherCommands::NewAction(const QString& text, const QList<QKeySequence>& keys) {
    auto* action = new QAction(text, &window);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    // On the window, so the keys work while the menu is closed.
    window.addAction(action);
    // Until AddLast has run, lastPart is null and the action is appended at the end. After that,
    // it goes above the end part.
    menu->insertAction(lastPart, action);
    return action;
}

QAction* FurtherCommands::Add(const QString& text, const QList<QKeySequence>& keys,
                              std::function<void()> command) {
    QAction* action = NewAction(text, keys);
    connect(action, &QAction::triggered, this, [run = std::move(command)] { run(); });
    return action;
}

QAction* FurtherCommands::AddCheck(const QString& text, const QList<QKeySequence>& keys,
                                   std::function<void(bool)> command) {
    QAction* action = NewAction(text, keys);
    action->setCheckable(true);
    connect(action, &QAction::triggered, this, [run = std::move(command)](bool on) { run(on); });
    return action;
}

void FurtherCommands::AddSeparator() {
    menu->insertSeparator(lastPart);
}

QAction* FurtherCommands::AddLast(EndCommand place, const QString& text,
                                  const QList<QKeySequence>& keys, std::function<void()> command) {
    // The first AddLast adds the separator that begins the end part, so later plain commands are
    // inserted above it.
    if (lastPart == nullptr) lastPart = menu->addSeparator();
    QAction* action = Add(text, keys, std::move(command));
    // Add placed the action before lastPart, so it is taken out to be placed among the end
    // commands.
    menu->removeAction(action);
    // Before the first command whose place comes after this one's; else at the very end.
    const auto after = endCommands.upper_bound(place);
    if (after == endCommands.end())
        menu->addAction(action);
    else
        menu->insertAction(after->second, action);
    endCommands[place] = action;
    return action;
}

QList<QAction*> FurtherCommands::Commands() const {
    QList<QAction*> commands;
    // Both lists are read because the open action is only on the window, while the toolbar
    // commands are only in the menu. An action on both is listed once.
    for (QAction* action : menu->actions() + window.actions())
        if (!action->shortcuts().isEmpty() && !commands.contains(action)) commands << action;
    return commands;
}

void FurtherCommands::Popup(const QPoint& where) {
    // A second request while the menu is open is ignored.
    if (menu->isVisible()) return;
    menu->popup(where);
}

QList<QKeySequence> FurtherCommands::TakenKeys() const {
    QList<QKeySequence> keys;
    for (const QAction* action : window.actions())
        keys += action->shortcuts();
    return keys;
}

} // namespace grelk
