#pragma once

#include "preferences/preferences.h"
#include "preferences/preferences_store.h"

#include <QObject>
#include <QString>

namespace grelk {

// The preferences in force for this run, and the store that keeps them across runs (none in
// tests that give none: then they last for the run only).
class LivePreferences : public QObject {
    Q_OBJECT
public:
    explicit LivePreferences(QObject* parent = nullptr);

    const Preferences& Values() const { return values; }
    // Reads the store's values and keeps every later change in it.
    void KeepIn(const PreferencesStore* keeper);
    // The same with the store's values already read (the language is needed before any window).
    void KeepIn(const PreferencesStore* keeper, const PreferencesStore::Loaded& loaded);
    // In force at once and saved; why the save failed, in words, or empty.
    QString Set(const Preferences& changed);
    // In force at once, not saved: what a dialog shows before OK or Cancel.
    void Try(const Preferences& tried);

Q_SIGNALS:
    // Whatever is now in force, tried or set.
    void Changed(const grelk::Preferences& values);

private:
    void Apply(const Preferences& next);

    Preferences values;
    // What was last in force through Changed, so a repeat is not told.
    Preferences told;
    const PreferencesStore* store = nullptr;
};

} // namespace grelk
