#pragma once

#include <string>
#include <string_view>

namespace grelk {

// The decimal number a text begins with (after leading blanks); 0 for an empty text or one
// that does not begin with a number.
double NumericValue(std::string_view text);

// A whole number written in decimal, the way the score box shows it.
std::string WholeText(double value);

} // namespace grelk
