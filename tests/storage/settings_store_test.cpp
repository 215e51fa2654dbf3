/*
 * Tests SettingsStore, the store that keeps the top-ten table in an INI-style file through
 * QSettings. Some tests call it directly through WriteAll, ReadAll, KeepCopy and RemoveLeftovers,
 * and others go through a Game built over fake screen, timer, sounds and random. Each test gets
 * its own TempFolder, and XDG_CONFIG_HOME is pointed at that folder before any store is built, so
 * the file the store resolves is StoreFile(). The cases cover round trips of awkward texts,
 * byte-for-byte rewrites of older files, faults given in words, copies kept aside before a damaged
 * file is replaced, links that are followed, removal of leftovers, and two games merging their
 * entries in one file.
 */
#include "scores/score_codec.h"
#include "storage/settings_store.h"
#include "tests/support/fakes.h"
#include "tests/support/position.h"
#include "tests/support/procedures.h"

#include <QSettings>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <utime.h>

namespace grelk {
namespace {

using testing::TempFolder;

// Reads the file as raw bytes in binary mode, so CRLF, NUL and non-UTF-8 bytes compare exactly. A
// file that cannot be opened gives an empty string.
std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every Names key comes first, then every Scores key, each written as a space and the row number.
// Values[row - 1] is therefore the name of that row and Values[TopScoreRows + row - 1] is its
// score, which is the offset used near the end of the file.
std::vector<StoreKey> RowKeys() {
    std::vector<StoreKey> keys;
    for (const char* section : {"Names", "Scores"})
        for (int row = 1; row <= TopScoreRows; ++row)
            keys.push_back({QString::fromLatin1(section), QStringLiteral(" %1").arg(row)});
    return keys;
}

// The real store, kept in a folder of its own: the user's settings are never touched.
struct SettingsStoreTest : ::testing::Test {
    // Runs before any store in the test is constructed, so every store in the test resolves its
    // file inside this folder.
    SettingsStoreTest() { UseFolder(folder.Path()); }
    // Overwrites any earlier value, because the last argument is 1. Tests call this again to send
    // the store to paths that cannot be made, and each new fixture sets it back to its own folder.
    static void UseFolder(const std::filesystem::path& path) {
        ::setenv("XDG_CONFIG_HOME", path.c_str(), 1);
    }
    // The path where the store is expected to put its file; FileName() is checked against it.
    std::filesystem::path StoreFile() const { return folder.Path() / "Grelk!.conf"; }

    // A game over the real store; its windows are fakes.
    struct Run {
        // Members are built in declaration order, so game comes last: everything passed to its
        // constructor already exists, and game is destroyed before any of it.
        explicit Run(const std::filesystem::path& folder)
            : game(screen, timer, sounds, random, store, folder) {}
        SettingsStore store;
        testing::RecordingScreen screen;
        testing::FakeTimer timer;
        testing::RecordingSounds sounds;
        testing::ScriptedRandom random;
        Game game;
    };

