/*
 * Reads, writes and removes replay files and names the two fixed places replays are kept. Failures
 * are turned into translated words: returned for the caller to show, or logged where nobody is
 * asked. KeepLastGameReplay joins ReplayText with WriteReplayFile at the last game's path.
 */
#include "app/replay_files.h"

#include "common/log.h"
#include "files/held_folder.h"
#include "files/safe_file.h"
#include "replay/replay_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace grelk {

// Each read failure becomes a short phrase meant to follow "cannot be watched:"; a pipe or device
// and an unreadable file share the reader's own words.
ReplayFileRead ReadReplayFile(const QString& path) {
    const TextRead read = ReadRegularFile(PathOf(path), MaxReplayBytes);
    ReplayFileRead result;
    switch (read.Failure) {
    case ReadFailure::None:
        result.Bytes = read.Text;
        break;
    case ReadFailure::Missing:
        result.Error = QCoreApplication::translate("ReplayFiles", "there is no such file.");
        break;
    case ReadFailure::Folder:
        result.Error = QCoreApplication::translate("ReplayFiles", "it is a folder, not a replay.");
        break;
    case ReadFailure::NotAFile:
    case ReadFailure::Unreadable:
        result.Error = ReadFailureWords(read) + QLatin1Char('.');
        break;
    case ReadFailure::TooLarge:
        result.Error =
            QCoreApplication::translate("ReplayFiles", "it is larger than a replay can be.");
        break;
    }
    return result;
}

// An empty QString means success; on failure the path is shown with the platform's separators,
// then the writer's reason.
QString WriteReplayFile(const QString& path, std::string_view bytes) {
    const QString why = WriteWholeFile(
        PathOf(path), QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())),
        MissingFolder::Make);
    if (why.isEmpty()) return {};
    return QCoreApplication::translate("ReplayFiles", "%1 cannot be written: %2")
        .arg(QDir::toNativeSeparators(path), why);
}

// Works by name inside the held-open folder; when no plain file of that name is there, which
// includes no file at all, nothing is done and nothing is logged.
void RemoveReplayFile(const QString& path) {
    const QFileInfo file(path);
    const HeldFolder folder(file.absolutePath());
    const std::string name = QFile::encodeName(file.fileName()).toStdString();
    if (!folder.HoldsPlainFile(name)) return;
    if (const QString why = folder.Remove(name); !why.isEmpty())
        qCWarning(lcGame).noquote() << "a replay could not be removed:" << why;
}

// Under Qt's generic writable data folder; last.grelk-replay is the file each kept game writes
// over.
QString LastGameReplayPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("grelk/replays/last.grelk-replay"));
}

QString UnsentReplayPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("grelk/replays/unsent.grelk-replay"));
}

// The failure goes only to the log, so ending a game never stops on it.
void KeepLastGameReplay(const Replay& replay) {
    const QString why = WriteReplayFile(LastGameReplayPath(), ReplayText(replay));
    if (!why.isEmpty()) qCWarning(lcGame).noquote() << "the last game's replay is not kept:" << why;
}

} // namespace grelk
