#include "scores/settings_store.h"

#include "common/log.h"
#include "common/version.h"
#include "scores/store_text.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryDir>

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <memory>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace grelk {

namespace {

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString SettingsPath(const std::string& section, const std::string& key) {
    return ToQString(section) + QLatin1Char('/') + ToQString(key);
}

// What a name that is no plain file names, in words.
QString Kind(mode_t mode) {
    if (S_ISDIR(mode)) return QStringLiteral("a folder");
    if (S_ISFIFO(mode)) return QStringLiteral("a named pipe");
    if (S_ISCHR(mode) || S_ISBLK(mode)) return QStringLiteral("a device");
    if (S_ISSOCK(mode)) return QStringLiteral("a socket");
    return QStringLiteral("something other than a file");
}

QString NotAFile(mode_t mode) {
    return QStringLiteral("it is ") + Kind(mode) + QStringLiteral(", not a file");
}

QString SystemWords(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Closes the descriptor on every path out.
struct Descriptor {
    explicit Descriptor(int descriptor) : fd(descriptor) {}
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
    // A copy would close it twice.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int fd;
};

// The store file's bytes as they are on disk.
struct FileBytes {
    bool Exists = false;
    QByteArray Bytes;
    // Why an existing file could not be read; empty when it was.
    QString Failure;
};

FileBytes ReadFileBytes(const QString& fileName) {
    FileBytes result;
    const QByteArray path = QFile::encodeName(fileName);
    // Without O_NONBLOCK, opening a named pipe would wait for a writer that never comes.
    const Descriptor file{::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    if (file.fd < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) return result;
        result.Exists = true;
        result.Failure = SystemWords(error);
        return result;
    }
    result.Exists = true;
    // Judge what was opened, not what the name pointed to a moment before.
    struct stat info {};
    if (::fstat(file.fd, &info) != 0) {
        result.Failure = SystemWords(errno);
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.Failure = NotAFile(info.st_mode);
        return result;
    }
    // One byte past the limit is enough to tell the text is too large; the size the file
    // system reports is only a hint.
    const auto limit = static_cast<qsizetype>(MaxStoreTextBytes) + 1;
    std::array<char, 16 * 1024> chunk;
    while (result.Bytes.size() < limit) {
        const ssize_t got = ::read(file.fd, chunk.data(), chunk.size());
        if (got < 0) {
            if (errno == EINTR) continue;
            result.Failure = SystemWords(errno);
            return result;
        }
        if (got == 0) break;
        result.Bytes.append(chunk.data(), std::min<qsizetype>(got, limit - result.Bytes.size()));
    }
    return result;
}

// Where a save goes: the store file itself, or the file its links lead to. Only a plain file,
// or none yet, is ever replaced: a link to a device, a pipe or a folder is refused.
struct SaveTarget {
    QString Path;
    // Why nothing may be saved there; empty when it may.
    QString Failure;
};

SaveTarget FindSaveTarget(const QString& fileName) {
    // Links are followed one by one, so one that leads nowhere still names its file.
    QString path = QFileInfo(fileName).absoluteFilePath();
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info {};
        if (::lstat(QFile::encodeName(path).constData(), &info) != 0) {
            const int error = errno;
            if (error == ENOENT) return {path, {}};
            return {path, SystemWords(error)};
        }
        if (S_ISREG(info.st_mode)) return {path, {}};
        if (!S_ISLNK(info.st_mode)) {
            if (hops == 0) return {path, NotAFile(info.st_mode)};
            return {path, QStringLiteral("it is a link to ") + path + QStringLiteral(", ") +
                              Kind(info.st_mode) + QStringLiteral(", not a file")};
        }
        QByteArray link(PATH_MAX, Qt::Uninitialized);
        const ssize_t length = ::readlink(QFile::encodeName(path).constData(), link.data(),
                                          static_cast<std::size_t>(link.size()));
        if (length <= 0) return {path, SystemWords(errno)};
        link.resize(length);
        const QString next = QFile::decodeName(link);
        path = QDir::cleanPath(QFileInfo(path).dir().absoluteFilePath(next));
    }
    return {fileName, SystemWords(ELOOP)};
}

// The folders a save stages its copy in: the user's runtime folder, kept in memory on most
// systems, else the temporary folder.
QStringList StagingParents() {
    QStringList parents;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir()) parents << runtime;
    parents << QDir::tempPath();
    return parents;
}

// The staging folder's name; a start-up finds the ones a killed save left by it.
constexpr QLatin1StringView StagingPrefix("grelk-save-");

// A private copy of the store's text for QSettings to parse and rewrite, under a name no earlier
// read has used: QSettings keeps what it parsed per file name and may not notice a file that
// changed within the same millisecond and kept its size.
class StagedSettings {
public:
    explicit StagedSettings(const QByteArray& bytes) {
        // QSettings flushes what it writes to the disk; in the runtime folder only the store's
        // own write waits for the disk.
        for (const QString& parent : StagingParents()) {
            folder.emplace(QDir(parent).filePath(StagingPrefix + QStringLiteral("XXXXXX")));
            if (folder->isValid()) break;
        }
        if (!folder->isValid()) {
            failure = folder->errorString();
            return;
        }
        QFile file(Path());
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() ||
            !file.flush()) {
            failure = file.errorString();
            return;
        }
        settings.emplace(Path(), QSettings::IniFormat);
    }
    // Why the copy could not be made; empty when it was.
    const QString& Failure() const { return failure; }
    QSettings& Settings() { return *settings; }
    QString Path() const { return folder->filePath(QStringLiteral("store.conf")); }

private:
    std::optional<QTemporaryDir> folder;
    QString failure;
    std::optional<QSettings> settings;
};

