#include "ui/fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace grelk {

QFont NamedFont(const QString& family, double points, bool bold, bool underline) {
    // A family that is not installed would still cost a search for its substitutes in every
    // font made from it, and the stand-ins are what it comes to anyway.
    static const QStringList installed = QFontDatabase::families();
    QStringList families = {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    if (installed.contains(family)) families.prepend(family);
    QFont font;
    font.setFamilies(families);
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
