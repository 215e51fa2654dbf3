#include "app/command_line.h"
#include "levels/level_check.h"
#include "tests/support/fakes.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace grelk {
namespace {

using Action = CommandLine::Action;

QString Text(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

TEST(CommandLine, EachOptionIsReadAndQtOptionsPassThrough) {
    testing::TempFolder folder;
    std::filesystem::create_directory(folder.Path() / "mine");
    std::filesystem::create_directory(folder.Path() / "empty");
    folder.Write("mine/01.lev", testing::OpenLevelText());
    const QString work = Text(folder.Path());
    const QString mine = Text(folder.Path() / "mine");
    const struct Case {
        QStringList arguments;
        Action what;
        QString levels;
        QString edit;
        bool otherOptions;
    } cases[] = {
        {{}, Action::Play, {}, {}, false},
        {{"--help"}, Action::Help, {}, {}, true},
        {{"-h"}, Action::Help, {}, {}, true},
        {{"--version"}, Action::Version, {}, {}, true},
        {{"--levels", mine}, Action::Play, mine, {}, true},
        {{"--levels=mine"}, Action::Play, mine, {}, true},
        {{"--edit", "new.lev"}, Action::Play, {}, work + "/new.lev", false},
        {{"--edit", "mine/../a.lev", "--levels", "mine"},
         Action::Play,
         mine,
         work + "/a.lev",
         true},
        // Qt's own options, in the forms Qt takes them, are left to the application.
        {{"-platform", "offscreen", "-style=fusion", "-session", "id1", "-reverse"},
         Action::Play,
         {},
         {},
         true},
        {{"--platform", "xcb", "-display", ":1", "-qwindowgeometry", "600x400"},
         Action::Play,
         {},
         {},
         true},
        // Mistakes: an unknown option, a missing value, a stray argument, no such folder.
        {{"--bogus"}, Action::Refused, {}, {}, false},
        {{"--levels"}, Action::Refused, {}, {}, false},
        {{"--edit"}, Action::Refused, {}, {}, false},
        {{"extra"}, Action::Refused, {}, {}, false},
        {{"--levels", "nowhere"}, Action::Refused, {}, {}, false},
        {{"--levels", "empty"}, Action::Refused, {}, {}, false},
        // --replay is handed to a running copy, like --edit; it goes with neither --edit nor
        // --verify.
        {{"--replay", "r.grelk-replay"}, Action::Play, {}, {}, false},
        {{"--replay", "r.grelk-replay", "--levels", "mine"}, Action::Play, mine, {}, true},
        {{"--replay"}, Action::Refused, {}, {}, false},
        {{"--replay", "a", "--edit", "b"}, Action::Refused, {}, {}, false},
        {{"--replay", "a", "--verify", "b"}, Action::Refused, {}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const CommandLine line = ParseCommandLine(QStringList{"grelk"} + c.arguments, work);
        EXPECT_EQ(line.What, c.what);
        if (c.what == Action::Refused) {
            // The reason, then the usage, which names the program.
            EXPECT_TRUE(line.Text.startsWith(QStringLiteral("grelk: "))) << line.Text.toStdString();
            EXPECT_TRUE(line.Text.contains(QStringLiteral("Usage: grelk [options]")));
            continue;
        }
        EXPECT_EQ(line.LevelsFolder, c.levels);
        EXPECT_EQ(line.EditFile, c.edit);
        EXPECT_EQ(line.ReplayFile, c.arguments.contains(QStringLiteral("--replay"))
                                       ? work + "/r.grelk-replay"
                                       : QString());
        if (c.what == Action::Play) {
            EXPECT_EQ(line.OtherOptions, c.otherOptions);
        }
    }
}

TEST(CommandLine, TheHelpListsTheGameOptionsOnly) {
    const CommandLine line = ParseCommandLine({"grelk", "--help"}, QDir::currentPath());
    for (const char* shown :
         {"--help", "--version", "--levels <FOLDER>", "--edit <FILE>", "--replay <FILE>"})
        EXPECT_TRUE(line.Text.contains(QLatin1String(shown))) << shown;
    for (const char* hidden : {"platform", "session", "style"})
        EXPECT_FALSE(line.Text.contains(QLatin1String(hidden))) << hidden;
}

TEST(CommandLine, EditMakesANewLevelOnlyWhereThereIsNone) {
    testing::TempFolder folder;
    const QString fresh = Text(folder.Path() / "fresh.lev");
    QString error;
    ASSERT_TRUE(CreateLevelIfMissing(fresh, &error)) << error.toStdString();
    // The new level is a whole one: a closed border and a start, no fault at all.
    EXPECT_TRUE(CheckLevelFile(folder.Path() / "fresh.lev").empty());

    folder.Write("kept.lev", "not touched");
    EXPECT_TRUE(CreateLevelIfMissing(Text(folder.Path() / "kept.lev"), &error));
    QFile kept(Text(folder.Path() / "kept.lev"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "not touched");

    EXPECT_FALSE(CreateLevelIfMissing(Text(folder.Path() / "no/such/folder.lev"), &error));
    EXPECT_FALSE(error.isEmpty());
}

// The game itself, run with a private home and runtime folder and no display: only an option
// that passes through to Qt can give it a screen.
struct GameProcess {
    GameProcess() {
        std::filesystem::permissions(home.Path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace);
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        for (const char* name :
             {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"})
            env.insert(QString::fromLatin1(name), Folder());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("grelk.game.debug=true"));
    }
    QString Folder() const { return Text(home.Path()); }
    // Runs a copy to its end.
    void Run(QProcess& process, const QStringList& arguments) {
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(GRELK_EXECUTABLE), arguments);
        ASSERT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    }
    testing::TempFolder home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
};

TEST(CommandLine, HelpVersionAndMistakesNeedNoDisplay) {
    GameProcess game;
    QProcess help, version, wrong;
    game.Run(help, {QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode(), 0);
    EXPECT_TRUE(help.readAllStandardOutput().contains("--edit <FILE>"));

    game.Run(version, {QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode(), 0);
    EXPECT_TRUE(version.readAllStandardOutput().startsWith("Grelk! "));

    game.Run(wrong, {QStringLiteral("--bogus")});
    EXPECT_EQ(wrong.exitCode(), 2);
    const QByteArray said = wrong.readAllStandardError();
    EXPECT_TRUE(said.contains("Unknown option 'bogus'")) << said.toStdString();
    EXPECT_TRUE(said.contains("Usage: grelk [options]"));
    EXPECT_TRUE(wrong.readAllStandardOutput().isEmpty());
}

// Decoded as text, a byte that is no character became U+FFFD: --edit made and edited a new
// file of that look-alike name beside the player's own.
TEST(CommandLine, ANameThatIsNotInTheSystemsEncodingIsRefusedNotMisread) {
    GameProcess game;
    game.home.Write("\xff.lev", "the player's own");
    QProcess edit;
    edit.setWorkingDirectory(game.Folder());
    edit.setProcessEnvironment(game.env);
    // Through the shell: a QProcess argument is text, and could not hold the byte either.
    edit.start(QStringLiteral("/bin/sh"),
               {QStringLiteral("-c"),
                QStringLiteral("exec \"$0\" --edit \"$(printf '\\377.lev')\""),
                QStringLiteral(GRELK_EXECUTABLE)});
    ASSERT_TRUE(edit.waitForFinished(30000));
    EXPECT_EQ(edit.exitCode(), 2);
    const QByteArray said = edit.readAllStandardError();
    EXPECT_TRUE(said.contains("not in the system's encoding")) << said.toStdString();
    for (const auto& entry : std::filesystem::directory_iterator(game.home.Path()))
        EXPECT_NE(entry.path().filename(), "\xEF\xBF\xBD.lev");
}

// --verify needs no display and no lock: it runs with neither here. Its status says whether the
// replay checks out (0), does not (1), or could not be read as one (2), always with words.
TEST(CommandLine, VerifyChecksAReplayWithNoDisplay) {
    GameProcess game;
    const std::string golden = testing::FixtureText("replays/closed_with_the_window.grelk-replay");
    std::string tampered = golden;
    const auto result = tampered.find("result 160");
    ASSERT_NE(result, std::string::npos);
    tampered.replace(result, 10, "result 170");
    std::string newer = golden;
    newer.replace(0, 14, "grelk-replay 9");
    game.home.Write("good.grelk-replay", golden);
    game.home.Write("tampered.grelk-replay", tampered);
    game.home.Write("newer.grelk-replay", newer);
    game.home.Write("garbage.grelk-replay", "not a replay\n");
    const struct {
        QStringList Arguments;
        int Status;
        QByteArray Out;
        QByteArray Err;
    } cases[] = {
        {{"--verify", "good.grelk-replay"}, 0, "score 160, level 2, exit, Ann\n", ""},
        {{"--verify", "tampered.grelk-replay"},
         1,
         "",
         "does not check out (it claims score 170, level 2, exit, Ann): step 250: the game ends "
         "with score 160"},
        {{"--verify", "missing.grelk-replay"},
         2,
         "",
         "missing.grelk-replay cannot be read: there is no such file."},
        {{"--verify", "garbage.grelk-replay"},
         2,
         "",
         "is not a replay this game can read: line 1:"},
        {{"--verify", "newer.grelk-replay"},
         2,
         "",
         "made by a newer version of the game (format 9)"},
        {{"--verify", "."}, 2, "", "it is a folder, not a replay."},
        {{"--verify"}, 2, "", "Missing value after '--verify'."},
    };
    for (const auto& c : cases) {
        QProcess verify;
        verify.setWorkingDirectory(game.Folder());
        game.Run(verify, c.Arguments);
        const QByteArray out = verify.readAllStandardOutput();
        const QByteArray err = verify.readAllStandardError();
        EXPECT_EQ(verify.exitCode(), c.Status)
            << c.Arguments.join(' ').toStdString() << ": " << err.toStdString();
        EXPECT_EQ(out, c.Out) << c.Arguments.join(' ').toStdString();
        EXPECT_TRUE(err.contains(c.Err)) << err.toStdString();
    }
}

TEST(CommandLine, ASecondCopyHandsItsEditToTheRunningOneAndAnswersHelpItself) {
    GameProcess game;
    QProcess first;
    first.setProcessEnvironment(game.env);
    // Without -platform passing through, this copy would find no display and end.
    first.start(QStringLiteral(GRELK_EXECUTABLE),
                {QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("-style"),
                 QStringLiteral("fusion")});
    ASSERT_TRUE(first.waitForStarted(30000));
    QByteArray log;
    const auto firstSays = [&](const QByteArray& words) {
        return QTest::qWaitFor(
                   [&] {
                       log += first.readAllStandardError();
                       return log.contains(words) || first.state() == QProcess::NotRunning;
                   },
                   30000) &&
               log.contains(words);
    };
    const QString socket = QDir(game.Folder()).filePath(QStringLiteral("grelk.socket"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(socket); }, 30000))
        << first.readAllStandardError().toStdString();
    ASSERT_TRUE(firstSays("started; program folder"));

    // --help while a copy runs is answered by the asker alone.
    QProcess help;
    game.Run(help, {QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode(), 0);
    EXPECT_TRUE(help.readAllStandardOutput().contains("--levels <FOLDER>"));

    // --edit on a new file, relative to the asker's folder: made there, opened by the first.
    QProcess second;
    second.setWorkingDirectory(game.Folder());
    game.Run(second, {QStringLiteral("--edit"), QStringLiteral("made here.lev")});
    EXPECT_EQ(second.exitCode(), 0);
    const QString made = QDir(game.Folder()).filePath(QStringLiteral("made here.lev"));
    EXPECT_TRUE(QFile::exists(made));
    EXPECT_TRUE(firstSays("editing \"" + made.toUtf8() + "\""));

    // --replay, relative to the asker's folder: the first watches it.
    const std::filesystem::path fixtures = std::getenv("GRELK_FIXTURES");
    QProcess watcher;
    watcher.setWorkingDirectory(Text(fixtures / "replays"));
    game.Run(watcher,
             {QStringLiteral("--replay"), QStringLiteral("run_game_1_game-over.grelk-replay")});
    EXPECT_EQ(watcher.exitCode(), 0);
    EXPECT_TRUE(firstSays(
        "watching " +
        QFile::encodeName(Text(fixtures / "replays" / "run_game_1_game-over.grelk-replay"))));

    // Any other option cannot reach a running game: the asker says so.
    QProcess third;
    game.Run(third, {QStringLiteral("-style"), QStringLiteral("fusion")});
    EXPECT_EQ(third.exitCode(), 0);
    EXPECT_TRUE(third.readAllStandardError().contains("already running"));
    EXPECT_EQ(first.state(), QProcess::Running);

    first.terminate();
    if (!first.waitForFinished(10000)) first.kill();
}

} // namespace
} // namespace grelk
