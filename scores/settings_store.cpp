#include "scores/settings_store.h"

#include "common/version.h"
#include "scores/store_text.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryDir>

#include <optional>

namespace grelk {

namespace {

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString SettingsPath(const std::string& section, const std::string& key) {
    return ToQString(section) + QLatin1Char('/') + ToQString(key);
}

// The store file's bytes as they are on disk.
struct FileBytes {
    bool Exists = false;
    QByteArray Bytes;
    // Why an existing file could not be read; empty when it was.
    QString Failure;
};

FileBytes ReadFileBytes(const QString& fileName) {
    FileBytes result;
    if (!QFileInfo::exists(fileName)) return result;
    result.Exists = true;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        result.Failure = file.errorString();
        return result;
    }
    // One byte past the limit is enough to tell the text is too large.
    result.Bytes = file.read(static_cast<qint64>(MaxStoreTextBytes) + 1);
    if (file.error() != QFileDevice::NoError) result.Failure = file.errorString();
    return result;
}

// A private copy of the store's text for QSettings to parse and rewrite, under a name no earlier
// read has used: QSettings keeps what it parsed per file name and may not notice a file that
// changed within the same millisecond and kept its size.
class StagedSettings {
public:
    explicit StagedSettings(const QByteArray& bytes) {
        // QSettings flushes what it writes to the disk; the user's runtime folder is kept in
        // memory on most systems, so only the store's own write waits for the disk.
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        if (!runtime.isEmpty() && QFileInfo(runtime).isDir())
            folder.emplace(QDir(runtime).filePath(QStringLiteral("grelk-XXXXXX")));
        if (!folder || !folder->isValid()) folder.emplace();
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

} // namespace

SettingsStore::SettingsStore()
    : fileName(QSettings(QSettings::NativeFormat, QSettings::UserScope, ToQString(GameTitle))
                   .fileName()) {}

SettingsStore::SettingsStore(QString file) : fileName(std::move(file)) {}

StoreContents SettingsStore::ReadAll(const std::vector<StoreKey>& keys) {
    StoreContents contents;
    contents.Values.resize(keys.size());
    const FileBytes file = ReadFileBytes(fileName);
    if (!file.Exists) return contents;
    if (!file.Failure.isEmpty()) {
        contents.Fault = "it could not be read (" + Words(file.Failure) + ")";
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
    const FileBytes file = ReadFileBytes(fileName);
    // What could not be read is never overwritten.
    if (!file.Failure.isEmpty())
        return Words(fileName) + " could not be read (" + Words(file.Failure) + ")";

    // QSettings writes the new text into the private copy: it keeps the values not named and
    // writes the format every earlier version of the file was written in.
    StagedSettings staged(file.Bytes);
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

    // The one write to the store: a new file renamed over the old.
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    QSaveFile out(fileName);
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size() || !out.commit())
        return Words(fileName) + " could not be written (" + Words(out.errorString()) + ")";
    return {};
}

StoreCopy SettingsStore::KeepCopy() {
    const QString stem = fileName + QStringLiteral(".corrupt-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString target = stem;
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = stem + QLatin1Char('-') + QString::number(n);
    QFile source(fileName);
    if (!source.copy(target))
        return {false, Words(fileName) + " could not be copied to " + Words(target) + " (" +
                           Words(source.errorString()) + ")"};
    return {true, Words(target)};
}

} // namespace grelk
