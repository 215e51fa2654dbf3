// A settings file of any bytes, loaded as the top-ten table: the game must not crash, and every
// score it loads is empty or a score a game can make.
#include "fuzz/fuzz_ports.h"
#include "scores/score_table.h"
#include "storage/settings_store.h"

#include <QString>

#include <cstdlib>
#include <filesystem>
#include <fstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = grelk::fuzz::RunFolder("settings") / "Grelk!.conf";
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    grelk::SettingsStore store(QString::fromStdString(file.string()));
    grelk::ScoreTable table(store);
    table.LoadScores();
    for (const grelk::ScoreRow& row : table.Rows())
        if (row.Score && *row.Score < 0) std::abort();
    return 0;
}
