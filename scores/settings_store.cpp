#include "scores/settings_store.h"

#include "flow/version.h"

namespace grelk {

namespace {
QString Path(std::string_view section, std::string_view key) {
    return QString::fromUtf8(section.data(), static_cast<qsizetype>(section.size())) +
           QLatin1Char('/') + QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
}
} // namespace

SettingsStore::SettingsStore()
    : settings(QSettings::NativeFormat, QSettings::UserScope,
               QString::fromUtf8(GameTitle.data(), GameTitle.size())) {}

std::string SettingsStore::Read(std::string_view section, std::string_view key) {
    return settings.value(Path(section, key)).toString().toStdString();
}

void SettingsStore::Write(std::string_view section, std::string_view key, std::string_view value) {
    settings.setValue(Path(section, key),
                      QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size())));
    settings.sync();
}

} // namespace grelk
