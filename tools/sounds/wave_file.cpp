/*
 * Converts between WaveData and the bytes of a RIFF/WAVE file. WriteWave builds the whole file in
 * memory, a 44-byte header followed by little-endian 16-bit samples, and writes it in one go.
 * ReadWave loads the whole file, walks its chunks, takes channels and rate from the fmt chunk and
 * returns at the first data chunk that follows it.
 */
#include "tools/sounds/wave_file.h"

#include <fstream>
#include <string>

namespace grelk {

namespace {

void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Assembles from the highest byte down, so the bytes 0x34 0x12 read as 0x1234.
std::uint32_t GetLittleEndian(const std::string& in, std::size_t at, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(in[at + static_cast<std::size_t>(i)]);
    return value;
}

} // namespace

bool WriteWave(const std::filesystem::path& file, const WaveData& wave) {
    // Two bytes per sample; the RIFF size, 36 more, counts everything after its own eight bytes.
    const auto dataBytes = static_cast<std::uint32_t>(wave.Samples.size() * 2);
    const auto channels = static_cast<std::uint32_t>(wave.Channels);
    const auto rate = static_cast<std::uint32_t>(wave.Rate);
    std::string out = "RIFF";
    PutLittleEndian(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    PutLittleEndian(out, 16, 4);
    PutLittleEndian(out, 1, 2); // PCM
    PutLittleEndian(out, channels, 2);
    PutLittleEndian(out, rate, 4);
    // Byte rate and block align both assume two bytes per sample per channel.
    PutLittleEndian(out, rate * channels * 2, 4);
    PutLittleEndian(out, channels * 2, 2);
    PutLittleEndian(out, 16, 2);
    out += "data";
    PutLittleEndian(out, dataBytes, 4);
    for (const std::int16_t sample : wave.Samples)
        PutLittleEndian(out, static_cast<std::uint16_t>(sample), 2);
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream.write(out.data(), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(stream);
}

std::optional<WaveData> ReadWave(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    const std::string in((std::istreambuf_iterator<char>(stream)),
                         std::istreambuf_iterator<char>());
    if (in.size() < 12 || in.compare(0, 4, "RIFF") != 0 || in.compare(8, 4, "WAVE") != 0)
        return std::nullopt;
    WaveData wave;
    bool haveFormat = false;
    for (std::size_t at = 12; at + 8 <= in.size();) {
        const std::string id = in.substr(at, 4);
        const std::size_t size = GetLittleEndian(in, at + 4, 4);
        const std::size_t body = at + 8;
        // Written as a subtraction so a huge size cannot overflow the sum; the loop condition
        // keeps body within the file.
        if (size > in.size() - body) return std::nullopt;
        if (id == "fmt " && size >= 16) {
            // Offset 14 of the format body is bits per sample; anything but 16-bit PCM is refused.
            if (GetLittleEndian(in, body, 2) != 1 || GetLittleEndian(in, body + 14, 2) != 16)
                return std::nullopt;
            wave.Channels = static_cast<int>(GetLittleEndian(in, body + 2, 2));
            wave.Rate = static_cast<int>(GetLittleEndian(in, body + 4, 4));
            haveFormat = true;
        } else if (id == "data" && haveFormat) {
            // An odd last byte is dropped.
            for (std::size_t i = 0; i + 1 < size; i += 2)
                wave.Samples.push_back(static_cast<std::int16_t>(GetLittleEndian(in, body + i, 2)));
            return wave;
        }
        at = body + size + (size & 1); // chunks are padded to an even length
    }
    return std::nullopt;
}

} // namespace grelk
