#pragma once

#include <QString>

#include <string>
#include <utility>
#include <vector>

namespace grelk {

using FactLines = std::vector<std::pair<std::string, std::string>>;

// The facts a player pastes into a bug report, one "Name: value" line each: the game and its
// version, the operating system and kernel, the processor, the memory, Qt, the sound
// library's `audio` facts ("Audio: no audio output" when there are none) and every screen with
// its size and scale.
QString SystemReport(const FactLines& audio);

// The processor's model from the text of /proc/cpuinfo; empty when it names none.
QString CpuModelFrom(const QString& cpuInfo);

} // namespace grelk
