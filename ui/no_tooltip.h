#pragma once

class QWidget;

namespace grelk {

// Keeps `widget` from ever showing a tooltip. Clearing the tooltip of a button's action does
// not: an empty one falls back to the button's caption.
void SuppressToolTip(QWidget& widget);

} // namespace grelk
