#pragma once

#include <QCoreApplication>
#include <QString>

#include <string>
#include <string_view>

namespace grelk {

// The game's texts are UTF-8; Qt's are QStrings.
inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A translated text back in the game's UTF-8. Without an installed translation (the tests, the
// command-line tools) QCoreApplication::translate gives the English text as written.
inline std::string Utf8(const QString& text) {
    return text.toStdString();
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
