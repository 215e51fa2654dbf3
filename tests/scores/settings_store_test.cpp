/*
 * Tests the score store against a real QSettings file in a temporary folder. Each fixture points
 * QSettings' native user-scope path at its own folder, so every SettingsStore and Game made in a
 * test reads and writes only there. Tests use the store directly through WriteAll, ReadAll and
 * KeepCopy, and also through whole games whose screen, timer, sounds and random source are fakes,
 * saving in one Run and loading in the next. They check round trips of awkward texts, rewriting of
 * a fixture file in the same form, wording of faults for unwritable folders and unreadable files,
 * and that a damaged file is copied aside before the first save replaces it.
 */
#include "scores/score_codec.h"
#include "scores/settings_store.h"
#include "tests/support/fakes.h"
#include "tests/support/position.h"
#include "tests/support/procedures.h"

#include <QSettings>

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace grelk {
namespace {

using testing::TempFolder;

// Reads in binary so comparisons see CR, NUL and non-UTF-8 bytes exactly as stored.
std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Returns every row key of both sections, Names first and then Scores, each being the row number
// after a leading space; with ten rows that is " 1" to " 10" under Names, then the same under
// Scores.
std::vector<StoreKey> RowKeys() {
    std::vector<StoreKey> keys;
    for (const char* section : {"Names", "Scores"})
        for (int row = 1; row <= TopScoreRows; ++row)
            keys.push_back({section, " " + std::to_string(row)});
    return keys;
}

// The real store, kept in a folder of its own: the user's settings are never touched.
struct SettingsStoreTest : ::testing::Test {
    // Runs before each test body, and folder is a member that is already built by then, so any
    // store made in the test resolves to that folder.
    SettingsStoreTest() { UseFolder(folder.Path()); }
    // setPath is process-wide: after a test calls it again, every later store in that test uses
    // the new path.
    static void UseFolder(const std::filesystem::path& path) {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString(path.string()));
    }
    // The test on writing asserts that the store reports exactly this path.
    std::filesystem::path StoreFile() const { return folder.Path() / "Grelk!.conf"; }

    // A game over the real store; its windows are fakes.
    struct Run {
        explicit Run(const std::filesystem::path& folder)
            : game(screen, timer, sounds, random, store, folder) {}
        SettingsStore store;
        testing::RecordingScreen screen;
        testing::FakeTimer timer;
        testing::RecordingSounds sounds;
        testing::ScriptedRandom random;
        // Game is built from the members above it, which C++ constructs first in declaration order
        // and destroys after the game.
        Game game;
    };

    TempFolder folder;
};

TEST_F(SettingsStoreTest, KeepsTextsUnderSpacedKeysAcrossRuns) {
    // Covers leading and trailing spaces, separators and quoting characters, non-ASCII letters, an
    // empty text and a two-digit key after single-digit ones.
    const std::vector<StoreValue> values = {
        {"Names", " 1", "Ada"},
        {"Names", " 2", "  spaced  "},
        {"Names", " 3", "Smith, John; \"J\" = \\ #1 @x"},
        {"Names", " 4", "Grüße Zoë"},
        {"Names", " 5", ""},
        {"Names", " 10", "Tenth"},
        {"Scores", " 1", "bMnEg"},
    };
    // An empty string from WriteAll means no fault; each SettingsStore() here is a separate
    // object.
    EXPECT_EQ(SettingsStore().WriteAll(values), "");
    EXPECT_EQ(SettingsStore().FileName().toStdString(), StoreFile().string());

    // A new store, as the next run of the game would open it.
    std::vector<StoreKey> keys;
    for (const StoreValue& value : values)
        keys.push_back({value.Section, value.Key});
    // The bare digits are another key; absent keys and sections read empty.
    keys.push_back({"Names", "1"});
    // " 6" was never written, and the section "Nowhere" does not exist.
    keys.push_back({"Names", " 6"});
    keys.push_back({"Nowhere", " 1"});
    // ReadAll gives one value per key in key order, so the seven written values come first,
    // followed by the three extra keys at indexes 7, 8 and 9.
    const StoreContents read = SettingsStore().ReadAll(keys);
    EXPECT_EQ(read.Fault, "");
    ASSERT_EQ(read.Values.size(), keys.size());
    for (std::size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(read.Values[i], values[i].Value) << '"' << values[i].Key << '"';
    EXPECT_EQ(read.Values[values.size()], "");
    EXPECT_EQ(read.Values[values.size() + 1], "");
    EXPECT_EQ(read.Values[values.size() + 2], "");
    // Confirms that a real file was written with a section header.
    EXPECT_NE(FileText(StoreFile()).find("[Names]"), std::string::npos);
}

// The first Run sits in braces, so its game and store are gone before the next one loads; an empty
// name stays empty, and an unset row 10 reads empty.
TEST_F(SettingsStoreTest, CarriesTheTableFromOneGameToTheNext) {
    {
        Run first(folder.Path());
        testing::SetUp(first.game).TopScore(1, "Ada", "1234");
        testing::SetUp(first.game).TopScore(2, "", "7");
        testing::Procedures(first.game).SaveScores();
    }
    Run next(folder.Path());
    next.game.Init();
    EXPECT_EQ(next.game.TopScores().at(1).Name, "Ada");
    EXPECT_EQ(next.game.TopScores().at(1).Score, "1234");
    EXPECT_EQ(next.game.TopScores().at(2).Name, "");
    EXPECT_EQ(next.game.TopScores().at(2).Score, "7");
    EXPECT_EQ(next.game.TopScores().at(10).Score, "");
}

TEST_F(SettingsStoreTest, FilesWrittenBeforeLoadTheSameAndAreRewrittenInTheSameForm) {
    // A file as the game has always written it: one value at a time through QSettings.
    const std::string today = testing::FixtureText("scores/today.conf");
    // The fixture is placed where the store looks for it before the game reads it.
    folder.Write("Grelk!.conf", today);
    Run run(folder.Path());
    run.game.Init();
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Ada Lovelace", "123456"},
        {"Grüße, \"Zoë\"; semi", "4000"},
        {"  spaced  ", "300"},
        {"", "250"},
        {"Bob=Builder", "120"},
        {"#hash", "77"},
        {"[x]", "10"},
        {"a\\b", "7"},
        {"Tenth", ""},
        {"", ""},
    };
    // TopScores is indexed from 1 and expected from 0, hence row - 1.
    for (int row = 1; row <= TopScoreRows; ++row) {
        EXPECT_EQ(run.game.TopScores().at(static_cast<std::size_t>(row)).Name,
                  expected[row - 1].first)
            << row;
        EXPECT_EQ(run.game.TopScores().at(static_cast<std::size_t>(row)).Score,
                  expected[row - 1].second)
            << row;
    }
    // The fixture has no [Player] section, so the last typed name reads empty.
    EXPECT_EQ(run.game.LastTypedName(), "");

    // Saved again, the rows are written byte for byte as before; the last typed name is a
    // section of its own, in its place by name.
    ASSERT_TRUE(testing::Procedures(run.game).SaveScores());
    EXPECT_TRUE(run.screen.Messages.empty());
    std::string expectedText = today;
    // The only difference allowed is the new [Player] section with an empty LastName, placed
    // before [Scores] because sections sort by name.
    expectedText.insert(expectedText.find("[Scores]"), "[Player]\nLastName=\n\n");
    EXPECT_EQ(FileText(StoreFile()), expectedText);
}

// Creating blocker/config fails because a directory cannot be made under a regular file, whatever
// the permissions.
TEST_F(SettingsStoreTest, AWriteThatCannotBeMadeSaysWhyAndTheNextIsJudgedOnItsOwn) {
    // A folder under a plain file cannot be made, whoever runs the test (root included).
    folder.Write("blocker", "a file where the settings folder would be");
    UseFolder(folder.Path() / "blocker" / "config");
    SettingsStore store;
    const std::vector<StoreValue> values = {{"Names", " 1", "Ada"}};
    const std::string failure = store.WriteAll(values);
    // The fault names the file and opens a parenthesised reason, and must not mention the Qt
    // class.
    EXPECT_NE(failure.find("Grelk!.conf could not be written ("), std::string::npos) << failure;
    EXPECT_EQ(failure.find("QSettings"), std::string::npos) << failure;

    // With the blocker gone, the same store object writes and reads back, so the earlier failure
    // is not carried over.
    std::filesystem::remove(folder.Path() / "blocker");
    EXPECT_EQ(store.WriteAll(values), "");
    EXPECT_EQ(store.ReadAll({{"Names", " 1"}}).Values, std::vector<std::string>{"Ada"});
}

// The blocker is an empty file standing where the settings folder should be, so the save fails
// with ENOTDIR.
TEST_F(SettingsStoreTest, AGameWhoseSaveFailsIsToldWhyAndKeepsItsTable) {
    folder.Write("blocker", "");
    UseFolder(folder.Path() / "blocker");
    Run run(folder.Path());
    run.game.Init();
    testing::SetUp(run.game).TopScore(1, "Ada", "500");
    EXPECT_FALSE(testing::Procedures(run.game).SaveScores());
    ASSERT_EQ(run.screen.Messages.size(), 1u);
    EXPECT_NE(run.screen.Messages[0].find("The top-ten table could not be saved"),
              std::string::npos);
    EXPECT_NE(run.screen.Messages[0].find("Not a directory"), std::string::npos)
        << run.screen.Messages[0];
    // A load from the unreachable store must leave the table in memory; row 1 still shows Ada.
    testing::Procedures(run.game).LoadScores();
    EXPECT_EQ(run.game.TopScores().at(1).Name, "Ada");
}

TEST_F(SettingsStoreTest, TellsWhatInAFileCannotBeRead) {
    const std::string rows = "[Names]\n%201=Ada\n[Scores]\n%201=bMnEg\n";
    const struct {
        const char* what;
        std::string text;
        const char* fault; // empty: the file reads whole
    } cases[] = {
        {"as written", rows, ""},
        {"byte-order mark, CRLF, comments, blank lines, other sections",
         "\xEF\xBB\xBF; kept by hand\r\n\r\n[Names]\r\n%201=Ada\r\n[Other]\r\nx=1\r\n", ""},
        {"section left open", "[Names\n%201=Ada\n", "line 1 opens a section without closing it"},
        {"a line that is no setting", rows + "garbage\n", "line 5 is not a setting"},
        {"a value without a key", rows + "=5\n", "line 5 has a value without a key"},
        {"a NUL byte", rows + std::string("%202=B\0b\n", 9), "line 5 holds a control character"},
        {"not UTF-8", rows + "%202=B\xFF\n", "line 5 is not UTF-8 text"},
        {"an overlong UTF-8 form", rows + "%202=\xC0\xAF\n", "line 5 is not UTF-8 text"},
        {"a UTF-8 surrogate", rows + "%202=\xED\xA0\x80\n", "line 5 is not UTF-8 text"},
        {"a name read as a list", "[Names]\n%201=Ada, Bob\n",
         "the value of \" 1\" under [Names] is not a text"},
        {"a score of another type", "[Scores]\n%201=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\n",
         "the value of \" 1\" under [Scores] is not a text"},
        {"an invalid value", "[Names]\n%201=@Invalid()\n", "is not a text"},
        {"far too large", rows + std::string(70 * 1024, ';') + "\n", "it is larger than 64 KB"},
    };
    // Each case overwrites the file and reads it with a fresh store; an empty fault means none is
    // expected, otherwise the fault must contain the given words.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        folder.Write("Grelk!.conf", c.text);
        const StoreContents read = SettingsStore().ReadAll(RowKeys());
        if (std::string(c.fault).empty())
            EXPECT_EQ(read.Fault, "");
        else
            EXPECT_NE(read.Fault.find(c.fault), std::string::npos) << read.Fault;
    }
}

