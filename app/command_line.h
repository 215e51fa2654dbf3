#pragma once

#include <QString>
#include <QStringList>

namespace grelk {

// What the command line asks for. It is read before the one-copy lock and before any window,
// so --help and --version need no display and work while a copy runs. Qt's own options
// (-platform, -style, -session, -display, -qwindowgeometry, ...) are known here only to be let
// through to the application, which takes them.
struct CommandLine {
    enum class Action {
        Play,    // start the game (or hand --edit or --replay to the running copy)
        Help,    // print Text on standard output and end
        Version, // print Text on standard output and end
        Refused, // print Text (why, then the usage) on standard error and end with status 2
        Verify,  // check the replay VerifyFile with no window and end
    };
    Action What = Action::Play;
    QString Text;
    // --levels: the folder this run's games take their levels from, absolute; empty if none.
    QString LevelsFolder;
    // --edit: the level file to open in the editor, absolute; empty if none.
    QString EditFile;
    // --verify: the replay to check, absolute.
    QString VerifyFile;
    // --replay: the replay to watch, absolute; empty if none.
    QString ReplayFile;
    // An option besides --edit and --replay was given: a running copy cannot take it.
    bool OtherOptions = false;
};

// Reads `arguments` (the program's name first), naming relative paths from `workingFolder`.
CommandLine ParseCommandLine(const QStringList& arguments, const QString& workingFolder);

// The arguments as the system gave them, paths decoded as the file system names them.
QStringList ArgumentsOf(int argc, char** argv);

// Why an argument cannot be taken as a name: its bytes are not in the system's encoding, so it
// would reach a file of a look-alike name instead, never its own. Empty when every one is fine.
QString UnreachableArgument(int argc, char** argv);

// --edit on a file that does not exist yet: a new level is written there, so the editor and a
// running copy open an existing file. False, with the reason in words, when it cannot be.
bool CreateLevelIfMissing(const QString& path, QString* error);

} // namespace grelk
