#include "scores/store_text.h"

#include <QByteArrayView>
#include <QStringDecoder>

#include <QCoreApplication>
#include <algorithm>

namespace grelk {

namespace {

// Whether the bytes are whole UTF-8 text: shortest forms only, no surrogates, no sequence cut
// off at the end.
bool IsUtf8(std::string_view bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    // The decoding is lazy: only the conversion to a QString reads the bytes.
    QString decoded =
        decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    // A sequence cut off at the end waits for more bytes; a plain one that follows shows it.
    decoded = decoder.decode(QByteArrayView("\n", 1));
    return !decoder.hasError();
}

bool IsControl(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 && c != '\t' && c != '\r';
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
QString AtLine(std::size_t line, const char* what) {
    return QCoreApplication::translate("StoreText", what).arg(static_cast<qulonglong>(line));
}

// What is wrong with one line, or empty. The first fault from the line's start is the one
// told: bytes that are not UTF-8 before a control character are named as such.
QString LineFault(std::size_t lineNumber, std::string_view raw) {
    const auto control = std::find_if(raw.begin(), raw.end(), IsControl);
    if (!IsUtf8(raw.substr(0, static_cast<std::size_t>(control - raw.begin()))))
        return AtLine(lineNumber, QT_TRANSLATE_NOOP("StoreText", "line %1 is not UTF-8 text"));
    if (control != raw.end())
        return AtLine(lineNumber,
                      QT_TRANSLATE_NOOP("StoreText", "line %1 holds a control character"));
    const std::string_view line = Trimmed(raw);
    if (line.empty() || line.front() == ';') return {};
    if (line.front() == '[') {
        if (line.back() != ']')
            return AtLine(
                lineNumber,
                QT_TRANSLATE_NOOP("StoreText", "line %1 opens a section without closing it"));
        return {};
    }
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return AtLine(lineNumber,
                      QT_TRANSLATE_NOOP("StoreText", "line %1 is not a setting (no '=')"));
    if (Trimmed(line.substr(0, equals)).empty())
        return AtLine(lineNumber,
                      QT_TRANSLATE_NOOP("StoreText", "line %1 has a value without a key"));
    return {};
}

} // namespace

QString StoreTextFault(std::string_view text) {
    if (text.size() > MaxStoreTextBytes)
        return QCoreApplication::translate("StoreText", "it is larger than %1 KB")
            .arg(static_cast<qulonglong>(MaxStoreTextBytes / 1024));
    // The reader skips a byte-order mark, so some editors' files read whole.
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
    std::size_t lineNumber = 1;
    for (std::size_t lineStart = 0;; ++lineNumber) {
        const std::size_t end = std::min(text.find('\n', lineStart), text.size());
        QString fault = LineFault(lineNumber, text.substr(lineStart, end - lineStart));
        if (!fault.isEmpty()) return fault;
        if (end == text.size()) return {};
        lineStart = end + 1;
    }
}

} // namespace grelk
