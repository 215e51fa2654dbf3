#pragma once

#include "input/pad_button.h"

#include <QObject>

namespace grelk {

class MainWindow;

// What the gamepad's buttons do in the game's windows. Over the main window they act as its
// keys: the headings as the cursor keys, the south button as Space, Start as the Pause button;
// the east button does nothing there. In a dialog, a menu or the name entry they act as keys
// too: the headings move the focus, the south button presses the focused or default button,
// the east button is Esc. Nothing counts while another application has the focus.
class PadKeys : public QObject {
    Q_OBJECT
public:
    explicit PadKeys(MainWindow& window);

    void Press(grelk::PadButton button);
    // The pad in use was pulled out: a moving game pauses, as leaving the window does.
    void PadLost();

private:
    // The play field, or whatever holds the keyboard in an open dialog or menu.
    void SendKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    MainWindow& window;
};

} // namespace grelk
