#pragma once

#include <QSize>

class QWidget;

namespace grelk {

// Puts `dialog` centred on its owner's window (on the screen when it has none), kept on that
// screen. It places the inside of the window, which the program always knows, so every opening
// lands on the same spot whether or not the window manager has told the frame's size yet.
// Call it on every showing, before the window is mapped (from showEvent).
void CentreOnOwner(QWidget& dialog);

// Puts `window` (a window of its own, not yet shown) beside `other` on `other`'s screen: to its
// right where the screen has room, else to its left, else centred on it. Frames are taken to be
// as wide as `other`'s.
void PlaceBeside(QWidget& window, const QWidget& other);

// The inside size of a window whose outside (frame included) is `outer`: the frame the window
// manager gave `dialog`, or while that is unknown the frame of its owner.
QSize InsideOf(const QWidget& dialog, QSize outer);

} // namespace grelk
