/*
 * Turns the program's raw arguments into a CommandLine. ArgumentsOf decodes argv as file names,
 * and UnreachableArgument finds an argument whose bytes do not survive that decoding.
 * ParseCommandLine reads such a list with QCommandLineParser and resolves each path against the
 * given working folder. It also registers Qt's own options, hidden, so that they pass through
 * instead of being refused. It stops at the first refusal, help, version or verify; otherwise the
 * result is Play. CreateLevelIfMissing writes a blank level where an --edit target does not exist
 * yet.
 */
#include "app/command_line.h"

#include "common/qt_text.h"
#include "common/version.h"
#include "editor/level_document.h"
#include "playfield/level_file.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace grelk {

namespace {

// Qt's own options, taken by the application: with a value, then without one.
constexpr const char* QtValueOptions[] = {"platform",
                                          "platformpluginpath",
                                          "platformtheme",
                                          "plugin",
                                          "qwindowgeometry",
                                          "qwindowicon",
                                          "qwindowtitle",
                                          "session",
                                          "display",
                                          "geometry",
                                          "name",
                                          "title",
                                          "visual",
                                          "style",
                                          "stylesheet",
                                          "qmljsdebugger"};
// These take no value, so a word that follows one is not swallowed as its argument.
constexpr const char* QtFlagOptions[] = {"reverse", "widgetcount", "nograb",
                                         "dograb",  "sync",        "testability"};

// Looks the text up under the "CommandLine" context; with no translation installed, Qt returns the
// text as given.
QString Translated(const char* text) {
    return QCoreApplication::translate("CommandLine", text);
}

} // namespace

// argv[0] is kept, so the list starts with the program's name, as ParseCommandLine expects.
QStringList ArgumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QFile::decodeName(argv[i]);
    return arguments;
}

// Starts at 1 to skip the program's own name, and reports only the first bad argument. An argument
// fails when decoding and then re-encoding its bytes does not give the same bytes back, because
// the decoded name would then open a different file.
QString UnreachableArgument(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const QByteArray bytes(argv[i]);
        if (QFile::encodeName(QFile::decodeName(bytes)) != bytes)
            return Translated("the name %1 is not in the system's encoding, so the game cannot "
                              "reach its file; rename it and try again.")
                .arg(QFile::decodeName(bytes));
    }
    // An empty string means every argument round-trips, so the caller can test isEmpty.
    return {};
}

