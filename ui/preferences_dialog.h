#pragma once

#include "preferences/preferences.h"

#include <QDialog>
#include <QKeySequence>
#include <QList>

#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSlider;

namespace grelk {

class LivePreferences;

// frmPreferences: sound, steering keys and the gamepad. The volume and Mute are heard at once;
// OK keeps what the dialog shows, Cancel goes back to what was in force when it opened.
class PreferencesDialog : public QDialog {
    Q_OBJECT
public:
    // `taken`: the keys of the game's commands; `padName`: the gamepad in use, empty for none.
    PreferencesDialog(LivePreferences& live, QList<QKeySequence> taken,
                      const std::function<QString()>& padName, QWidget* owner);

public Q_SLOTS:
    void accept() override;
    void reject() override;

private:
    void Show(const Preferences& values);
    void KeysClicked(int set);
    void ShowChosenKeys();
    void TryShown();

    LivePreferences& live;
    QList<QKeySequence> takenKeys;
    Preferences shown;
    Preferences before;
    QSlider* sldVolume = nullptr;
    QLabel* lblVolume = nullptr;
    QCheckBox* chkMute = nullptr;
    QCheckBox* chkPositionSounds = nullptr;
    QCheckBox* chkQuickTurn = nullptr;
    QButtonGroup* grpKeys = nullptr;
    QLabel* lblChosenKeys = nullptr;
    QLabel* lblGamepad = nullptr;
    QComboBox* cboLanguage = nullptr;
    QLineEdit* txtWorldAddress = nullptr;
};

} // namespace grelk
