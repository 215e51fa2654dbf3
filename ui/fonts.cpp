#include "ui/fonts.h"

#include <QStringList>

namespace grelk {

QFont NamedFont(const QString& family, double points, bool bold, bool underline) {
    QFont font;
    font.setFamilies({family, QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

QFont StandardFont() {
    return NamedFont(QStringLiteral("MS Sans Serif"), 8);
}

} // namespace grelk
