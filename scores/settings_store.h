#pragma once

#include "flow/ports.h"

#include <QSettings>

namespace grelk {

// The per-user settings store under the application name "Grelk!": a file under ~/.config on
// Linux, the registry on Windows.
class SettingsStore final : public ScoreStore {
public:
    SettingsStore();
    std::string Read(std::string_view section, std::string_view key) override;
    void Write(std::string_view section, std::string_view key, std::string_view value) override;

private:
    QSettings settings;
};

} // namespace grelk
