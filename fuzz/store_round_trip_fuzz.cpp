// A settings file of any bytes, loaded as the top-ten table, saved and loaded again as the game
// does: whatever the first load found, the game's own save must read back whole, as the same
// table. A file that never heals would be told as damaged, and copied aside, at every start.
#include "fuzz/fuzz_ports.h"
#include "scores/score_codec.h"
#include "scores/score_table.h"
#include "storage/settings_store.h"

#include <QString>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

namespace {

struct Run {
    explicit Run(const std::filesystem::path& file)
        : store(QString::fromStdString(file.string())), table(store) {}
    bool Save() {
        return table.SaveScores([this](const QString&) { ++Messages; });
    }
    grelk::SettingsStore store;
    grelk::ScoreTable table;
    int Messages = 0;
};

// A score as the save stores it: an empty row as 0, and no larger than its stored form holds.
std::int64_t Saved(const std::optional<std::int64_t>& score) {
    return std::min(score.value_or(0), std::int64_t{grelk::MaxStoredScore});
}

} // namespace

// Every run saves twice, and a save waits for the disk: a folder in memory, where there is one,
// keeps the runs many.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (std::filesystem::is_directory("/dev/shm")) ::setenv("TMPDIR", "/dev/shm", 1);
    // The save stages its copy in the user's runtime folder: one in memory too, of the run's own.
    const auto runtime = grelk::fuzz::RunFolder("store_round_trip") / "runtime";
    std::filesystem::create_directories(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto folder = grelk::fuzz::RunFolder("store_round_trip") / "config";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto file = folder / "Grelk!.conf";
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    Run first(file);
    first.table.LoadScores();
    if (!first.Save()) std::abort();

    Run second(file);
    second.table.LoadScores();
    // Saving again tells nothing: the second load found no fault to keep aside.
    if (!second.Save() || second.Messages != 0) std::abort();
    if (second.table.LastTypedName() != first.table.LastTypedName()) std::abort();
    for (std::size_t row = 1; row < first.table.Rows().size(); ++row) {
        const grelk::ScoreRow& before = first.table.Rows()[row];
        const grelk::ScoreRow& after = second.table.Rows()[row];
        if (after.Name != before.Name || Saved(after.Score) != Saved(before.Score)) std::abort();
    }
    return 0;
}
