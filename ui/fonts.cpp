#include "ui/fonts.h"

#include <QFontMetrics>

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

QFont FittedFont(QFont font, const QString& text, int room) {
    // Smaller by steps of a quarter point until the text fits, and never below a third.
    const double points = font.pointSizeF();
    while (QFontMetrics(font).horizontalAdvance(text) > room && font.pointSizeF() > points / 3)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    return font;
}

} // namespace grelk
