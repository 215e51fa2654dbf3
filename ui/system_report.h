#pragma once

#include <QString>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace grelk {

using FactLines = std::vector<std::pair<std::string, std::string>>;

// The sound library's facts come from the program that links it; the windows do not.
void SetAudioFacts(std::function<FactLines()> describe);

// The facts a player pastes into a bug report, one "Name: value" line each: the game and its
// version, the operating system and kernel, the processor, the memory, Qt, SDL, the audio
// output and every screen with its size and scale.
QString SystemReport();

// The processor's model from the text of /proc/cpuinfo; empty when it names none.
QString CpuModelFrom(const QString& cpuInfo);

} // namespace grelk
