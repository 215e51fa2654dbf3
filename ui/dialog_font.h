#pragma once

#include <QFont>
#include <QString>

namespace grelk {

// The dialogs' standard font: MS Sans Serif 8 pt where installed, else the platform's
// sans-serif at the same size.
inline QFont StandardFont() {
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8);
    return font;
}

// A fixed-size tool window without a close, minimise or maximise box.
inline constexpr Qt::WindowFlags ToolDialogFlags =
    Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;

} // namespace grelk
