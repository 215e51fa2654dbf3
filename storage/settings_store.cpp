#include "storage/settings_store.h"

#include "common/log.h"
#include "common/qt_text.h"
#include "common/version.h"
#include "files/held_folder.h"
#include "files/safe_file.h"
#include "scores/store_text.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>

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

QString SettingsPath(const QString& section, const QString& key) {
    return section + QLatin1Char('/') + key;
}

QString Tr(const char* text) {
    return QCoreApplication::translate("SettingsStore", text);
}

// The staging folder's name; a start-up finds the ones a killed save left by it.
constexpr QLatin1StringView StagingPrefix("grelk-save-");

// A private copy of the store's text for QSettings to parse and rewrite, under a name no earlier
// read has used: QSettings keeps what it parsed per file name and may not notice a file that
// changed within the same millisecond and kept its size.
class StagedSettings {
public:
    // Staged only in a folder of the user's own: another account's could swap the copy for a
    // link, or read the table. QSettings flushes what it writes to the disk; in the runtime
    // folder only the store's own write waits for the disk.
    explicit StagedSettings(const QByteArray& bytes) : folder(StagingPrefix) {
        if (!folder.Valid()) {
            failure = folder.Failure();
            return;
        }
        failure = WriteWholeFile(PathOf(Path()), bytes);
        if (!failure.isEmpty()) return;
        settings.emplace(Path(), QSettings::IniFormat);
    }
    // Why the copy could not be made; empty when it was.
    const QString& Failure() const { return failure; }
    QSettings& Settings() { return *settings; }
    QString Path() const { return folder.PathTo(QStringLiteral("store.conf")); }

private:
    PrivateFolder folder;
    QString failure;
    std::optional<QSettings> settings;
};

// A leftover of a save is only removed once no save could still be writing it.
constexpr std::chrono::minutes LeftoverAge{1};

bool OwnOldEntry(const struct stat& info, bool folder) {
    if (info.st_uid != ::geteuid()) return false;
    if (folder ? !S_ISDIR(info.st_mode) : !S_ISREG(info.st_mode)) return false;
    const auto changed = std::chrono::system_clock::from_time_t(info.st_mtime);
    return std::chrono::system_clock::now() - changed >= LeftoverAge;
}

bool OwnOldFolder(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && OwnOldEntry(info, true);
}

// `text` is six ASCII letters or digits, as QTemporaryDir and QSaveFile make them. Checked
// by hand: a regular expression would load its library at every start for this one look.
bool SixLettersOrDigits(QStringView text) {
    return text.size() == 6 && std::all_of(text.begin(), text.end(), [](QChar c) {
               const char16_t u = c.unicode();
               return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') ||
                      (u >= u'0' && u <= u'9');
           });
}

// A save's temporary file beside the store: the store's name, a dot and six characters.
bool IsSaveLeftover(const QString& name, const QString& store) {
    return name.startsWith(store) && name.size() == store.size() + 7 &&
           name.at(store.size()) == QLatin1Char('.') &&
           SixLettersOrDigits(QStringView(name).mid(store.size() + 1));
}

// A staging folder left by a killed save: its name and nothing but the store's copy and the
// files QSettings makes beside it. Older versions named them "grelk-" and six characters.
bool IsStagingLeftover(const QString& parent, const QString& name) {
    QStringView rest(name);
    if (!rest.startsWith(QLatin1String("grelk-"))) return false;
    rest = rest.mid(6);
    if (rest.startsWith(QLatin1String("save-"))) rest = rest.mid(5);
    if (!SixLettersOrDigits(rest)) return false;
    const QString path = QDir(parent).filePath(name);
    if (!OwnOldFolder(path)) return false;
    const QStringList inside =
        QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    return std::all_of(inside.begin(), inside.end(), [](const QString& entry) {
        return entry.startsWith(QStringLiteral("store.conf"));
    });
}

// The store's file name, where QSettings keeps the user's settings. Worked out, not asked of a
// QSettings: one reads its file as it is made, and a named pipe there would hold it for ever.
QString NativeFileName() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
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
    const QString lockName = fileName + QStringLiteral(".lock");
    // QLockFile reads what it finds there: a named pipe would hold the save for ever.
    if (const QString fault = LockFileFault(PathOf(lockName)); !fault.isEmpty()) {
        qCWarning(lcGame).noquote() << "the scores file's lock is not used:" << fault;
        return {};
    }
    auto hold = std::make_unique<LockFileHold>(lockName);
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
    // One byte past the limit is enough to tell the text is too large.
    const TextRead file = ReadFileStart(PathOf(fileName), MaxStoreTextBytes + 1);
    if (file.Failure == ReadFailure::Missing) return contents;
    if (!file.Text) {
        contents.Fault = QCoreApplication::translate("SettingsStore", "it could not be read (%1)")
                             .arg(ReadFailureWords(file));
        contents.Unreadable = true;
        return contents;
    }
    contents.Fault = StoreTextFault(*file.Text);
    // QSettings reads only the private copy, never the player's file itself.
    StagedSettings staged(QByteArray::fromStdString(*file.Text));
    if (!staged.Failure().isEmpty()) {
        contents.Fault = QCoreApplication::translate("SettingsStore", "it could not be read (%1)")
                             .arg(QCoreApplication::translate(
                                      "SettingsStore", "no temporary file could be made (%1)")
                                      .arg(staged.Failure()));
        contents.Unreadable = true;
        return contents;
    }
    QSettings& settings = staged.Settings();
    if (settings.status() == QSettings::FormatError && contents.Fault.isEmpty())
        contents.Fault = Tr(QT_TRANSLATE_NOOP("SettingsStore", "it is not in the settings format"));
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const QString path = SettingsPath(keys[i].Section, keys[i].Key);
        if (!settings.contains(path)) continue;
        const QVariant value = settings.value(path);
        if (value.typeId() == QMetaType::QString) {
            contents.Values[i] = value.toString();
        } else if (contents.Fault.isEmpty()) {
            contents.Fault = QCoreApplication::translate(
                                 "SettingsStore", "the value of \"%1\" under [%2] is not a text")
                                 .arg(keys[i].Key, keys[i].Section);
        }
    }
    return contents;
}