CommandLine ParseCommandLine(const QStringList& arguments, const QString& workingFolder) {
    QCommandLineParser parser;
    // Qt's options are single-dash words (-platform, -style); ours are read the same either way.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        Translated("A snake game: steer a hungry worm around walls and hazards."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  Translated("Show these options and end."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     Translated("Show the game's version and end."));
    const QCommandLineOption levels(
        QStringLiteral("levels"),
        Translated("Play the levels 01.lev, 02.lev, ... of FOLDER in this run (practice games, "
                   "not entered in the top-ten table). The remembered choice is unchanged."),
        Translated("FOLDER"));
    const QCommandLineOption edit(
        QStringLiteral("edit"),
        Translated("Open FILE in the level editor, making a new level there if there is none. "
                   "With the game already running, its editor opens FILE."),
        Translated("FILE"));
    const QCommandLineOption verify(
        QStringLiteral("verify"),
        Translated("Check the replay FILE: play its game again with no window and print how it "
                   "ended. Exit status 0 when it ends as recorded, 1 when it does not, 2 when "
                   "FILE cannot be read as a replay. With --levels, a practice game's levels "
                   "come from FOLDER."),
        Translated("FILE"));
    const QCommandLineOption replay(
        QStringLiteral("replay"),
        Translated("Watch the replay FILE in the game's window. With the game already running, "
                   "its window watches FILE."),
        Translated("FILE"));
    // Qt's options are added hidden from help so parse() accepts them instead of failing on an
    // unknown option. Only the value options take a value, so "-style fusion" consumes "fusion"
    // rather than leaving it as a positional word, which would be refused below.
    parser.addOptions({help, version, levels, edit, verify, replay});
    for (const char* name : QtValueOptions) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : QtFlagOptions) {
        QCommandLineOption option(QString::fromLatin1(name), QString());
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    // Read before any application object, the parser does not know the program's name: the
    // usage names the command as the player types it.
    const auto usage = [&parser] {
        // The help text starts with a word and a colon, then the program path. The regex keeps the
        // first part and puts grelk in place of the path, so "Usage: /x/bin/grelk [options]"
        // becomes "Usage: grelk [options]".
        return parser.helpText().replace(QRegularExpression(QStringLiteral("^(\\S+: )\\S+")),
                                         QStringLiteral("\\1grelk"));
    };
    CommandLine result;
    // Sets Refused, with the reason, a blank line and the usage as Text, and returns a copy of
    // result, so that each check can return it directly.
    const auto refuse = [&](const QString& why) {
        result.What = CommandLine::Action::Refused;
        result.Text = QStringLiteral("grelk: %1\n\n%2").arg(why, usage());
        return result;
    };
    // Unknown options and options missing their value fail here, with Qt's own message.
    if (!parser.parse(arguments)) return refuse(parser.errorText());
    // Any positional word is refused; only the first one is named.
    if (!parser.positionalArguments().isEmpty())
        return refuse(
            Translated("unexpected argument '%1'.").arg(parser.positionalArguments().constFirst()));
    // Help is checked before version and every path option, so "--help --edit x" only prints the
    // usage.
    if (parser.isSet(help)) {
        result.What = CommandLine::Action::Help;
        result.Text = usage();
        return result;
    }
    if (parser.isSet(version)) {
        result.What = CommandLine::Action::Version;
        result.Text = QStringLiteral("%1 %2\n").arg(ToQString(GameTitle), ToQString(GameVersion));
        return result;
    }
    // Relative values are resolved from workingFolder, not from the process's current folder.
    const QDir base(workingFolder);
    if (parser.isSet(levels)) {
        const QFileInfo folder(base.absoluteFilePath(parser.value(levels)));
        if (!folder.isDir())
            return refuse(Translated("--levels: %1 is not a folder.")
                              .arg(QDir::toNativeSeparators(folder.absoluteFilePath())));
        // Only the first level's file is looked for; later levels are not checked here.
        if (!QFileInfo::exists(
                QDir(folder.absoluteFilePath()).filePath(QString::fromStdString(LevelFileName(1)))))
            return refuse(Translated("--levels: %1 holds no 01.lev.")
                              .arg(QDir::toNativeSeparators(folder.absoluteFilePath())));
        result.LevelsFolder = folder.absoluteFilePath();
    }
    if (parser.isSet(edit)) {
        // An empty value, as in --edit "", gets past parse() but is refused here.
        if (parser.value(edit).isEmpty()) return refuse(Translated("--edit needs a file name."));
        // cleanPath folds away "." and ".." parts: working folder /tmp/a with the value ../b/x.lev
        // gives /tmp/b/x.lev.
        result.EditFile = QDir::cleanPath(base.absoluteFilePath(parser.value(edit)));
    }
    if (parser.isSet(replay)) {
        // Replay refuses both edit and verify; edit together with verify is refused further down,
        // so every pair of the three is covered.
        if (parser.isSet(edit) || parser.isSet(verify))
            return refuse(Translated("--replay cannot be given together with --edit or --verify."));
        if (parser.value(replay).isEmpty())
            return refuse(Translated("--replay needs a file name."));
        result.ReplayFile = QDir::cleanPath(base.absoluteFilePath(parser.value(replay)));
    }
    // Verify returns at once with OtherOptions still false, keeping any LevelsFolder from --levels
    // for a practice game's replay.
    if (parser.isSet(verify)) {
        if (parser.isSet(edit))
            return refuse(Translated("--verify and --edit cannot be given together."));
        if (parser.value(verify).isEmpty())
            return refuse(Translated("--verify needs a file name."));
        result.What = CommandLine::Action::Verify;
        result.VerifyFile = QDir::cleanPath(base.absoluteFilePath(parser.value(verify)));
        return result;
    }
    // Reached only for Play. Any option name other than edit or replay marks the command line as
    // one a running copy cannot take; that includes --levels, help-less Qt options and short
    // names. Edit and replay have one name each, so constFirst is their only name.
    for (const QString& name : parser.optionNames())
        if (name != edit.names().constFirst() && name != replay.names().constFirst())
            result.OtherOptions = true;
    return result;
}

bool CreateLevelIfMissing(const QString& path, QString* error) {
    const QFileInfo file(path);
    // Anything already there, a dangling link too, is the editor's to open and judge.
    if (file.exists() || file.isSymLink()) return true;
    LevelDocument level;
    level.New();
    // SaveAs's result and its error text are passed straight back to the caller.
    return level.SaveAs(path, error);
}

} // namespace grelk
