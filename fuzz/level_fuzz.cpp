// A level file of any bytes, set up and played: the game must neither crash nor paint what does
// not exist, whatever the file holds.
#include "flow/game.h"
#include "fuzz/fuzz_ports.h"
#include "playfield/level_faults.h"
#include "playfield/level_file.h"

#include <QLoggingCategory>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace {

// Keys of a short game: start, a few turns, enough ticks to crash through every life.
constexpr std::string_view Script = "S....L..U...R....D..S....U..L....S....R...S.......U.S.......";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Faulty levels are the normal case here; a warning for each would drown the fuzzer's own
    // output.
    static const bool quiet = [] {
        QLoggingCategory::setFilterRules(QStringLiteral("grelk.game.warning=false"));
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    // The parser and the words for its faults on their own.
    const grelk::ParsedLevel parsed = grelk::ParseLevel(text);
    if (parsed.NumbersRead > grelk::LevelCells) std::abort();
    for (const auto& problem : grelk::ContentProblems(parsed))
        (void)grelk::ProblemLine("01.lev", problem);

    // The same bytes as the first level of a game.
    std::ofstream(grelk::fuzz::RunFolder("level") / "01.lev", std::ios::binary | std::ios::trunc)
        .write(text.data(), static_cast<std::streamsize>(text.size()));
    grelk::fuzz::CheckingScreen screen;
    grelk::fuzz::QuietTimer timer;
    grelk::fuzz::SilentSounds sounds;
    grelk::fuzz::RepeatableRandom random(grelk::fuzz::Hash(data, size));
    grelk::fuzz::MemoryStore store;
    grelk::Game game(screen, timer, sounds, random, store, grelk::fuzz::RunFolder("level"));
    game.Init();
    game.NewGame();
    for (const char step : Script) {
        switch (step) {
        case '.':
            game.Tick();
            break;
        case 'S':
            game.KeyDown(grelk::KeyCommand::Space);
            break;
        case 'L':
            game.KeyDown(grelk::KeyCommand::Left);
            break;
        case 'U':
            game.KeyDown(grelk::KeyCommand::Up);
            break;
        case 'R':
            game.KeyDown(grelk::KeyCommand::Right);
            break;
        case 'D':
            game.KeyDown(grelk::KeyCommand::Down);
            break;
        }
    }
    return 0;
}
