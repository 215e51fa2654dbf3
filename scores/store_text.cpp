#include "scores/store_text.h"

#include <QCoreApplication>

namespace grelk {

namespace {

// Length of the UTF-8 sequence starting at text[at], or 0 when it is not a whole, shortest-form
// sequence of a code point other than a surrogate.
std::size_t Utf8Length(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    char32_t point = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        point = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        point = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        point = lead & 0x07u;
    } else {
        return 0;
    }
    if (text.size() - at < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0u) != 0x80u) return 0;
        point = (point << 6) | (byte(at + i) & 0x3Fu);
    }
    const bool overlong = (length == 3 && point < 0x800) || (length == 4 && point < 0x10000);
    const bool surrogate = point >= 0xD800 && point <= 0xDFFF;
    if (overlong || surrogate || point > 0x10FFFF) return 0;
    return length;
}

std::string_view Trimmed(std::string_view line) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!line.empty() && blank(line.front()))
        line.remove_prefix(1);
    while (!line.empty() && blank(line.back()))
        line.remove_suffix(1);
    return line;
}

// The reason as a whole sentence per fault, so a translation may put the line number anywhere.
std::string AtLine(std::size_t line, const char* what) {
    return QCoreApplication::translate("StoreText", what)
        .arg(static_cast<qulonglong>(line))
        .toStdString();
}

} // namespace

std::string StoreTextFault(std::string_view text) {
    if (text.size() > MaxStoreTextBytes)
        return QCoreApplication::translate("StoreText", "it is larger than %1 KB")
            .arg(static_cast<qulonglong>(MaxStoreTextBytes / 1024))
            .toStdString();
    // The reader skips a byte-order mark, so some editors' files read whole.
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
    std::size_t lineNumber = 1;
    std::size_t lineStart = 0;
    for (std::size_t at = 0; at <= text.size();) {
        if (at == text.size() || text[at] == '\n') {
            const std::string_view line = Trimmed(text.substr(lineStart, at - lineStart));
            if (!line.empty() && line.front() != ';') {
                if (line.front() == '[') {
                    if (line.back() != ']')
                        return AtLine(
                            lineNumber,
                            QT_TRANSLATE_NOOP("StoreText",
                                              "line %1 opens a section without closing it"));
                } else {
                    const std::size_t equals = line.find('=');
                    if (equals == std::string_view::npos)
                        return AtLine(
                            lineNumber,
                            QT_TRANSLATE_NOOP("StoreText", "line %1 is not a setting (no '=')"));
                    if (Trimmed(line.substr(0, equals)).empty())
                        return AtLine(
                            lineNumber,
                            QT_TRANSLATE_NOOP("StoreText", "line %1 has a value without a key"));
                }
            }
            ++lineNumber;
            lineStart = ++at;
            continue;
        }
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte < 0x20 && byte != '\t' && byte != '\r')
            return AtLine(lineNumber,
                          QT_TRANSLATE_NOOP("StoreText", "line %1 holds a control character"));
        const std::size_t length = Utf8Length(text, at);
        if (length == 0)
            return AtLine(lineNumber, QT_TRANSLATE_NOOP("StoreText", "line %1 is not UTF-8 text"));
        at += length;
    }
    return {};
}

} // namespace grelk
