#pragma once

#include <string>
#include <utility>
#include <vector>

namespace grelk {

// The sound facts a bug report needs, as "name, value" lines: the SDL libraries the game runs
// with, and the output it plays through ("no audio output" while none is open).
std::vector<std::pair<std::string, std::string>> DescribeAudio();

} // namespace grelk
