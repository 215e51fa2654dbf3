// Where the game looks for its level files and sounds: beside itself first, then in the
// installed data folder, wherever the install lies and however the game was started.

#include "app/program_folder.h"
#include "tests/support/fakes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace grelk {
namespace {

namespace fs = std::filesystem;

struct Layout {
    const char* name;
    bool dataBeside;    // 01.lev beside the executable
    bool dataInstalled; // 01.lev in share/games/grelk
    bool installedChosen;
};

class ProgramFolder : public ::testing::TestWithParam<Layout> {};

// A prefix as an install lays it out: games/grelk, share/games/grelk/.
TEST_P(ProgramFolder, PrefersTheFolderBesideTheExecutableThenTheInstalledOne) {
    const Layout& layout = GetParam();
    testing::TempFolder prefix;
    const fs::path games = prefix.Path() / "games";
    const fs::path data = prefix.Path() / "share" / "games" / "grelk";
    fs::create_directories(games);
    fs::create_directories(data);
    const auto touch = [](const fs::path& file) { std::ofstream(file) << "0\n"; };
    touch(games / "grelk");
    if (layout.dataBeside) touch(games / "01.lev");
    if (layout.dataInstalled) touch(data / "01.lev");

    const fs::path folder = FindProgramFolder(games / "grelk", "../share/games/grelk");
    const fs::path expected = layout.installedChosen ? data : games;
    EXPECT_EQ(folder, fs::canonical(expected));
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, ProgramFolder,
    ::testing::Values(Layout{"BuildTreeOrUnpackedCopy", true, false, false},
                      Layout{"BesideWinsOverInstalled", true, true, false},
                      Layout{"Installed", false, true, true},
                      // Nothing anywhere: the game then names the missing file beside itself.
                      Layout{"NoDataAnywhere", false, false, false}),
    [](const ::testing::TestParamInfo<Layout>& layout) { return std::string(layout.param.name); });

// A symlink in a folder on the PATH must not make the game look beside the symlink.
TEST(ProgramFolderThroughSymlink, FollowsTheLinkToTheInstalledData) {
    testing::TempFolder prefix;
    testing::TempFolder elsewhere;
    const fs::path games = prefix.Path() / "games";
    const fs::path data = prefix.Path() / "share" / "games" / "grelk";
    fs::create_directories(games);
    fs::create_directories(data);
    std::ofstream(games / "grelk") << "";
    std::ofstream(data / "01.lev") << "0\n";
    const fs::path link = elsewhere.Path() / "grelk";
    fs::create_symlink(games / "grelk", link);

    EXPECT_EQ(FindProgramFolder(link, "../share/games/grelk"), fs::canonical(data));
}

} // namespace
} // namespace grelk