QString SettingsStore::WriteAll(const std::vector<StoreValue>& values) {
    const WriteTarget target = FindWriteTarget(PathOf(fileName));
    if (!target.Failure.isEmpty())
        return QCoreApplication::translate("SettingsStore", "%1 could not be written (%2)")
            .arg(fileName, target.Failure);
    const TextRead file = ReadFileStart(target.Path, MaxStoreTextBytes + 1);
    // What could not be read is never overwritten.
    if (!file.Text && file.Failure != ReadFailure::Missing)
        return QCoreApplication::translate("SettingsStore", "%1 could not be read (%2)")
            .arg(fileName, ReadFailureWords(file));

    // QSettings writes the new text into the private copy: it keeps the values not named and
    // writes the format every earlier version of the file was written in. Once the damaged file
    // is kept aside, only the game's own values are written, so the new file reads whole.
    StagedSettings staged(damagedCopyKept || !file.Text ? QByteArray()
                                                        : QByteArray::fromStdString(*file.Text));
    if (!staged.Failure().isEmpty())
        return QCoreApplication::translate("SettingsStore", "no temporary file could be made (%1)")
            .arg(staged.Failure());
    QSettings& settings = staged.Settings();
    for (const StoreValue& value : values)
        settings.setValue(SettingsPath(value.Section, value.Key), value.Value);
    settings.sync();
    if (settings.status() == QSettings::AccessError)
        return Tr(QT_TRANSLATE_NOOP("SettingsStore", "no temporary file could be written"));
    QFile stagedFile(staged.Path());
    if (!stagedFile.open(QIODevice::ReadOnly))
        return QCoreApplication::translate("SettingsStore", "no temporary file could be read (%1)")
            .arg(stagedFile.errorString());
    const QByteArray text = stagedFile.readAll();

    // The one write to the store, all or nothing; a link keeps its place.
    if (QString failure = WriteWholeFile(PathOf(fileName), text, MissingFolder::Make);
        !failure.isEmpty())
        return failure;
    damagedCopyKept = false;
    return {};
}

StoreCopy SettingsStore::KeepCopy() {
    const QString stem = fileName + QStringLiteral(".corrupt-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString target = stem;
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = stem + QLatin1Char('-') + QString::number(n);
    // Only a regular file is copied: copying a pipe would wait for ever, a device without end.
    const TextRead kind = ReadFileStart(PathOf(fileName), 0);
    if (kind.Failure == ReadFailure::Folder || kind.Failure == ReadFailure::NotAFile)
        return {false, QCoreApplication::translate("SettingsStore", "%1 could not be copied (%2)")
                           .arg(fileName, ReadFailureWords(kind))};
    QFile source(fileName);
    if (!source.copy(target))
        return {false,
                QCoreApplication::translate("SettingsStore", "%1 could not be copied to %2 (%3)")
                    .arg(fileName, target, source.errorString())};
    damagedCopyKept = true;
    return {true, target};
}

void SettingsStore::RemoveLeftovers() const {
    // Older versions staged in the temporary folder too.
    QStringList parents{QDir::tempPath()};
    if (const QString own = UserPrivateFolder(); !own.isEmpty()) parents.prepend(own);
    for (const QString& parent : parents) {
        // No name filter: its wildcard is a regular expression.
        const QStringList names =
            QDir(parent).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
        for (const QString& name : names)
            if (IsStagingLeftover(parent, name))
                QDir(QDir(parent).filePath(name)).removeRecursively();
    }
    // A save killed before its rename leaves its new file beside the store, under the store's
    // name and six characters (and beside a link's target, for a store that is a link).
    QStringList stores{QFileInfo(fileName).absoluteFilePath()};
    const WriteTarget target = FindWriteTarget(PathOf(fileName));
    if (target.Failure.isEmpty() && !stores.contains(ShownName(target.Path)))
        stores << ShownName(target.Path);
    // Removed through the folder held open, so only a name in that folder goes. A removal that
    // fails leaves a leftover for the next start to try again.
    for (const QString& store : stores) {
        const QFileInfo info(store);
        const HeldFolder folder(QFileInfo(info.absolutePath()).canonicalFilePath());
        const QString storeName = info.fileName();
        static_cast<void>(
            folder.RemoveWhere([&storeName](const std::string& name, const struct stat& entry) {
                return IsSaveLeftover(QFile::decodeName(name.c_str()), storeName) &&
                       OwnOldEntry(entry, false);
            }));
    }
}

} // namespace grelk