    // Each test's own folder; the store file lies directly in it.
    TempFolder folder;
};

TEST_F(SettingsStoreTest, KeepsTextsUnderSpacedKeysAcrossRuns) {
    // Keys keep their leading space, and " 10" must stay apart from " 1". The values hold
    // separators, quotes, a backslash, non-ASCII letters and an empty text, and each must come
    // back as written.
    const std::vector<StoreValue> values = {
        {"Names", " 1", "Ada"},
        {"Names", " 2", "  spaced  "},
        {"Names", " 3", "Smith, John; \"J\" = \\ #1 @x"},
        {"Names", " 4", "Grüße Zoë"},
        {"Names", " 5", ""},
        {"Names", " 10", "Tenth"},
        {"Scores", " 1", "bMnEg"},
    };
    // A fresh store does each step, so nothing can come back from memory. WriteAll returns an
    // empty string on success and the words of the fault otherwise.
    EXPECT_EQ(SettingsStore().WriteAll(values), "");
    EXPECT_EQ(SettingsStore().FileName().toStdString(), StoreFile().string());

    // A new store, as the next run of the game would open it.
    std::vector<StoreKey> keys;
    keys.reserve(values.size());
    for (const StoreValue& value : values)
        keys.push_back({value.Section, value.Key});
    // The bare digits are another key; absent keys and sections read empty.
    keys.push_back({"Names", "1"});
    keys.push_back({"Names", " 6"});
    keys.push_back({"Nowhere", " 1"});
    // ReadAll returns one value per key in the order of the keys, which is why the indexes below
    // line up with values and then with the three extra keys.
    const StoreContents read = SettingsStore().ReadAll(keys);
    EXPECT_EQ(read.Fault, "");
    // ASSERT, not EXPECT, so the indexing below cannot run past the end.
    ASSERT_EQ(read.Values.size(), keys.size());
    for (std::size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(read.Values[i], values[i].Value) << '"' << values[i].Key.toStdString() << '"';
    EXPECT_EQ(read.Values[values.size()], "");
    EXPECT_EQ(read.Values[values.size() + 1], "");
    EXPECT_EQ(read.Values[values.size() + 2], "");
    // Shows the values reached the file in the folder and were not only held in memory.
    EXPECT_NE(FileText(StoreFile()).find("[Names]"), std::string::npos);
}

TEST_F(SettingsStoreTest, CarriesTheTableFromOneGameToTheNext) {
    {
        // The inner scope destroys the first run before the next one opens, so the rows must come
        // back from the file.
        Run first(folder.Path());
        testing::SetUp(first.game).TopScore(1, "Ada", 1234);
        // An empty name with a score is a row of its own and must survive the round trip.
        testing::SetUp(first.game).TopScore(2, "", 7);
        testing::Procedures(first.game).SaveScores();
    }
    Run next(folder.Path());
    // Init loads the table from the store.
    next.game.Init();
    EXPECT_EQ(next.game.TopScores().at(1).Name, "Ada");
    EXPECT_EQ(next.game.TopScores().at(1).ScoreText(), "1234");
    EXPECT_EQ(next.game.TopScores().at(2).Name, "");
    EXPECT_EQ(next.game.TopScores().at(2).ScoreText(), "7");
    // Rows never saved read back with empty score text.
    EXPECT_EQ(next.game.TopScores().at(10).ScoreText(), "");
}

TEST_F(SettingsStoreTest, FilesWrittenBeforeLoadTheSameAndAreRewrittenInTheSameForm) {
    // A file as the game has always written it: one value at a time through QSettings.
    const std::string today = testing::FixtureText("scores/today.conf");
    // Written before the Run is built, so Init reads this fixture.
    folder.Write("Grelk!.conf", today);
    Run run(folder.Path());
    run.game.Init();
    // One pair per row: row 9 has a name but no score, and row 10 is wholly empty.
    const std::vector<std::pair<QString, QString>> expected = {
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
    for (int row = 1; row <= TopScoreRows; ++row) {
        EXPECT_EQ(run.game.TopScores().at(static_cast<std::size_t>(row)).Name,
                  expected[row - 1].first)
            << row;
        EXPECT_EQ(run.game.TopScores().at(static_cast<std::size_t>(row)).ScoreText(),
                  expected[row - 1].second)
            << row;
    }
    // The fixture has no Player section, so the last typed name reads empty.
    EXPECT_EQ(run.game.LastTypedName(), "");

    // Saved again, the rows are written byte for byte as before; the last typed name is a
    // section of its own, in its place by name.
    ASSERT_TRUE(testing::Procedures(run.game).SaveScores());
    // A save over a file that reads whole tells the player nothing.
    EXPECT_TRUE(run.screen.Messages.empty());
    std::string expectedText = today;
    // Sections are written in name order, so the new Player section goes between Names and Scores.
    // That is just before the existing Scores header, followed by a blank line.
    expectedText.insert(expectedText.find("[Scores]"), "[Player]\nLastName=\n\n");
    EXPECT_EQ(FileText(StoreFile()), expectedText);
}

TEST_F(SettingsStoreTest, AWriteThatCannotBeMadeSaysWhyAndTheNextIsJudgedOnItsOwn) {
    // A folder under a plain file cannot be made, whoever runs the test (root included).
    folder.Write("blocker", "a file where the settings folder would be");
    UseFolder(folder.Path() / "blocker" / "config");
    // Built after the redirect, so this store resolves its file under the blocked path.
    SettingsStore store;
    const std::vector<StoreValue> values = {{"Names", " 1", "Ada"}};
    const std::string failure = store.WriteAll(values).toStdString();
    // The fault names the file and gives a reason in parentheses, and it does not mention the
    // library class.
    EXPECT_NE(failure.find("Grelk!.conf could not be written ("), std::string::npos) << failure;
    EXPECT_EQ(failure.find("QSettings"), std::string::npos) << failure;

    // With the blocker gone, the same store object now succeeds, so an earlier failure is not
    // carried into the next write.
    std::filesystem::remove(folder.Path() / "blocker");
    EXPECT_EQ(store.WriteAll(values), "");
    EXPECT_EQ(store.ReadAll({{"Names", " 1"}}).Values, std::vector<QString>{"Ada"});
}

TEST_F(SettingsStoreTest, AGameWhoseSaveFailsIsToldWhyAndKeepsItsTable) {
    // Here the config home is itself the plain file, so the fault text carries the system's "Not a
    // directory".
    folder.Write("blocker", "");
    UseFolder(folder.Path() / "blocker");
    Run run(folder.Path());
    run.game.Init();
    testing::SetUp(run.game).TopScore(1, "Ada", 500);
    EXPECT_FALSE(testing::Procedures(run.game).SaveScores());
    // Exactly one message for the one failed save.
    ASSERT_EQ(run.screen.Messages.size(), 1u);
    EXPECT_NE(run.screen.Messages[0].find("The top-ten table could not be saved"),
              std::string::npos);
    EXPECT_NE(run.screen.Messages[0].find("Not a directory"), std::string::npos)
        << run.screen.Messages[0];
    // A reload after the failed save leaves row 1 as it was set; the file that could not be
    // written does not empty the table.
    testing::Procedures(run.game).LoadScores();
    EXPECT_EQ(run.game.TopScores().at(1).Name, "Ada");
}

TEST_F(SettingsStoreTest, TellsWhatInAFileCannotBeRead) {
    const std::string rows = "[Names]\n%201=Ada\n[Scores]\n%201=bMnEg\n";
    // A byte-order mark, CRLF ends, comments and foreign sections all read whole, while NUL is
    // refused and DEL is kept. When a line has both a bad UTF-8 byte and a control character,
    // whichever comes first in the line decides the fault. Seventy kilobytes of filler goes past
    // the 64 KB limit.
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
        {"a DEL in a name, kept as it is",
         rows + "%202=B\x7F"
                "b\n",
         ""},
        {"not UTF-8", rows + "%202=B\xFF\n", "line 5 is not UTF-8 text"},
        {"an overlong UTF-8 form", rows + "%202=\xC0\xAF\n", "line 5 is not UTF-8 text"},
        {"a UTF-8 surrogate", rows + "%202=\xED\xA0\x80\n", "line 5 is not UTF-8 text"},
        {"a UTF-8 form past the last code point", rows + "%202=\xF4\x90\x80\x80\n",
         "line 5 is not UTF-8 text"},
        {"a UTF-8 sequence cut off by the line end", rows + "%202=B\xC3\n%203=C\n",
         "line 5 is not UTF-8 text"},
        {"a bad byte before a control character", rows + "%202=\xFF\x01\n",
         "line 5 is not UTF-8 text"},
        {"a control character before a bad byte", rows + "%202=\x01\xFF\n",
         "line 5 holds a control character"},
        {"a name read as a list", "[Names]\n%201=Ada, Bob\n",
         "the value of \" 1\" under [Names] is not a text"},
        {"a score of another type", "[Scores]\n%201=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\n",
         "the value of \" 1\" under [Scores] is not a text"},
        {"an invalid value", "[Names]\n%201=@Invalid()\n", "is not a text"},
        {"far too large", rows + std::string(70 * 1024, ';') + "\n", "it is larger than 64 KB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        folder.Write("Grelk!.conf", c.text);
        // Each case uses a fresh store and all row keys, so a fault in any row's value is found.
        const StoreContents read = SettingsStore().ReadAll(RowKeys());
        // An empty fault in the table means the file must read whole; otherwise the fault need
        // only contain the given words.
        if (std::string(c.fault).empty())
            EXPECT_EQ(read.Fault, "");
        else
            EXPECT_TRUE(read.Fault.contains(QString::fromUtf8(c.fault)))
                << read.Fault.toStdString();
    }
}

TEST_F(SettingsStoreTest, KeepsACopyOfTheBytesBesideTheFile) {
    // The length is passed explicitly so the embedded NUL and the bytes after it are part of the
    // file.
    const std::string damaged("[Names\n%201=Ada\n\xFF\0 tail", 22);
    folder.Write("Grelk!.conf", damaged);
    SettingsStore store;
    // Two copies in a row, most likely within the same second, must still get different names.
    const StoreCopy first = store.KeepCopy();
    const StoreCopy second = store.KeepCopy();
    ASSERT_TRUE(first.Kept) << first.Text.toStdString();
    ASSERT_TRUE(second.Kept) << second.Text.toStdString();
    // The store path is escaped for regex metacharacters such as "." and "!". It is followed by
    // .corrupt-, eight digits, a dash, six digits and an optional numeric suffix that keeps names
    // in the same second apart.
    const std::regex name(
        std::regex_replace(StoreFile().string(), std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)") +
        R"(\.corrupt-\d{8}-\d{6}(-\d+)?)");
    EXPECT_TRUE(std::regex_match(first.Text.toStdString(), name)) << first.Text.toStdString();
    EXPECT_TRUE(std::regex_match(second.Text.toStdString(), name)) << second.Text.toStdString();
    EXPECT_NE(first.Text, second.Text);
    // When Kept is true, Text is the path of the copy, and the copy holds the damaged bytes
    // exactly.
    EXPECT_EQ(FileText(first.Text.toStdString()), damaged);
    EXPECT_EQ(FileText(second.Text.toStdString()), damaged);
}

TEST_F(SettingsStoreTest, ADamagedFileIsCopiedAsideBeforeTheFirstSaveAndThePlayerToldWhere) {
    const std::string damaged =
        "[Names]\n%201=Ada\nthis line is no setting\n[Scores]\n%201=bMnEg\n";
    folder.Write("Grelk!.conf", damaged);
    Run run(folder.Path());
    run.game.Init();
    EXPECT_EQ(run.game.TopScores().at(1).Name, "Ada");
    // Loading a damaged file leaves it as it was; only a save replaces it.
    EXPECT_EQ(FileText(StoreFile()), damaged);

    testing::SetUp(run.game).TopScore(2, "Bob", 5);
    // The save copies the damaged file aside before writing over it.
    ASSERT_TRUE(testing::Procedures(run.game).SaveScores());
    std::vector<std::filesystem::path> copies;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        if (entry.path().filename().string().starts_with("Grelk!.conf.corrupt-"))
            copies.push_back(entry.path());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(FileText(copies[0]), damaged);
    ASSERT_EQ(run.screen.Messages.size(), 1u);
    // The one message tells the player where the copy is and what was wrong.
    EXPECT_NE(run.screen.Messages[0].find(copies[0].string()), std::string::npos)
        << run.screen.Messages[0];
    EXPECT_NE(run.screen.Messages[0].find("line 3 is not a setting"), std::string::npos);

    // The new file reads whole: later loads and saves keep no more copies and tell nothing.
    EXPECT_EQ(SettingsStore().ReadAll(RowKeys()).Fault, "");
    testing::Procedures(run.game).LoadScores();
    EXPECT_EQ(run.game.TopScores().at(2).Name, "Bob");
    ASSERT_TRUE(testing::Procedures(run.game).SaveScores());
    // The later load and save add no second message.
    EXPECT_EQ(run.screen.Messages.size(), 1u);
}

// What a name in the folder is now: a link, a plain file, or something else.
std::filesystem::file_type TypeOf(const std::filesystem::path& path) {
    // symlink_status reports a link as a link, not as the type of what it points to.
    return std::filesystem::symlink_status(path).type();
}

TEST_F(SettingsStoreTest, ALinkToAFileIsFollowedAndKept) {
    const std::vector<StoreValue> table = {{"Names", " 1", "Ada"}, {"Scores", " 1", "bMnEg"}};
    const std::string old = "[Names]\n%201=Old\n";
    const struct {
        const char* what;
        // A value that starts with "(folder)" becomes an absolute path inside the test folder.
        std::vector<std::pair<std::string, std::string>> links; // name -> what it points to
        const char* target;
    } cases[] = {
        {"a link to a file beside it", {{"Grelk!.conf", "dotfiles.conf"}}, "dotfiles.conf"},
        {"a link to a file elsewhere, by full path",
         {{"Grelk!.conf", "(folder)/repo/grelk.conf"}},
         "repo/grelk.conf"},
        {"a link to a link to a file",
         {{"Grelk!.conf", "middle.conf"}, {"middle.conf", "repo/grelk.conf"}},
         "repo/grelk.conf"},
        {"a link to a file not made yet", {{"Grelk!.conf", "repo/new.conf"}}, "repo/new.conf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from an empty folder that has a repo subfolder.
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path() / "repo");
        // The "repo/new.conf" case gets no target file, so the write must create the file the link
        // points to.
        if (std::string(c.target) != "repo/new.conf") folder.Write(c.target, old);
        for (const auto& [name, to] : c.links) {
            std::string where = to;
            if (where.starts_with("(folder)"))
                where = folder.Path().string() + where.substr(std::string("(folder)").size());
            // Links are made in list order, so a chain is built from the store path outward.
            std::filesystem::create_symlink(where, folder.Path() / name);
        }
        // This store is given its file path directly instead of resolving it from the environment.
        SettingsStore store(QString::fromStdString(StoreFile().string()));
        ASSERT_EQ(store.WriteAll(table), "");
        for (const auto& [name, to] : c.links)
            EXPECT_EQ(TypeOf(folder.Path() / name), std::filesystem::file_type::symlink) << name;
        // The final target is a plain file that now holds the new row.
        EXPECT_EQ(TypeOf(folder.Path() / c.target), std::filesystem::file_type::regular);
        EXPECT_NE(FileText(folder.Path() / c.target).find("%201=Ada"), std::string::npos);
        EXPECT_EQ(store.ReadAll({{"Names", " 1"}}).Values, std::vector<QString>{"Ada"});
    }
}

TEST_F(SettingsStoreTest, WhatIsNoFileIsNeitherReadNorReplacedAndTheGameIsToldWhy) {
    // A device made for the test: the null device's numbers, so a fault writes nowhere.
    const auto makeDevice = [](const std::filesystem::path& path) {
        // Making a character device usually needs privileges; when it fails, the test is skipped
        // below.
        return ::mknod(path.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;
    };
    const auto makePipe = [](const std::filesystem::path& path) {
        return ::mkfifo(path.c_str(), 0600) == 0;
    };
    const auto makeFolder = [](const std::filesystem::path& path) {
        return std::filesystem::create_directory(path);
    };
    const struct {
        const char* what;
        std::function<bool(const std::filesystem::path&)> make;
        bool throughLink;
        const char* words;
        std::filesystem::file_type type;
    } cases[] = {
        {"a device", makeDevice, false, "it is a device, not a file",
         std::filesystem::file_type::character},
        {"a link to a device", makeDevice, true, "a device, not a file",
         std::filesystem::file_type::character},
        {"a named pipe", makePipe, false, "it is a named pipe, not a file",
         std::filesystem::file_type::fifo},
        {"a link to a named pipe", makePipe, true, "a named pipe, not a file",
         std::filesystem::file_type::fifo},
        {"a folder", makeFolder, false, "it is a folder, not a file",
         std::filesystem::file_type::directory},
        {"a link to a folder", makeFolder, true, "a folder, not a file",
         std::filesystem::file_type::directory},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path());
        // The node is made at the store path itself, or at "elsewhere" with the store path linked
        // to it.
        const std::filesystem::path node =
            c.throughLink ? folder.Path() / "elsewhere" : StoreFile();
        if (!c.make(node)) {
            // GTEST_SKIP leaves the whole test, so the cases after this one are not run either.
            GTEST_SKIP() << c.what << " cannot be made here";
        }
        if (c.throughLink) std::filesystem::create_symlink(node, StoreFile());

        // The load returns (a pipe would wait for a writer for ever) and says why.
        Run run(folder.Path());
        run.game.Init();
        // The store is also read directly, so the fault text can be checked apart from the game.
        const StoreContents read = run.store.ReadAll(RowKeys());
        EXPECT_TRUE(read.Fault.contains(QString::fromUtf8(c.words))) << read.Fault.toStdString();

        // The save is refused in words, and what was there stays as it was.
        testing::SetUp(run.game).TopScore(1, "Ada", 500);
        // The save through the game fails, and the player's message gives the same words as the
        // store's fault.
        EXPECT_FALSE(testing::Procedures(run.game).SaveScores());
        ASSERT_FALSE(run.screen.Messages.empty());
        EXPECT_NE(run.screen.Messages.back().find(c.words), std::string::npos)
            << run.screen.Messages.back();
        // A direct write is refused in the same words.
        const std::string failure = run.store.WriteAll({{"Names", " 1", "Ada"}}).toStdString();
        EXPECT_NE(failure.find(c.words), std::string::npos) << failure;
        // The node keeps its type: a device, pipe or folder is never swapped for a plain file.
        EXPECT_EQ(TypeOf(node), c.type);
        if (c.throughLink) {
            EXPECT_EQ(TypeOf(StoreFile()), std::filesystem::file_type::symlink);
        }
        // The table in memory keeps the entry even though nothing could be saved.
        EXPECT_EQ(run.game.TopScores().at(1).Name, "Ada");
    }
}

TEST_F(SettingsStoreTest, ADamagedFileKeptAsideHealsAtTheNextSave) {
    const std::string rows = "[Names]\n%201=Ada\n[Scores]\n%201=bMnEg\n";
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"far too large", rows + "[Junk]\n" + std::string(70 * 1024, 'x') + "=1\n"},
        {"a value without a key", "[Scores]\n=x\n" + rows},
        {"a line that is no setting", rows + "garbage\n"},
        {"a score of another type", rows + "[Scores]\n%202=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path());
        folder.Write("Grelk!.conf", c.text);
        std::string score;
        {
            Run run(folder.Path());
            run.game.Init();
            EXPECT_EQ(run.game.TopScores().at(1).Name, "Ada");
            // The score is compared as the game's own text, so the encoding of the stored value
            // does not matter here.
            score = run.game.TopScores().at(1).ScoreText().toStdString();
            EXPECT_NE(score, "");
            ASSERT_TRUE(testing::Procedures(run.game).SaveScores());
            // One message: the damaged file was kept aside.
            EXPECT_EQ(run.screen.Messages.size(), 1u);
        }
        // The new file holds only the game's own values and reads whole: the next run tells
        // nothing and keeps no second copy.
        const std::string healed = FileText(StoreFile());
        // Under 2000 bytes shows the seventy-kilobyte junk was not carried into the new file.
        EXPECT_LT(healed.size(), 2000u) << healed;
        EXPECT_EQ(healed.find("Junk"), std::string::npos);
        EXPECT_EQ(SettingsStore().ReadAll(RowKeys()).Fault, "");
        Run next(folder.Path());
        next.game.Init();
        EXPECT_EQ(next.game.TopScores().at(1).Name, "Ada");
        EXPECT_EQ(next.game.TopScores().at(1).ScoreText().toStdString(), score);
        ASSERT_TRUE(testing::Procedures(next.game).SaveScores());
        EXPECT_TRUE(next.screen.Messages.empty());
        int copies = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            copies += entry.path().filename().string().starts_with("Grelk!.conf.corrupt-");
        // One copy in all: the first save kept it, and the second save, over a file that reads
        // whole, kept none.
        EXPECT_EQ(copies, 1);
    }
}

TEST_F(SettingsStoreTest, WhatTheGameSavesItLoadsWhole) {
    // Names with DEL, tab, a line break, a next-line character, characters that mean something in
    // the file's syntax, a literal "%20" and a backslash escape must all survive a save and a
    // load.
    const std::string names[] = {"a\177b", "tab\there",      "line\nbreak", "\xC2\x85next line",
                                 "=[x]=",  ";not a comment", " %20 ",       "\\x41"};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        // Every name starts with no file, so each result depends only on that name's own save.
        std::filesystem::remove(StoreFile());
        {
            Run run(folder.Path());
            run.game.Init();
            testing::SetUp(run.game).TopScore(1, name, 42);
            ASSERT_TRUE(testing::Procedures(run.game).SaveScores());
        }
        // The saved file must read without a fault, not just give the name back.
        EXPECT_EQ(SettingsStore().ReadAll(RowKeys()).Fault, "");
        Run next(folder.Path());
        next.game.Init();
        EXPECT_EQ(next.game.TopScores().at(1).Name.toStdString(), name);
        EXPECT_EQ(next.game.TopScores().at(1).ScoreText(), "42");
    }
}

TEST_F(SettingsStoreTest, LeftoversOfKilledSavesAreRemovedAndNothingElse) {
    testing::TempFolder runtime;
    ::setenv("XDG_RUNTIME_DIR", runtime.Path().c_str(), 1);
    // Sets both file times five minutes back; files that are not aged count as belonging to a save
    // still going on.
    const auto old = [](const std::filesystem::path& path) {
        const auto then = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now() -
                                                               std::chrono::minutes(5));
        const utimbuf times{then, then};
        ASSERT_EQ(::utime(path.c_str(), &times), 0) << path;
    };
    // Makes a folder in the runtime folder holding one file and returns the folder's path.
    const auto stage = [&](const std::string& name, const std::string& inside) {
        std::filesystem::create_directories(runtime.Path() / name);
        runtime.Write(name + "/" + inside, "[Names]\n");
        return runtime.Path() / name;
    };
    folder.Write("Grelk!.conf", "[Names]\n%201=Ada\n");
    // Six letters or digits after the store file name mark a new file of a save. This one is aged,
    // so it counts as left behind; Zz99Yy is not aged, so it counts as a save still going on.
    folder.Write("Grelk!.conf.Ab12Cd", "a new file never renamed");
    folder.Write("Grelk!.conf.Zz99Yy", "a save going on now");
    folder.Write("Grelk!.conf.corrupt-20260101-101010", "a kept copy");
    folder.Write("Other.conf.Ab12Cd", "not ours");
    old(folder.Path() / "Grelk!.conf.Ab12Cd");
    old(folder.Path() / "Grelk!.conf.corrupt-20260101-101010");
    old(folder.Path() / "Other.conf.Ab12Cd");
    // Near misses, old as they are: five characters, seven, one that is not a letter or digit.
    for (const char* nearMiss :
         {"Grelk!.conf.Ab12C", "Grelk!.conf.Ab12Cde", "Grelk!.conf.Ab1-Cd"}) {
        folder.Write(nearMiss, "not a save's");
        old(folder.Path() / nearMiss);
    }
    // Leftover staging folders: an aged grelk-save- folder and an aged grelk- folder that holds
    // store.conf are removed. An aged grelk- folder holding anything else, a name with five
    // characters, and a folder not aged are kept.
    const auto killed = stage("grelk-save-Qw3Er5", "store.conf");
    const auto olderVersion = stage("grelk-aB3dE5", "store.conf");
    const auto running = stage("grelk-save-Ty7Ui9", "store.conf");
    const auto notOurs = stage("grelk-Xc4Vb6", "photo.png");
    const auto notAStaging = stage("grelk-save-Qw3Er", "store.conf");
    for (const auto& path : {killed, olderVersion, notOurs, notAStaging})
        old(path);
    // The lock file in the runtime folder must survive the sweep.
    runtime.Write("grelk.lock", "");

