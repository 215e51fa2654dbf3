/*
 * Holds the preferences in force and announces them through Changed. KeepIn loads values from a
 * store. Set applies and saves. Try applies without saving. All three go through Apply, which
 * emits only when the values differ from those last emitted.
 */
#include "preferences/live_preferences.h"

#include "preferences/preferences_store.h"

#include <QLoggingCategory>

namespace grelk {

LivePreferences::LivePreferences(QObject* parent) : QObject(parent) {}

void LivePreferences::KeepIn(const PreferencesStore* keeper) {
    if (keeper == nullptr) {
        store = nullptr;
        return;
    }
    // A null store detaches saving but keeps the current values.
    KeepIn(keeper, keeper->Load());
}

void LivePreferences::KeepIn(const PreferencesStore* keeper,
                             const PreferencesStore::Loaded& loaded) {
    store = keeper;
    if (!loaded.KeptAside.isEmpty())
        qWarning().noquote() << "The preferences file was damaged (" + loaded.Fault +
                                    "); it was kept as"
                             << loaded.KeptAside
                             << "and the preferences start again from their defaults.";
    values = loaded.Values;
    Apply(values);
}

QString LivePreferences::Set(const Preferences& changed) {
    values = changed;
    Apply(values);
    // Without a store, Set reports no failure.
    return store != nullptr ? store->Save(values) : QString();
}

void LivePreferences::Try(const Preferences& tried) {
    // values stays as last set, so the tried values are never saved by this call.
    Apply(tried);
}

void LivePreferences::Apply(const Preferences& next) {
    if (next == told) return;
    told = next;
    Q_EMIT Changed(next);
}

} // namespace grelk
