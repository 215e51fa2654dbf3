#include "files/safe_file.h"

#include "files/file_descriptor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <array>
#include <cerrno>
#include <climits>
#include <cstring>
#include <set>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace grelk {

namespace {

// Each text is marked where it is written, QT_TRANSLATE_NOOP("SafeFile", ...), for lupdate.
QString Tr(const char* text) {
    return QCoreApplication::translate("SafeFile", text);
}

QString SystemWords(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// What a name that is no regular file names, in words.
QString Kind(mode_t mode) {
    if (S_ISDIR(mode)) return Tr(QT_TRANSLATE_NOOP("SafeFile", "a folder"));
    if (S_ISFIFO(mode)) return Tr(QT_TRANSLATE_NOOP("SafeFile", "a named pipe"));
    if (S_ISCHR(mode) || S_ISBLK(mode)) return Tr(QT_TRANSLATE_NOOP("SafeFile", "a device"));
    if (S_ISSOCK(mode)) return Tr(QT_TRANSLATE_NOOP("SafeFile", "a socket"));
    return Tr(QT_TRANSLATE_NOOP("SafeFile", "something other than a file"));
}

QString NotAFile(mode_t mode) {
    return Tr(QT_TRANSLATE_NOOP("SafeFile", "it is %1, not a file")).arg(Kind(mode));
}

// Whether Qt's classes, which take names as text, reach the file of this name.
bool QtReaches(const FilePath& path) {
    const std::string& bytes = path.native();
    return QFile::encodeName(QFile::decodeName(QByteArray::fromStdString(bytes))).toStdString() ==
           bytes;
}

QString NameNotReached(const FilePath& path) {
    return Tr(QT_TRANSLATE_NOOP(
                  "SafeFile",
                  "the name %1 is not in the system's encoding, so it cannot be written"))
        .arg(ShownName(path));
}

TextRead Failed(ReadFailure why, int error = 0, unsigned int type = 0) {
    return {std::nullopt, why, error, type};
}

enum class PastLimit { Refuse, Cut };

TextRead Read(const FilePath& path, std::size_t limit, PastLimit past) {
    // Without O_NONBLOCK, opening a named pipe would wait for a writer that never comes.
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    const int fd = file.Get();
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) return Failed(ReadFailure::Missing);
        return Failed(ReadFailure::Unreadable, error);
    }
    // Judge what was opened, not what the name pointed to a moment before.
    struct stat info {};
    if (::fstat(fd, &info) != 0) return Failed(ReadFailure::Unreadable, errno);
    const auto type = static_cast<unsigned int>(info.st_mode & S_IFMT);
    if (S_ISDIR(info.st_mode)) return Failed(ReadFailure::Folder, 0, type);
    if (!S_ISREG(info.st_mode)) return Failed(ReadFailure::NotAFile, 0, type);

    // The reported size is only a hint (0 under /proc, stale for a growing file): read to the
    // end, never past the limit, so a huge file costs no more memory than the limit.
    std::string text;
    std::array<char, 16 * 1024> chunk;
    for (;;) {
        const std::size_t room = limit - text.size();
        // One byte past the limit tells a longer file from one of exactly the limit.
        const std::size_t asked = std::min(chunk.size(), room + 1);
        const ssize_t got = ::read(fd, chunk.data(), asked);
        if (got < 0) {
            if (errno == EINTR) continue;
            return Failed(ReadFailure::Unreadable, errno);
        }
        if (got == 0) break;
        const auto count = static_cast<std::size_t>(got);
        if (count > room) {
            if (past == PastLimit::Refuse) return Failed(ReadFailure::TooLarge);
            text.append(chunk.data(), room);
            break;
        }
        text.append(chunk.data(), count);
    }
    return {std::move(text), ReadFailure::None, 0, 0};
}