    // One call sweeps both the store's folder and the runtime folder.
    SettingsStore().RemoveLeftovers();
    ::unsetenv("XDG_RUNTIME_DIR");

    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Grelk!.conf.Ab12Cd"));
    EXPECT_FALSE(std::filesystem::exists(killed));
    EXPECT_FALSE(std::filesystem::exists(olderVersion));
    for (const auto& kept :
         {folder.Path() / "Grelk!.conf", folder.Path() / "Grelk!.conf.Zz99Yy",
          folder.Path() / "Grelk!.conf.corrupt-20260101-101010",
          folder.Path() / "Other.conf.Ab12Cd", folder.Path() / "Grelk!.conf.Ab12C",
          folder.Path() / "Grelk!.conf.Ab12Cde", folder.Path() / "Grelk!.conf.Ab1-Cd", running,
          notOurs, notAStaging, runtime.Path() / "grelk.lock"})
        EXPECT_TRUE(std::filesystem::exists(kept)) << kept;
}

// A file that is there but whose read fails is told apart from one that reads but is damaged:
// the table is kept for the one and rebuilt for the other.
TEST_F(SettingsStoreTest, AReadThatFailsIsToldApartFromADamagedFile) {
    const auto linkTo = [this](const std::filesystem::path& target) {
        // Replaces the store path with a link to the target.
        std::filesystem::create_symlink(target, StoreFile());
    };
    const struct {
        const char* what;
        std::function<void()> make;
        bool unreadable;
        const char* words;
    } cases[] = {
        {"a link that leads to itself", [&] { linkTo(StoreFile()); }, true, "it could not be read"},
        // Opens as a plain file, and every read of its first page fails.
        {"a file whose read fails", [&] { linkTo("/proc/self/mem"); }, true,
         "it could not be read"},
        {"a damaged file", [&] { folder.Write("Grelk!.conf", "[Names\n%201=Ada\n"); }, false,
         "line 1 opens a section without closing it"},
        {"no file", [] {}, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // remove on a link removes the link itself, never its target.
        std::filesystem::remove(StoreFile());
        c.make();
        const StoreContents read = SettingsStore().ReadAll(RowKeys());
        // Unreadable is true only when a file is there and its read fails. A damaged file reads
        // with a fault, and no file reads with neither.
        EXPECT_EQ(read.Unreadable, c.unreadable);
        if (std::string(c.words).empty())
            EXPECT_EQ(read.Fault, "");
        else
            EXPECT_TRUE(read.Fault.contains(QString::fromUtf8(c.words)))
                << read.Fault.toStdString();
    }
}

// The settings file cannot be read for a moment while a crash reloads the table, and reads
// again by the save: the save keeps the old rows with the new entry, and nothing is kept aside.
TEST_F(SettingsStoreTest, AReadThatFailsAtACrashKeepsTheOldRows) {
    {
        SettingsStore store;
        ASSERT_EQ(store.WriteAll({{"Names", " 1", "Ada"},
                                  {"Scores", " 1", QString::fromStdString(StoredScoreText(500))},
                                  {"Names", " 2", "Bob"},
                                  {"Scores", " 2", QString::fromStdString(StoredScoreText(300))}}),
                  "");
    }
    const std::filesystem::path kept = folder.Path() / "kept.conf";
    Run run(folder.Path());
    run.game.Init();

    // For one load only, the real file is moved aside and replaced by a link whose reads fail; it
    // is restored before the game over.
    std::filesystem::rename(StoreFile(), kept);
    std::filesystem::create_symlink("/proc/self/mem", StoreFile());
    testing::Procedures(run.game).LoadScores();
    std::filesystem::remove(StoreFile());
    std::filesystem::rename(kept, StoreFile());

    // The fake screen types this name when the game asks for one.
    run.screen.NamesToType = {"Cy"};
    // A score of 400 falls between 500 and 300, so the new entry must become row 2.
    testing::SetUp(run.game).Playing().Lives(0).Score(400);
    testing::Procedures(run.game).GameOver();

    const StoreContents read = SettingsStore().ReadAll(RowKeys());
    EXPECT_EQ(read.Fault, "");
    // Indexes 0 to 2 are the names of rows 1 to 3, in RowKeys order.
    EXPECT_EQ(read.Values[0], "Ada");
    EXPECT_EQ(read.Values[1], "Cy");
    EXPECT_EQ(read.Values[2], "Bob");
    // A read that failed is not damage, so no copy is kept aside.
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        EXPECT_EQ(entry.path().filename().string().find(".corrupt"), std::string::npos)
            << entry.path();
    // The save read the file again itself, and that read worked: nothing is wrong to tell.
    EXPECT_EQ(run.screen.Messages, std::vector<std::string>{});
}

// Two copies of the game over one settings file (two desktop sessions of one user), each with
// the table read before the other saved: both entries are in the file, and no lock is left.
TEST_F(SettingsStoreTest, TwoCopiesSharingTheFileKeepEachOthersEntries) {
    // Both games load the table before either saves, so each holds a table without the other's
    // entry.
    Run first(folder.Path());
    Run second(folder.Path());
    first.game.Init();
    second.game.Init();

    first.screen.NamesToType = {"Ann"};
    testing::SetUp(first.game).Playing().Lives(0).Score(200);
    testing::Procedures(first.game).GameOver();
    second.screen.NamesToType = {"Ben"};
    testing::SetUp(second.game).Playing().Lives(0).Score(300);
    // The second save comes after the first. Had it written only its own table, Ann would be lost.
    testing::Procedures(second.game).GameOver();

    const StoreContents read = SettingsStore().ReadAll(RowKeys());
    EXPECT_EQ(read.Fault, "");
    // Ben's 300 ranks above Ann's 200.
    EXPECT_EQ(read.Values[0], "Ben");
    EXPECT_EQ(read.Values[1], "Ann");
    // Score values start at TopScoreRows, after every name.
    EXPECT_EQ(read.Values[TopScoreRows].toStdString(), StoredScoreText(300));
    EXPECT_EQ(read.Values[TopScoreRows + 1].toStdString(), StoredScoreText(200));
    // Saving leaves no lock file beside the store file.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Grelk!.conf.lock"));
    EXPECT_TRUE(first.screen.Messages.empty());
    EXPECT_TRUE(second.screen.Messages.empty());
}

} // namespace
} // namespace grelk