std::string Words(const QString& text) {
    return text.toStdString();
}

// A leftover of a save is only removed once no save could still be writing it.
constexpr std::chrono::minutes LeftoverAge{1};

bool OwnOldEntry(const QString& path, bool folder) {
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0) return false;
    if (info.st_uid != ::geteuid()) return false;
    if (folder ? !S_ISDIR(info.st_mode) : !S_ISREG(info.st_mode)) return false;
    const auto changed = std::chrono::system_clock::from_time_t(info.st_mtime);
    return std::chrono::system_clock::now() - changed >= LeftoverAge;
}

// A staging folder left by a killed save: its name and nothing but the store's copy and the
// files QSettings makes beside it. Older versions named them "grelk-" and six characters.
bool IsStagingLeftover(const QString& parent, const QString& name) {
    static const QRegularExpression pattern(QStringLiteral("^grelk-(save-)?[A-Za-z0-9]{6}$"));
    if (!pattern.match(name).hasMatch()) return false;
    const QString path = QDir(parent).filePath(name);
    if (!OwnOldEntry(path, true)) return false;
    const QStringList inside =
        QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    return std::all_of(inside.begin(), inside.end(), [](const QString& entry) {
        return entry.startsWith(QStringLiteral("store.conf"));
    });
}

// The store's file name, in the folder QSettings keeps the user's settings in. QSettings reads
// its file as it is made, and a named pipe there would hold it for ever, so the folder is
// learnt from a name no file has.
QString NativeFileName() {
    const QSettings probe(QSettings::NativeFormat, QSettings::UserScope,
                          QStringLiteral("Grelk! folder probe"));
    return QDir(QFileInfo(probe.fileName()).path())
        .filePath(ToQString(GameTitle) + QStringLiteral(".conf"));
}

} // namespace

SettingsStore::SettingsStore() : fileName(NativeFileName()) {}

SettingsStore::SettingsStore(QString file) : fileName(std::move(file)) {}

namespace {
class LockFileHold final : public StoreHold {
public:
    explicit LockFileHold(const QString& path) : lock(path) {}
    QLockFile lock;
};
} // namespace

std::unique_ptr<StoreHold> SettingsStore::Hold() {
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    auto hold = std::make_unique<LockFileHold>(fileName + QStringLiteral(".lock"));
    // A copy that died holding it leaves a stale lock, which QLockFile takes over; one still
    // saving is waited for a moment. Past that, the save goes ahead unguarded rather than fail.
    if (!hold->lock.tryLock(2000)) {
        qCWarning(lcGame) << "the scores file's lock could not be taken:"
                          << static_cast<int>(hold->lock.error());
        return {};
    }
    return hold;
}

StoreContents SettingsStore::ReadAll(const std::vector<StoreKey>& keys) {
    StoreContents contents;
    contents.Values.resize(keys.size());
    const FileBytes file = ReadFileBytes(fileName);
    if (!file.Exists) return contents;
    if (!file.Failure.isEmpty()) {
        contents.Fault = "it could not be read (" + Words(file.Failure) + ")";
        contents.Unreadable = true;
        return contents;
    }
    contents.Fault = StoreTextFault(
        std::string_view(file.Bytes.constData(), static_cast<std::size_t>(file.Bytes.size())));
    StagedSettings staged(file.Bytes);
    // Without a private copy, the file itself is read.
    std::optional<QSettings> direct;
    if (!staged.Failure().isEmpty()) direct.emplace(fileName, QSettings::IniFormat);
    QSettings& settings = direct ? *direct : staged.Settings();
    if (settings.status() == QSettings::FormatError && contents.Fault.empty())
        contents.Fault = "it is not in the settings format";
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const QString path = SettingsPath(keys[i].Section, keys[i].Key);
        if (!settings.contains(path)) continue;
        const QVariant value = settings.value(path);
        if (value.typeId() == QMetaType::QString) {
            contents.Values[i] = value.toString().toStdString();
        } else if (contents.Fault.empty()) {
            contents.Fault = "the value of \"" + keys[i].Key + "\" under [" + keys[i].Section +
                             "] is not a text";
        }
    }
    return contents;
}

