#pragma once

#include <string>
#include <string_view>

namespace grelk {

// The decimal number a text begins with (after leading blanks); 0 for an empty text or one
// that does not begin with a number.
double NumericValue(std::string_view text);

} // namespace grelk
