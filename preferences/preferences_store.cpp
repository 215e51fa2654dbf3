#include "preferences/preferences_store.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>

namespace grelk {

PreferencesStore::PreferencesStore()
    : fileName(QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("grelk"),
                         QStringLiteral("preferences"))
                   .fileName()) {}

PreferencesStore::PreferencesStore(QString file) : fileName(std::move(file)) {}

PreferencesStore::Loaded PreferencesStore::Load() const {
    Loaded loaded;
    QFile file(fileName);
    if (!file.exists()) return loaded;
    QByteArray bytes;
    if (!file.open(QIODevice::ReadOnly)) {
        // Not ours to move: it may be fine and only unreadable now.
        loaded.Fault = file.errorString();
        return loaded;
    }
    // One byte past the limit tells the text is too large.
    bytes = file.read(static_cast<qint64>(MaxPreferencesTextBytes) + 1);
    file.close();
    const ParsedPreferences parsed = ParsePreferences(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (parsed.Fault.empty()) {
        loaded.Values = parsed.Values;
        return loaded;
    }
    loaded.Fault = QString::fromStdString(parsed.Fault);
    // Kept aside, so the next save does not overwrite what the player may want back.
    const QString aside = fileName + QStringLiteral(".corrupt-") +
                          QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    if (QFile::rename(fileName, aside)) loaded.KeptAside = aside;
    return loaded;
}

QString PreferencesStore::Save(const Preferences& values) const {
    if (!QDir().mkpath(QFileInfo(fileName).absolutePath()))
        return QCoreApplication::translate("PreferencesStore", "the folder of %1 could not be made")
            .arg(fileName);
    QSaveFile file(fileName);
    const QByteArray text = QByteArray::fromStdString(FormatPreferences(values));
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        return QCoreApplication::translate("PreferencesStore", "%1 could not be written (%2)")
            .arg(fileName, file.errorString());
    return {};
}

} // namespace grelk
