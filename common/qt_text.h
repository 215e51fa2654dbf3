#pragma once

#include <QCoreApplication>
#include <QString>

#include <string_view>

namespace grelk {

// The game's texts are UTF-8; Qt's are QStrings.
inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A text about `count` things: a translation of `many` holds every plural form of its language,
// while English, untranslated, takes `one` for a single thing. %n in either is the count.
inline QString CountedText(const char* context, const char* one, const char* many, int count) {
    const QString number = QString::number(count);
    QString translated = QCoreApplication::translate(context, many, nullptr, count);
    if (translated != QString::fromUtf8(many).replace(QStringLiteral("%n"), number))
        return translated;
    return QString::fromUtf8(count == 1 ? one : many).replace(QStringLiteral("%n"), number);
}

} // namespace grelk