std::string SettingsStore::WriteAll(const std::vector<StoreValue>& values) {
    const SaveTarget target = FindSaveTarget(fileName);
    if (!target.Failure.isEmpty())
        return Words(fileName) + " could not be written (" + Words(target.Failure) + ")";
    const FileBytes file = ReadFileBytes(target.Path);
    // What could not be read is never overwritten.
    if (!file.Failure.isEmpty())
        return Words(fileName) + " could not be read (" + Words(file.Failure) + ")";

    // QSettings writes the new text into the private copy: it keeps the values not named and
    // writes the format every earlier version of the file was written in. Once the damaged file
    // is kept aside, only the game's own values are written, so the new file reads whole.
    StagedSettings staged(damagedCopyKept ? QByteArray() : file.Bytes);
    if (!staged.Failure().isEmpty())
        return "no temporary file could be made (" + Words(staged.Failure()) + ")";
    QSettings& settings = staged.Settings();
    for (const StoreValue& value : values)
        settings.setValue(SettingsPath(value.Section, value.Key), ToQString(value.Value));
    settings.sync();
    if (settings.status() == QSettings::AccessError) return "no temporary file could be written";
    QFile stagedFile(staged.Path());
    if (!stagedFile.open(QIODevice::ReadOnly))
        return "no temporary file could be read (" + Words(stagedFile.errorString()) + ")";
    const QByteArray text = stagedFile.readAll();

    // The one write to the store: a new file renamed over the old. A link keeps its place and
    // its target is replaced. A buffered write that found the disk full is only told by the
    // flush: the commit alone would put a short file in place.
    if (target.Path == QFileInfo(fileName).absoluteFilePath())
        QDir().mkpath(QFileInfo(fileName).absolutePath());
    QSaveFile out(target.Path);
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size() || !out.flush() ||
        !out.commit())
        return Words(fileName) + " could not be written (" + Words(out.errorString()) + ")";
    damagedCopyKept = false;
    return {};
}

StoreCopy SettingsStore::KeepCopy() {
    const QString stem = fileName + QStringLiteral(".corrupt-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString target = stem;
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = stem + QLatin1Char('-') + QString::number(n);
    // Only a plain file is copied: copying a pipe would wait for ever, a device without end.
    struct stat info {};
    if (::stat(QFile::encodeName(fileName).constData(), &info) == 0 && !S_ISREG(info.st_mode))
        return {false,
                Words(fileName) + " could not be copied (" + Words(NotAFile(info.st_mode)) + ")"};
    QFile source(fileName);
    if (!source.copy(target))
        return {false, Words(fileName) + " could not be copied to " + Words(target) + " (" +
                           Words(source.errorString()) + ")"};
    damagedCopyKept = true;
    return {true, Words(target)};
}

void SettingsStore::RemoveLeftovers() const {
    for (const QString& parent : StagingParents()) {
        const QStringList names = QDir(parent).entryList(
            {QStringLiteral("grelk-*")}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
        for (const QString& name : names)
            if (IsStagingLeftover(parent, name))
                QDir(QDir(parent).filePath(name)).removeRecursively();
    }
    // A save killed before its rename leaves its new file beside the store, under the store's
    // name and six characters (and beside a link's target, for a store that is a link).
    QStringList stores{QFileInfo(fileName).absoluteFilePath()};
    const SaveTarget target = FindSaveTarget(fileName);
    if (target.Failure.isEmpty() && !stores.contains(target.Path)) stores << target.Path;
    for (const QString& store : stores) {
        const QFileInfo info(store);
        const QRegularExpression pattern(QStringLiteral("^") +
                                         QRegularExpression::escape(info.fileName()) +
                                         QStringLiteral("\\.[A-Za-z0-9]{6}$"));
        const QDir folder = info.dir();
        for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
            if (pattern.match(name).hasMatch() && OwnOldEntry(folder.filePath(name), false))
                QFile::remove(folder.filePath(name));
    }
}

} // namespace grelk
