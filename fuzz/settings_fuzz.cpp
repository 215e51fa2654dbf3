// A settings file of any bytes, loaded as the top-ten table: the game must not crash, and every
// score it loads is empty or digits.
#include "flow/game.h"
#include "fuzz/fuzz_ports.h"
#include "scores/settings_store.h"

#include <QString>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = grelk::fuzz::RunFolder("settings") / "Grelk!.conf";
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    grelk::SettingsStore store(QString::fromStdString(file.string()));
    grelk::fuzz::CheckingScreen screen;
    grelk::fuzz::QuietTimer timer;
    grelk::fuzz::SilentSounds sounds;
    grelk::fuzz::RepeatableRandom random(1);
    grelk::Game game(screen, timer, sounds, random, store, grelk::fuzz::RunFolder("settings"));
    game.LoadScores();
    for (const grelk::ScoreRow& row : game.TopScores())
        if (!std::all_of(row.Score.begin(), row.Score.end(),
                         [](char c) { return c >= '0' && c <= '9'; }))
            std::abort();
    return 0;
}