TEST_F(SettingsStoreTest, KeepsACopyOfTheBytesBesideTheFile) {
    // The explicit length keeps the bytes after the embedded NUL, which a C string would drop.
    const std::string damaged("[Names\n%201=Ada\n\xFF\0 tail", 22);
    folder.Write("Grelk!.conf", damaged);
    SettingsStore store;
    // Two copies made in quick succession must still get distinct names; the pattern is the
    // escaped store path plus ".corrupt-", eight digits, six digits and an optional numeric
    // suffix.
    const StoreCopy first = store.KeepCopy();
    const StoreCopy second = store.KeepCopy();
    // Text is printed on failure, when Kept is false.
    ASSERT_TRUE(first.Kept) << first.Text;
    ASSERT_TRUE(second.Kept) << second.Text;
    const std::regex name(
        std::regex_replace(StoreFile().string(), std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)") +
        R"(\.corrupt-\d{8}-\d{6}(-\d+)?)");
    EXPECT_TRUE(std::regex_match(first.Text, name)) << first.Text;
    EXPECT_TRUE(std::regex_match(second.Text, name)) << second.Text;
    EXPECT_NE(first.Text, second.Text);
    // Each copy must hold the damaged bytes unchanged, NUL and 0xFF included.
    EXPECT_EQ(FileText(first.Text), damaged);
    EXPECT_EQ(FileText(second.Text), damaged);
}

