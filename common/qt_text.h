#pragma once

#include <QString>

#include <string_view>

namespace grelk {

// The game's texts are UTF-8; Qt's are QStrings.
inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace grelk
