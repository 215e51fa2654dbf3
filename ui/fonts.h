#pragma once

#include <QFont>
#include <QString>

namespace grelk {

// The named font where installed, else the platform's sans-serif at the same size and weight.
QFont NamedFont(const QString& family, double points, bool bold = false, bool underline = false);

// The windows' standard font: MS Sans Serif 8 pt, or its stand-in.
QFont StandardFont();

// `font`, made smaller where `text` would need more than `room` pixels across: a word in a box
// of fixed width is shown whole, never cut and never run into its neighbour, in any language.
QFont FittedFont(QFont font, const QString& text, int room);

} // namespace grelk
