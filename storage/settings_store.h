#pragma once

#include "common/ports.h"

#include <QString>

namespace grelk {

// The per-user settings store under the application name "Grelk!", in its native form: on Linux
// the file ~/.config/Grelk!.conf.
//
// Every write replaces the whole file at once (a new file renamed over the old), so a kill or a
// full disk leaves the old table or the new one, never a mix. Each read and write starts from
// the file's bytes on disk, so one failure never colours the next attempt. The file may be a
// link: the file it leads to is read and replaced, the link kept. Anything but a plain file (a
// folder, a named pipe, a device) is neither read nor replaced.
class SettingsStore final : public ScoreStore {
public:
    SettingsStore();
    // A store kept in the named file.
    explicit SettingsStore(QString fileName);

    // A lock file beside the store ("Grelk!.conf.lock"), so two copies of the game that share
    // the file (two desktop sessions of one user) take turns between a read and a write.
    std::unique_ptr<StoreHold> Hold() override;
    StoreContents ReadAll(const std::vector<StoreKey>& keys) override;
    QString WriteAll(const std::vector<StoreValue>& values) override;
    // Once a copy is kept, the next write holds only the values it names.
    StoreCopy KeepCopy() override;

    // Removes what saves killed part-way left behind: their staging folders and the new files
    // beside the store that were never renamed. Only ones old enough that no save still runs.
    void RemoveLeftovers() const;

    const QString& FileName() const { return fileName; }

private:
    QString fileName;
    bool damagedCopyKept = false;
};

} // namespace grelk
