#pragma once

#include "preferences/preferences.h"

#include <QDialog>
#include <QList>

class QAction;
class QTreeWidget;

namespace grelk {

// Keyboard Shortcuts: every command that has keys, with its keys, and the keys that steer the
// worm as the preferences set them, in the player's language. It is built from the commands
// themselves at each opening, so it always says what the keys do now.
class ShortcutsWindow : public QDialog {
    Q_OBJECT
public:
    ShortcutsWindow(const QList<QAction*>& commands, const Preferences& values, QWidget* owner);

    // The keys of a command as the window shows them.
    static QString KeysOf(const QAction& command);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QTreeWidget* lstShortcuts = nullptr;
};

} // namespace grelk
