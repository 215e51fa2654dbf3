#pragma once

#include <QSize>

class QWidget;

namespace grelk {

// Puts `dialog` centred on its owner's window (on the screen when it has none), kept on that
// screen. It places the inside of the window, which the program always knows, so every opening
// lands on the same spot whether or not the window manager has told the frame's size yet.
// Call it on every showing, before the window is mapped (from showEvent).
void CentreOnOwner(QWidget& dialog);

// The inside size of a window whose outside (frame included) is `outer`: the frame the window
// manager gave `dialog`, or while that is unknown the frame of its owner.
QSize InsideOf(const QWidget& dialog, QSize outer);

} // namespace grelk
