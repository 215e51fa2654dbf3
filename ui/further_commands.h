#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>

#include <functional>
#include <map>

class QAction;
class QMainWindow;
class QMenu;
class QPoint;

namespace grelk {

// The commands kept at the menu's end, below whatever is added later, in this order whichever
// part of the game adds them and when.
enum class EndCommand {
    WhereAmI,
    WatchLastGame,
    WatchTopScore,
    OpenReplay,
    ExportReplay,
    SendToWorldTopTen,
    KeyboardShortcuts,
};

// The menu of further commands: the one place for commands beyond the toolbar. It opens on the
// right mouse button anywhere over the main window, on the Menu key and on Shift+F10, and lists
// the toolbar's commands with their keys before the further ones. The window keeps its layout:
// the menu is a popup, never a menu bar.
class FurtherCommands : public QObject {
    Q_OBJECT
public:
    // `opening` runs as the menu opens; the window pauses a moving game there.
    FurtherCommands(QMainWindow& window, const QList<QAction*>& toolbarCommands,
                    std::function<void()> opening);

    // A further command with its keys, which work with the menu closed too.
    QAction* Add(const QString& text, const QList<QKeySequence>& keys,
                 std::function<void()> command);
    // A command that is on or off; `command` gets the new state.
    QAction* AddCheck(const QString& text, const QList<QKeySequence>& keys,
                      std::function<void(bool)> command);
    void AddSeparator();
    // A command that stays at the menu's end, below whatever is added later, at its place.
    QAction* AddLast(EndCommand place, const QString& text, const QList<QKeySequence>& keys,
                     std::function<void()> command);

    // Every command that has keys, in the menu's order, then the window's others (the keys that
    // open the menu): what the Keyboard Shortcuts window lists.
    QList<QAction*> Commands() const;

    // Opens the menu at a point of the screen.
    void Popup(const QPoint& where);
    QMenu* Menu() const { return menu; }
    // Every key that runs a command of the window, so nothing else takes one of them.
    QList<QKeySequence> TakenKeys() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* NewAction(const QString& text, const QList<QKeySequence>& keys);

    QMainWindow& window;
    QMenu* menu = nullptr;
    // The separator above the commands kept at the end; none until one is added.
    QAction* lastPart = nullptr;
    // The commands at the end, by their places.
    std::map<EndCommand, QAction*> endCommands;
};

} // namespace grelk
