#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace grelk {

// 16-bit PCM sound, samples interleaved by channel.
struct WaveData {
    int Rate = 44100;
    int Channels = 1;
    std::vector<std::int16_t> Samples;
};

// Writes a canonical RIFF/WAVE file; false when the file cannot be written.
bool WriteWave(const std::filesystem::path& file, const WaveData& wave);

// Reads a 16-bit PCM WAVE file, skipping chunks it does not need; nothing when the file is
// missing, is not 16-bit PCM or is cut short.
std::optional<WaveData> ReadWave(const std::filesystem::path& file);

} // namespace grelk
