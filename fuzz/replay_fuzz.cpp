// Any bytes as a replay: the reader refuses them in words or reads a replay that writes out
// and reads back as the same, and a short replay it reads plays out without a crash or a hang.
#include "replay/replay_runner.h"
#include "replay/replay_text.h"

#include <QLoggingCategory>

#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        QLoggingCategory::setFilterRules(QStringLiteral("grelk.game.warning=false"));
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const grelk::ReplayRead read = grelk::ParseReplay(text);
    if (!read.Replay) {
        if (read.Error.empty()) std::abort();
        return 0;
    }
    const std::string written = grelk::ReplayText(*read.Replay);
    const grelk::ReplayRead again = grelk::ParseReplay(written);
    if (!again.Replay || !(*again.Replay == *read.Replay) ||
        grelk::ReplayText(*again.Replay) != written)
        std::abort();
    (void)grelk::ReplayIdentity(*read.Replay);
    // Long replays are the benchmark's and the tests' to run; the fuzzer keeps to quick ones.
    if (read.Replay->Steps <= 3000 && read.Replay->Draws <= 10000) {
        const std::filesystem::path levels = GRELK_LEVELS_FOLDER;
        (void)grelk::ReplayRunner(*read.Replay, levels, levels).Run();
    }
    return 0;
}
