/*
 * Keeps and takes back copies of unsaved levels. Each level path maps to one file in a recovery
 * folder under the user's data location, and that file is written whole and removed once it is
 * read.
 */
#include "editor/level_recovery.h"

#include "files/safe_file.h"
#include "playfield/level_file.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace grelk {

namespace {

QString RecoveryFile(const QString& levelPath) {
    const QString folder =
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
            .filePath(QStringLiteral("grelk/recovery"));
    // The path's bytes, digested: any name, any length, one file each.
    const QString name =
        levelPath.isEmpty() ? QStringLiteral("new-level")
                            : QString::fromLatin1(QCryptographicHash::hash(
                                                      QFile::encodeName(QDir::cleanPath(levelPath)),
                                                      QCryptographicHash::Sha256)
                                                      .toHex());
    return QDir(folder).filePath(name + QStringLiteral(".lev"));
}

} // namespace

QString KeepRecoveryCopy(const QString& levelPath, const std::string& text) {
    // Make creates the recovery folder on the first copy kept.
    return WriteWholeFile(PathOf(RecoveryFile(levelPath)), text, MissingFolder::Make);
}

std::optional<std::string> TakeRecoveryCopy(const QString& levelPath) {
    const QString file = RecoveryFile(levelPath);
    TextRead read = ReadLevelText(PathOf(file));
    // The file is removed whenever one was there, even if reading it failed.
    if (read.Failure != ReadFailure::Missing) QFile::remove(file);
    return std::move(read.Text);
}

} // namespace grelk
