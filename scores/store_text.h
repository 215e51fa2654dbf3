#pragma once

#include <QString>

#include <cstddef>
#include <string>
#include <string_view>

namespace grelk {

// The stored table is a few hundred bytes; anything far larger is not ours to parse.
inline constexpr std::size_t MaxStoreTextBytes = 64 * 1024;

// What in the settings file's text its reader would silently drop or change, in words: bytes
// that are not UTF-8, control characters (but tab, carriage return and DEL, which it keeps), a
// section header without its closing bracket, a line that is neither blank, a comment, a section
// header nor a key with a value. Empty when the text reads whole.
QString StoreTextFault(std::string_view text);

} // namespace grelk
