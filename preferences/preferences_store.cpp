#include "preferences/preferences_store.h"

#include "files/safe_file.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace grelk {

// Worked out, not asked of a QSettings: one reads its file (and the organisation's grelk.conf)
// as it is made, and a named pipe there would hold the start for ever.
PreferencesStore::PreferencesStore()
    : fileName(QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                   .filePath(QStringLiteral("grelk/preferences.conf"))) {}

PreferencesStore::PreferencesStore(QString file) : fileName(std::move(file)) {}

PreferencesStore::Loaded PreferencesStore::Load() const {
    Loaded loaded;
    // One byte past the limit tells the text is too large; no more is ever read.
    const TextRead read = ReadFileStart(PathOf(fileName), MaxPreferencesTextBytes + 1);
    if (read.Failure == ReadFailure::Missing) return loaded;
    if (!read.Text) {
        // Not ours to move: it may be fine and only unreadable now.
        loaded.Fault = ReadFailureWords(read);
        return loaded;
    }
    const ParsedPreferences parsed = ParsePreferences(*read.Text);
    if (parsed.Fault.empty()) {
        loaded.Values = parsed.Values;
        return loaded;
    }
    loaded.Fault = QString::fromStdString(parsed.Fault);
    // Kept aside, so the next save does not overwrite what the player may want back. Where the
    // name is a link, its file is moved and the link kept: the next save makes the file again.
    const WriteTarget target = FindWriteTarget(PathOf(fileName));
    if (!target.Failure.isEmpty()) return loaded;
    const QString damaged = ShownName(target.Path);
    const QString aside = damaged + QStringLiteral(".corrupt-") +
                          QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    if (QFile::rename(damaged, aside)) loaded.KeptAside = aside;
    return loaded;
}

QString PreferencesStore::Save(const Preferences& values) const {
    return WriteWholeFile(PathOf(fileName), QByteArray::fromStdString(FormatPreferences(values)),
                          MissingFolder::Make);
}

} // namespace grelk