TEST_F(SettingsStoreTest, ADamagedFileIsCopiedAsideBeforeTheFirstSaveAndThePlayerToldWhere) {
    const std::string damaged =
        "[Names]\n%201=Ada\nthis line is no setting\n[Scores]\n%201=bMnEg\n";
    folder.Write("Grelk!.conf", damaged);
    Run run(folder.Path());
    run.game.Init();
    EXPECT_EQ(run.game.TopScores().at(1).Name, "Ada");
    EXPECT_EQ(FileText(StoreFile()), damaged);

    testing::SetUp(run.game).TopScore(2, "Bob", "5");
    ASSERT_TRUE(testing::Procedures(run.game).SaveScores());
    std::vector<std::filesystem::path> copies;
    // Collects copies by their name prefix; exactly one must exist after the first save.
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        if (entry.path().filename().string().starts_with("Grelk!.conf.corrupt-"))
            copies.push_back(entry.path());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(FileText(copies[0]), damaged);
    ASSERT_EQ(run.screen.Messages.size(), 1u);
    // The single message tells the player where the copy went and what was wrong.
    EXPECT_NE(run.screen.Messages[0].find(copies[0].string()), std::string::npos)
        << run.screen.Messages[0];
    EXPECT_NE(run.screen.Messages[0].find("line 3 is not a setting"), std::string::npos);

    // The new file reads whole: later loads and saves keep no more copies and tell nothing.
    EXPECT_EQ(SettingsStore().ReadAll(RowKeys()).Fault, "");
    testing::Procedures(run.game).LoadScores();
    EXPECT_EQ(run.game.TopScores().at(2).Name, "Bob");
    ASSERT_TRUE(testing::Procedures(run.game).SaveScores());
    EXPECT_EQ(run.screen.Messages.size(), 1u);
}

} // namespace
} // namespace grelk
