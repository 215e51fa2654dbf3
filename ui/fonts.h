#pragma once

#include <QFont>
#include <QString>

namespace grelk {

// The named font where installed, else the platform's sans-serif at the same size and weight.
QFont NamedFont(const QString& family, double points, bool bold = false, bool underline = false);

// The windows' standard font: MS Sans Serif 8 pt, or its stand-in.
QFont StandardFont();

} // namespace grelk
