#pragma once

#include "common/ports.h"

#include <QString>

namespace grelk {

// The per-user settings store under the application name "Grelk!", in its native form: on Linux
// the file ~/.config/Grelk!.conf.
//
// Every write replaces the whole file at once (a new file renamed over the old), so a kill or a
// full disk leaves the old table or the new one, never a mix. Each read and write starts from
// the file's bytes on disk, so one failure never colours the next attempt.
class SettingsStore final : public ScoreStore {
public:
    SettingsStore();
    // A store kept in the named file.
    explicit SettingsStore(QString fileName);

    StoreContents ReadAll(const std::vector<StoreKey>& keys) override;
    std::string WriteAll(const std::vector<StoreValue>& values) override;
    StoreCopy KeepCopy() override;

    const QString& FileName() const { return fileName; }

private:
    QString fileName;
};

} // namespace grelk
