#pragma once

#include "preferences/preferences.h"

#include <QString>

namespace grelk {

// The player's preferences in a settings file of their own, ~/.config/grelk/preferences.conf,
// apart from the top-ten table's file, which is never read or written here.
class PreferencesStore {
public:
    PreferencesStore();
    explicit PreferencesStore(QString fileName);

    struct Loaded {
        Preferences Values;
        // Where a damaged file was moved aside, empty when none was; its values read as the
        // defaults.
        QString KeptAside;
        // Why it was damaged, in words.
        QString Fault;
    };
    Loaded Load() const;
    // One write of the whole file, renamed into place: a kill leaves the old file or the new
    // one. Empty on success, else why it failed, in words.
    QString Save(const Preferences& values) const;

    const QString& FileName() const { return fileName; }

private:
    QString fileName;
};

} // namespace grelk
