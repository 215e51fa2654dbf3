#pragma once

#include <QMessageBox>
#include <QPixmap>

class QApplication;

namespace grelk {

// The message boxes' question, information, warning and critical icons, drawn for `scale`
// device pixels to a pixel: the style's own are 32 × 32 pixel drawings, enlarged and blocky on
// a zoomed window. Null for NoIcon.
// `times` its usual size, drawn for that size (a message box enlarged in full screen).
QPixmap MessageIcon(QMessageBox::Icon kind, qreal scale, qreal times = 1);

// From now on every message box that shows on a scaled screen carries its icon drawn for that
// scale, as the toolbar's pictures are; at 1× it keeps the style's own.
void KeepMessageIconsSharp(QApplication& app);

} // namespace grelk
