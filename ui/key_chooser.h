#pragma once

#include "preferences/preferences.h"

#include <QDialog>
#include <QKeySequence>
#include <QList>

class QLabel;

namespace grelk {

// Asks for the four steering keys in turn: up, down, left, right. A key that may not steer is
// refused with a word why, and the same heading is asked again. Esc or Cancel gives up.
class KeyChooser : public QDialog {
    Q_OBJECT
public:
    // `taken`: the keys of the game's commands.
    KeyChooser(QList<QKeySequence> taken, QWidget* owner);

    // The keys chosen; whole once the dialog is accepted.
    const std::array<ChosenKey, SteeringHeadings>& Keys() const { return keys; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Tab is a key like any other here: it is refused, not used to move.
    bool focusNextPrevChild(bool) override { return false; }

private:
    void Ask();

    QList<QKeySequence> takenKeys;
    std::array<ChosenKey, SteeringHeadings> keys{};
    std::size_t heading = 0;
    QLabel* lblAsk = nullptr;
    QLabel* lblRefusal = nullptr;
};

} // namespace grelk
