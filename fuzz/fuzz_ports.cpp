/*
 * Implements the fuzz ports: a screen that aborts on a missing picture, a cell off a 40 by 40
 * board, a life icon or a rank out of range; an xorshift generator; a score store kept in a map; a
 * scratch folder for each process; and an FNV-1a hash of the input. Fail writes what went wrong
 * and three numbers to standard error, then aborts, so the fuzzer keeps the input as a crash.
 */
#include "fuzz/fuzz_ports.h"

#include "playfield/tiles.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace grelk::fuzz {

namespace {
[[noreturn]] void Fail(const char* what, int a, int b, int c) {
    std::fprintf(stderr, "fuzz: %s (%d, %d, %d)\n", what, a, b, c);
    std::abort();
}
} // namespace

void CheckingScreen::PaintTile(int image, int x, int y) {
    if (!HasPicture(image)) Fail("painted a picture that does not exist", image, x, y);
    if (x < 0 || y < 0 || x >= 40 || y >= 40) Fail("painted outside the board", image, x, y);
}

void CheckingScreen::ShowLifeIcon(int index, bool) {
    if (index < 0 || index >= 5) Fail("showed a life icon that does not exist", index, 0, 0);
}

QString CheckingScreen::EnterName(int rank) {
    if (rank < 1 || rank > 10) Fail("asked for a name at a rank off the table", rank, 0, 0);
    return QStringLiteral("fuzz");
}

float RepeatableRandom::Next() {
    // xorshift32: plenty for placing food.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // The top 24 of the 32 state bits, divided by 2^24, so the value is always below 1.
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
}

StoreContents MemoryStore::ReadAll(const std::vector<StoreKey>& keys) {
    StoreContents contents;
    for (const StoreKey& key : keys) {
        const auto found = values.find({key.Section, key.Key});
        // A key never written reads as an empty string, so Values stays in step with keys, one
        // entry each.
        contents.Values.push_back(found == values.end() ? QString() : found->second);
    }
    return contents;
}

QString MemoryStore::WriteAll(const std::vector<StoreValue>& written) {
    for (const StoreValue& value : written)
        values[{value.Section, value.Key}] = value.Value;
    return {};
}

const std::filesystem::path& RunFolder(const std::string& target) {
    // Never destroyed before exit, so the clean-up below can still name it.
    static const std::filesystem::path& folder = *new std::filesystem::path([&target] {
        auto path = std::filesystem::temp_directory_path() /
                    ("grelk-" + target + "-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        // Registered once, inside the static's initialiser; at exit the call to RunFolder returns
        // the folder already made, whatever target it names.
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(RunFolder({}), ignored);
        });
        return path;
    }());
    return folder;
}

std::uint32_t Hash(const std::uint8_t* data, std::size_t size) {
    std::uint32_t hash = 2166136261u; // FNV-1a
    for (std::size_t i = 0; i < size; ++i)
        hash = (hash ^ data[i]) * 16777619u;
    return hash;
}

} // namespace grelk::fuzz