// A folder that belongs to the user and that no one else may enter, else why not.
QString PrivateFolderFault(const QString& folder) {
    struct stat info {};
    if (::lstat(QFile::encodeName(folder).constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return Tr(QT_TRANSLATE_NOOP("SafeFile", "%1 is not a folder")).arg(folder);
    if (info.st_uid != ::geteuid())
        return Tr(QT_TRANSLATE_NOOP("SafeFile", "%1 belongs to another user")).arg(folder);
    if ((info.st_mode & 0077) != 0)
        return Tr(QT_TRANSLATE_NOOP("SafeFile", "%1 is open to other users")).arg(folder);
    return {};
}

// The game's private folder under the user's cache (else configuration) folder, made 0700.
QString CacheFolder(QString* why) {
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (base.isEmpty())
        base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (base.isEmpty()) {
        if (why)
            *why =
                Tr(QT_TRANSLATE_NOOP("SafeFile", "the user has no cache or configuration folder"));
        return {};
    }
    QString folder = QDir(base).filePath(QStringLiteral("grelk"));
    QDir().mkpath(base);
    if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0 && errno != EEXIST) {
        if (why)
            *why = Tr(QT_TRANSLATE_NOOP("SafeFile", "%1 could not be made (%2)"))
                       .arg(folder, SystemWords(errno));
        return {};
    }
    const QString fault = PrivateFolderFault(folder);
    if (!fault.isEmpty()) {
        if (why) *why = fault;
        return {};
    }
    return folder;
}

} // namespace

FilePath PathOf(const QString& name) {
    return FilePath(QFile::encodeName(name).toStdString());
}

QString ShownName(const FilePath& path) {
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
}

TextRead ReadRegularFile(const FilePath& path, std::size_t limit) {
    return Read(path, limit, PastLimit::Refuse);
}

TextRead ReadFileStart(const FilePath& path, std::size_t limit) {
    return Read(path, limit, PastLimit::Cut);
}

QString ReadFailureWords(const TextRead& read) {
    switch (read.Failure) {
    case ReadFailure::None:
        return {};
    case ReadFailure::Missing:
        return Tr(QT_TRANSLATE_NOOP("SafeFile", "there is no such file"));
    case ReadFailure::Folder:
    case ReadFailure::NotAFile:
        return NotAFile(static_cast<mode_t>(read.Type));
    case ReadFailure::TooLarge:
        return Tr(QT_TRANSLATE_NOOP("SafeFile", "it is too large"));
    case ReadFailure::Unreadable:
        return SystemWords(read.Error);
    }
    return {};
}

WriteTarget FindWriteTarget(const FilePath& name) {
    // Links are followed one by one, so one that leads nowhere still names its file.
    FilePath path = std::filesystem::absolute(name).lexically_normal();
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0) {
            const int error = errno;
            if (error == ENOENT) return {path, {}};
            return {path, SystemWords(error)};
        }
        if (S_ISREG(info.st_mode)) return {path, {}};
        if (!S_ISLNK(info.st_mode)) {
            if (hops == 0) return {path, NotAFile(info.st_mode)};
            return {path, Tr(QT_TRANSLATE_NOOP("SafeFile", "it is a link to %1, %2, not a file"))
                              .arg(ShownName(path), Kind(info.st_mode))};
        }
        std::array<char, PATH_MAX> link{};
        const ssize_t length = ::readlink(path.c_str(), link.data(), link.size());
        if (length <= 0) return {path, SystemWords(errno)};
        const FilePath next(std::string(link.data(), static_cast<std::size_t>(length)));
        path = (path.parent_path() / next).lexically_normal();
    }
    return {name, SystemWords(ELOOP)};
}

