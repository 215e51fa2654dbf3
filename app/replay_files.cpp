#include "app/replay_files.h"

#include "common/log.h"
#include "playfield/level_file.h"
#include "replay/replay_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <cstring>

namespace grelk {

ReplayFileRead ReadReplayFile(const QString& path) {
    // The bounded reader of plain files the level files go through serves replays as well.
    const TextRead read = ReadLevelText(QFile::encodeName(path).toStdString(), MaxReplayBytes);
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
        result.Error = QCoreApplication::translate("ReplayFiles", "it is not a plain file.");
        break;
    case ReadFailure::TooLarge:
        result.Error =
            QCoreApplication::translate("ReplayFiles", "it is larger than a replay can be.");
        break;
    case ReadFailure::Unreadable:
        result.Error = QCoreApplication::translate("ReplayFiles", "it cannot be read (%1).")
                           .arg(QString::fromLocal8Bit(std::strerror(read.Error)));
        break;
    }
    return result;
}

QString WriteReplayFile(const QString& path, std::string_view bytes) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return QCoreApplication::translate("ReplayFiles", "The folder %1 cannot be made.")
            .arg(QDir::toNativeSeparators(folder));
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return QCoreApplication::translate("ReplayFiles", "%1 cannot be written: %2")
            .arg(QDir::toNativeSeparators(path), out.errorString());
    const auto size = static_cast<qint64>(bytes.size());
    if (out.write(bytes.data(), size) != size || !out.commit())
        return QCoreApplication::translate("ReplayFiles", "%1 cannot be written: %2")
            .arg(QDir::toNativeSeparators(path), out.errorString());
    return {};
}

QString LastGameReplayPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("grelk/replays/last.grelk-replay"));
}

void KeepLastGameReplay(const Replay& replay) {
    const QString why = WriteReplayFile(LastGameReplayPath(), ReplayText(replay));
    if (!why.isEmpty()) qCWarning(lcGame).noquote() << "the last game's replay is not kept:" << why;
}

} // namespace grelk
