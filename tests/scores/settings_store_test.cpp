#include "scores/settings_store.h"
#include "tests/support/fakes.h"
#include "tests/support/position.h"

#include <QSettings>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace grelk {
namespace {

using testing::TempFolder;

// The real store, kept in a folder of its own: the user's settings are never touched.
struct SettingsStoreTest : ::testing::Test {
    SettingsStoreTest() {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString(folder.Path().string()));
    }
    std::string FileText() const {
        std::ifstream in(folder.Path() / "Grelk!.conf");
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    TempFolder folder;
};

TEST_F(SettingsStoreTest, KeepsTextsUnderSpacedKeysAcrossRuns) {
    const std::pair<const char*, const char*> values[] = {
        {" 1", "Ada"},       {" 2", "  spaced  "}, {" 3", "Smith, John; \"J\" = \\ #1 @x"},
        {" 4", "Grüße Zoë"}, {" 5", ""},           {" 10", "Tenth"},
    };
    {
        SettingsStore store;
        for (const auto& [key, value] : values)
            store.Write("Names", key, value);
        store.Write("Scores", " 1", "bMnEg");
    }
    // A new store, as the next run of the game would open it.
    SettingsStore store;
    for (const auto& [key, value] : values)
        EXPECT_EQ(store.Read("Names", key), value) << '"' << key << '"';
    EXPECT_EQ(store.Read("Scores", " 1"), "bMnEg");
    // The bare digits are another key; absent keys and sections read empty.
    EXPECT_EQ(store.Read("Names", "1"), "");
    EXPECT_EQ(store.Read("Names", " 6"), "");
    EXPECT_EQ(store.Read("Nowhere", " 1"), "");
    EXPECT_NE(FileText().find("[Names]"), std::string::npos);
}

TEST_F(SettingsStoreTest, CarriesTheTableFromOneGameToTheNext) {
    {
        SettingsStore store;
        testing::RecordingScreen screen;
        testing::FakeTimer timer;
        testing::RecordingSounds sounds;
        testing::ScriptedRandom random;
        Game game(screen, timer, sounds, random, store, folder.Path());
        testing::SetUp(game).TopScore(1, "Ada", "1234");
        testing::SetUp(game).TopScore(2, "", "7");
        game.SaveScores();
    }
    SettingsStore store;
    testing::RecordingScreen screen;
    testing::FakeTimer timer;
    testing::RecordingSounds sounds;
    testing::ScriptedRandom random;
    Game game(screen, timer, sounds, random, store, folder.Path());
    game.Init();
    EXPECT_EQ(game.TopScores().at(1).Name, "Ada");
    EXPECT_EQ(game.TopScores().at(1).Score, "1234");
    EXPECT_EQ(game.TopScores().at(2).Name, "");
    EXPECT_EQ(game.TopScores().at(2).Score, "7");
    EXPECT_EQ(game.TopScores().at(10).Score, "");
}

} // namespace
} // namespace grelk