QString WriteWholeFile(const FilePath& path, QByteArrayView bytes, MissingFolder folder) {
    const WriteTarget target = FindWriteTarget(path);
    if (!target.Failure.isEmpty())
        return Tr(QT_TRANSLATE_NOOP("SafeFile", "%1 could not be written (%2)"))
            .arg(ShownName(path), target.Failure);
    if (!QtReaches(target.Path)) return NameNotReached(target.Path);
    const QString name = ShownName(target.Path);
    // Only the name's own folder is made: where a link leads is the link's maker's to make.
    const bool own = target.Path == std::filesystem::absolute(path).lexically_normal();
    if (folder == MissingFolder::Make && own && !QDir().mkpath(QFileInfo(name).absolutePath()))
        return Tr(QT_TRANSLATE_NOOP("SafeFile", "the folder of %1 could not be made"))
            .arg(ShownName(path));
    // The one write: a new file renamed over the old. A buffered write that found the disk full
    // is only told by the flush: the commit alone would put a short file in place.
    QSaveFile out(name);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes.data(), bytes.size()) != bytes.size() ||
        !out.flush() || !out.commit())
        return Tr(QT_TRANSLATE_NOOP("SafeFile", "%1 could not be written (%2)"))
            .arg(ShownName(path), out.errorString());
    return {};
}

QString LockFileFault(const FilePath& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode)) return {};
    return Tr(QT_TRANSLATE_NOOP("SafeFile", "%1 cannot be used as a lock (%2)"))
        .arg(ShownName(path), NotAFile(info.st_mode));
}

QString WhyNoFileCanBeMade(const FilePath& path) {
    const int probe = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (probe < 0) return SystemWords(errno);
    ::close(probe);
    ::unlink(path.c_str());
    return {};
}

QString UserPrivateFolder(QString* why) {
    // Qt's runtime folder is the system's only when that one is the user's and closed to others;
    // its own stand-in under /tmp is not where the player would look, so the cache's is used.
    const QByteArray system = qgetenv("XDG_RUNTIME_DIR");
    QString runtime = system.isEmpty()
                          ? QString()
                          : QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty() &&
        QFileInfo(QFile::decodeName(system)).canonicalFilePath() ==
            QFileInfo(runtime).canonicalFilePath() &&
        PrivateFolderFault(runtime).isEmpty())
        return runtime;
    return CacheFolder(why);
}

QString KeepQtSettingsSafe() {
    // Qt's file dialogs keep a few lines there.
    constexpr std::size_t sensibleBytes = 1 << 20;
    const QString file =
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
            .filePath(QStringLiteral("QtProject.conf"));
    const TextRead read = ReadFileStart(PathOf(file), sensibleBytes + 1);
    if (read.Failure == ReadFailure::Missing || (read.Text && read.Text->size() <= sensibleBytes))
        return {};
    const QString why =
        read.Text ? Tr(QT_TRANSLATE_NOOP("SafeFile", "it is too large")) : ReadFailureWords(read);
    QString noFolder;
    const QString folder = UserPrivateFolder(&noFolder);
    if (folder.isEmpty())
        return Tr(QT_TRANSLATE_NOOP(
                      "SafeFile",
                      "%1 cannot be used (%2), and there is no private folder instead (%3)"))
            .arg(file, why, noFolder);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
    return Tr(QT_TRANSLATE_NOOP(
                  "SafeFile", "%1 cannot be used (%2); Qt's settings are kept in %3 for this run"))
        .arg(file, why, folder);
}

namespace {
// The folders made and not yet removed, for RemoveAll; only the main thread makes them.
std::set<QTemporaryDir*>& LiveFolders() {
    static std::set<QTemporaryDir*> folders;
    return folders;
}
} // namespace

PrivateFolder::PrivateFolder(const QString& prefix) {
    const QString parent = UserPrivateFolder(&failure);
    if (parent.isEmpty()) return;
    folder =
        std::make_unique<QTemporaryDir>(QDir(parent).filePath(prefix + QStringLiteral("XXXXXX")));
    if (!folder->isValid()) {
        failure = folder->errorString();
        return;
    }
    LiveFolders().insert(folder.get());
}

PrivateFolder::~PrivateFolder() {
    LiveFolders().erase(folder.get());
}

void PrivateFolder::RemoveAll() {
    for (QTemporaryDir* live : LiveFolders())
        live->remove();
    LiveFolders().clear();
}

QString PrivateFolder::Path() const {
    return Valid() ? folder->path() : QString();
}

QString PrivateFolder::PathTo(const QString& name) const {
    return Valid() ? folder->filePath(name) : QString();
}

} // namespace grelk
