#include "playfield/level_faults.h"
#include "playfield/level_file.h"
#include "playfield/tiles.h"
#include "scores/score_codec.h"
#include "tests/support/fakes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace grelk {
namespace {

using testing::GameRig;
using testing::LevelText;
using testing::Play;

namespace fs = std::filesystem;

// A closed level with the start at (10, 12), changed by `edit`.
std::string Closed(const std::function<void(std::vector<std::string>&)>& edit = {}) {
    std::vector<std::string> rows(20, "#..................#");
    rows.front() = rows.back() = std::string(20, '#');
    rows[12][10] = 'S';
    if (edit) edit(rows);
    return LevelText(rows);
}

void WriteFile(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// The cells outside the 20 x 20 field that hold anything, as "(x,y)=code ".
std::string OutsideTheField(const Game& game) {
    std::string found;
    for (int y = 0; y < BoardStorage; ++y)
        for (int x = 0; x < BoardStorage; ++x) {
            const std::int32_t code = game.Board().At(x, y);
            if ((x >= 20 || y >= 20) && code != TileEmpty)
                found += "(" + std::to_string(x) + "," + std::to_string(y) +
                         ")=" + std::to_string(code) + " ";
        }
    return found;
}

// Level files as a careless editor or an attacker leaves them, and what New Game and a little
// play make of each: nothing crashes or hangs, every fault is told once in the level checker's
// words, a level that reads is played however harsh, and one that cannot be read is refused.
TEST(HostileLevels, EachIsPlayedAsItReadsOrRefusedAndToldOnce) {
    // A worm that crashes at its first step loses a life each time, as in any crash.
    const auto crashedTwice = [](const Game& game) {
        EXPECT_TRUE(game.Playing());
        EXPECT_EQ(game.Lives(), StartLives - 2);
        EXPECT_TRUE(game.WaitingForStart());
    };
    const std::string crashTwice = "S" + std::string(15, '.') + "S" + std::string(15, '.');
    const struct {
        const char* name;
        std::function<void(const fs::path&)> make; // makes the level 1 file
        std::string told;                          // the fault line after "<file>: "
        bool plays;
        std::string script;
        std::function<void(const Game&)> check; // after the script
    } cases[] = {
        {"a link to a file under /proc",
         [](const fs::path& file) { fs::create_symlink("/proc/self/status", file); },
         "row 1, column 1: \"Name:\" is not a whole number; use -1 (start), 0 (empty) or a tile "
         "code 1 to 34",
         true, crashTwice, crashedTwice},
        {"a pipe",
         [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); },
         "cannot be read: it is not a plain file",
         false,
         crashTwice,
         {}},
        {"a folder",
         [](const fs::path& file) { fs::create_directory(file); },
         "cannot be read: it is a folder, not a file",
         false,
         crashTwice,
         {}},
        {"over the size bound",
         [](const fs::path& file) {
             WriteFile(file, Closed() + std::string(MaxLevelFileBytes, ' '));
         },
         "cannot be read: it is larger than 1048576 bytes, far more than 400 numbers need",
         false,
         crashTwice,
         {}},
        {"a byte-order mark",
         [](const fs::path& file) { WriteFile(file, "\xEF\xBB\xBF" + Closed()); }, "", true,
         crashTwice,
         [](const Game& game) { EXPECT_EQ(game.Board().At(0, 0), TileGreyHazard) << "no hole"; }},
        {"no start marker",
         [](const fs::path& file) {
             WriteFile(file, Closed([](auto& rows) { rows[12][10] = '.'; }));
         },
         "no start marker; put -1 in the cell where the worm's head starts", true, crashTwice,
         [&](const Game& game) {
             crashedTwice(game);
             // Laid out head up from the top-left corner, over the border.
             EXPECT_EQ(game.Worm().HeadX, 0);
             EXPECT_EQ(game.Worm().HeadY, 0);
             EXPECT_EQ(game.Board().At(0, 0), TileHeadUp);
             EXPECT_EQ(game.Board().At(0, 4), TileTailUp);
         }},
        {"a second start marker",
         [](const fs::path& file) {
             WriteFile(file, Closed([](auto& rows) { rows[2][4] = 'S'; }));
         },
         "row 3, column 5: another start marker; the worm starts at the last one (row 13, column "
         "11) and this one stays as a hazard; a level has exactly one -1",
         true, crashTwice,
         [](const Game& game) {
             EXPECT_EQ(game.Worm().HeadY, 12);
             EXPECT_EQ(game.Board().At(4, 2), StartMarker);
         }},
        {"a number that is no tile",
         [](const fs::path& file) {
             std::string text = Closed();
             text.replace(text.find("34,34,34"), 8, "34,34,35");
             WriteFile(file, text);
         },
         "row 1, column 3: 35 is not a tile code; use -1 (start), 0 (empty) or 1 to 34",
         true,
         crashTwice,
         {}},
        {"a hazard straight above the start",
         [](const fs::path& file) {
             WriteFile(file, Closed([](auto& rows) { rows[11][10] = '#'; }));
         },
         "row 13, column 11: the cell straight above the start is not free; the worm sets off "
         "upwards and would crash on its first step",
         true, crashTwice,
         [&](const Game& game) {
             crashedTwice(game);
             EXPECT_EQ(game.Worm().HeadY, 12);
             EXPECT_EQ(game.Board().At(10, 11), TileGreyHazard);
         }},
        {"the start on the top row",
         [](const fs::path& file) {
             WriteFile(file, Closed([](auto& rows) {
                           rows[12][10] = '.';
                           rows[0][10] = 'S';
                       }));
         },
         "row 1, column 11: the cell straight above the start is not free; the worm sets off "
         "upwards and would crash on its first step",
         true, crashTwice,
         [&](const Game& game) {
             crashedTwice(game);
             EXPECT_EQ(game.Worm().HeadY, 0);
         }},
        {"worm cells not free",
         [](const fs::path& file) {
             WriteFile(file, Closed([](auto& rows) {
                           for (int y = 13; y <= 16; ++y)
                               rows[static_cast<std::size_t>(y)][10] = '#';
                       }));
         },
         "", true, "S....",
         [](const Game& game) {
             // Laid over, then left behind empty by the tail.
             for (int y = 13; y <= 16; ++y)
                 EXPECT_EQ(game.Board().At(10, y), TileEmpty) << y;
         }},
        {"a border gap, and a crash below the field",
         [](const fs::path& file) {
             WriteFile(file, Closed([](auto& rows) {
                           rows[12][10] = '.';
                           rows[16][10] = 'S';
                           rows[19].replace(8, 4, "....");
                       }));
         },
         "", true, "S L. D" + std::string(25, '.'),
         [](const Game& game) {
             EXPECT_EQ(game.Lives(), 4) << "crashed past the bottom of the storage";
             // Only the new worm's tail lies below the field; the old worm left nothing there.
             EXPECT_EQ(OutsideTheField(game), "(10,20)=19 ");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameRig rig;
        Game& game = rig.TheGame;
        const fs::path file = rig.Folder.Path() / "01.lev";
        c.make(file);
        rig.Rand.PushPlainZimble(3, 3);
        game.NewGame();
        EXPECT_EQ(game.LevelInPlay(), c.plays);
        EXPECT_EQ(game.WaitingForStart(), c.plays);
        EXPECT_EQ(rig.Timer.On, c.plays) << "back on after the message";
        if (c.told.empty()) {
            EXPECT_TRUE(rig.Screen.Messages.empty());
        } else {
            ASSERT_EQ(rig.Screen.Messages.size(), 1u);
            EXPECT_NE(rig.Screen.Messages[0].find(file.string() + ": " + c.told), std::string::npos)
                << rig.Screen.Messages[0];
        }
        const int paints = rig.Screen.Paints;
        Play(game, c.script);
        EXPECT_EQ(rig.Screen.Messages.size(), c.told.empty() ? 0u : 1u) << "told once only";
        if (!c.plays) {
            EXPECT_EQ(rig.Screen.Paints, paints) << "nothing moves";
        }
        if (c.check) c.check(game);
    }
}

// A game whose level file breaks while it is played: the level that cannot be set up, at a level
// end or after a crash, ends the game as a game over, and the score is ranked and saved.
TEST(HostileLevels, ALevelThatCannotBeSetUpMidGameEndsInARankedGameOver) {
    const auto folderInPlace = [](const fs::path& file) {
        fs::remove(file);
        fs::create_directory(file);
    };
    const std::string warp = "S....";            // a zimble, then the warp: level 2
    const std::string crash = "S. L..........."; // a zimble, then left into the wall
    const struct {
        const char* name;
        std::function<void(const fs::path& folder)> breakFiles;
        std::string script;
        const char* file;
        std::string told;
    } cases[] = {
        {"level 2 made a folder", [&](const fs::path& folder) { folderInPlace(folder / "02.lev"); },
         warp, "02.lev", "cannot be read: it is a folder, not a file"},
        {"no level file left",
         [](const fs::path& folder) {
             fs::remove(folder / "01.lev");
             fs::remove(folder / "02.lev");
         },
         warp, "02.lev", "cannot be read: there is no such file"},
        {"level 1 made a folder, then a crash",
         [&](const fs::path& folder) { folderInPlace(folder / "01.lev"); }, crash, "01.lev",
         "cannot be read: it is a folder, not a file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameRig rig;
        Game& game = rig.TheGame;
        WriteFile(rig.Folder.Path() / "01.lev", Closed([](auto& rows) { rows[8][10] = 'W'; }));
        WriteFile(rig.Folder.Path() / "02.lev", Closed());
        rig.Rand.PushPlainZimble(10, 11);
        game.NewGame();
        c.breakFiles(rig.Folder.Path());
        rig.Rand.PushPlainZimble(3, 3);
        rig.Screen.NamesToType.push_back("Ada");
        Play(game, c.script);

        ASSERT_EQ(rig.Screen.Messages.size(), 1u);
        EXPECT_NE(
            rig.Screen.Messages[0].find((rig.Folder.Path() / c.file).string() + ": " + c.told),
            std::string::npos)
            << rig.Screen.Messages[0];
        EXPECT_FALSE(game.Playing());
        EXPECT_FALSE(game.LevelInPlay());
        EXPECT_FALSE(rig.Timer.On);
        EXPECT_EQ(game.ScoreText(), "10");
        EXPECT_EQ(rig.Screen.NameEntryRanks, std::vector<int>{1});
        EXPECT_EQ(rig.Store.Values.at({"Names", " 1"}), "Ada");
        EXPECT_EQ(ScoreFromStoredText(rig.Store.Values.at({"Scores", " 1"})), 10);
    }
}

// A level that loses its start marker while a game is played is set up with the worm in the
// top-left corner and played: its fault is told once, and its crashes are ordinary crashes.
TEST(HostileLevels, ALevelWithoutAStartReachedMidGameIsPlayed) {
    GameRig rig;
    Game& game = rig.TheGame;
    WriteFile(rig.Folder.Path() / "01.lev", Closed([](auto& rows) { rows[8][10] = 'W'; }));
    WriteFile(rig.Folder.Path() / "02.lev", Closed([](auto& rows) { rows[12][10] = '.'; }));
    rig.Rand.PushPlainZimble(10, 11);
    game.NewGame();
    rig.Rand.PushPlainZimble(3, 3);
    Play(game, "S....");

    ASSERT_EQ(rig.Screen.Messages.size(), 1u);
    EXPECT_NE(rig.Screen.Messages[0].find((rig.Folder.Path() / "02.lev").string() +
                                          ": no start marker; put -1 in the cell where the "
                                          "worm's head starts"),
              std::string::npos)
        << rig.Screen.Messages[0];
    EXPECT_TRUE(game.Playing());
    EXPECT_EQ(game.CurrentLevel(), 2);
    EXPECT_TRUE(game.WaitingForStart());
    EXPECT_TRUE(rig.Timer.On);
    EXPECT_EQ(game.Worm().HeadX, 0);
    EXPECT_EQ(game.Worm().HeadY, 0);

    rig.Rand.PushPlainZimble(3, 3);
    Play(game, "S.");
    EXPECT_EQ(game.Lives(), StartLives - 1);
    EXPECT_EQ(game.CurrentLevel(), 2);
    EXPECT_TRUE(game.WaitingForStart());
    EXPECT_EQ(game.ScoreText(), "10");
    EXPECT_EQ(rig.Screen.Messages.size(), 1u) << "told once only";
    EXPECT_TRUE(rig.Screen.NameEntryRanks.empty());
}

} // namespace
} // namespace grelk
