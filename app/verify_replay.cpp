/*
 * Carries out --verify: it reads and parses a replay file, plays it again through ReplayRunner,
 * and prints one line to out or err. It then returns 0 when the game matches, 1 when it does not,
 * and 2 when the file cannot be read or parsed.
 */
#include "app/verify_replay.h"

#include "app/replay_files.h"
#include "replay/replay_runner.h"
#include "replay/replay_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace grelk {

namespace {
QString Translated(const char* text) {
    return QCoreApplication::translate("CommandLine", text);
}

void Say(std::FILE* to, const QString& text) {
    // The newline is appended before the text is converted to the locale's 8-bit encoding for the
    // stream.
    std::fputs((text + QLatin1Char('\n')).toLocal8Bit().constData(), to);
}
} // namespace

int VerifyReplay(const QString& file, const QString& levelsFolder,
                 const std::filesystem::path& programFolder, std::FILE* out, std::FILE* err) {
    const QString shown = QDir::toNativeSeparators(file);
    const ReplayFileRead bytes = ReadReplayFile(file);
    if (!bytes.Bytes) {
        Say(err, Translated("grelk: --verify: %1 cannot be read: %2").arg(shown, bytes.Error));
        return 2;
    }
    const ReplayRead read = ParseReplay(*bytes.Bytes);
    if (!read.Replay) {
        Say(err, Translated("grelk: --verify: %1 is not a replay this game can read: %2")
                     .arg(shown, QString::fromStdString(read.Error)));
        return 2;
    }
    std::optional<std::filesystem::path> folder;
    // An empty levelsFolder leaves folder unset, so the runner uses the folder recorded in the
    // replay, and encodeName gives the path in the file system's encoding.
    if (!levelsFolder.isEmpty()) folder = QFile::encodeName(levelsFolder).toStdString();
    const ReplayCheck check = ReplayRunner(*read.Replay, programFolder, folder).Run();
    const QString claimed =
        QString::fromStdString(ResultLine(read.Replay->Result, read.Replay->Name));
    if (check.Matches) {
        Say(out, claimed);
        return 0;
    }
    Say(err, Translated("grelk: --verify: %1 does not check out (it claims %2): %3")
                 .arg(shown, claimed, QString::fromStdString(check.Difference)));
    return 1;
}

} // namespace grelk
