/*
 * Builds the Preferences dialog around two copies of the live preferences: `shown`, edited as the
 * controls change, and `before`, what was in force when the dialog opened. Volume and mute go into
 * force at once through Try, so the player hears them; the other controls only edit `shown`.
 * accept checks the world address, then sets `shown` for good and warns if it could not be kept.
 * reject puts `before` back in force.
 */
#include "ui/preferences_dialog.h"

#include "preferences/language.h"
#include "preferences/live_preferences.h"
#include "preferences/world_address.h"
#include "ui/key_chooser.h"
#include "ui/steering_keys.h"
#include "ui/web_link.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>

namespace grelk {

// `shown` and `before` both start as the values in force; `taken` goes to the key chooser, and
// `padName`, when set, names the connected gamepad.
PreferencesDialog::PreferencesDialog(LivePreferences& livePreferences, QList<QKeySequence> taken,
                                     const std::function<QString()>& padName, QWidget* owner)
    : QDialog(owner), live(livePreferences), takenKeys(std::move(taken)),
      shown(livePreferences.Values()), before(livePreferences.Values()) {
    setObjectName(QStringLiteral("frmPreferences"));
    setWindowTitle(tr("Preferences"));
    auto* layout = new QVBoxLayout(this);

    auto* fraSound = new QGroupBox(tr("Sound"), this);
    fraSound->setObjectName(QStringLiteral("fraSound"));
    auto* soundColumn = new QVBoxLayout(fraSound);
    auto* soundLayout = new QHBoxLayout;
    soundColumn->addLayout(soundLayout);
    auto* volumeCaption = new QLabel(tr("&Volume"), fraSound);
    sldVolume = new QSlider(Qt::Horizontal, fraSound);
    sldVolume->setObjectName(QStringLiteral("sldVolume"));
    // The slider runs from 0 to Preferences::MaxVolume; the arrow keys move it by 5 and Page Up or
    // Page Down by 10.
    sldVolume->setRange(0, Preferences::MaxVolume);
    sldVolume->setSingleStep(5);
    sldVolume->setPageStep(10);
    sldVolume->setAccessibleName(tr("Volume"));
    volumeCaption->setBuddy(sldVolume);
    lblVolume = new QLabel(fraSound);
    lblVolume->setObjectName(QStringLiteral("lblVolume"));
    // Kept wide enough for the widest reading, so the row does not shift as the percentage gets
    // shorter.
    lblVolume->setMinimumWidth(lblVolume->fontMetrics().horizontalAdvance(QStringLiteral("100 %")));
    chkMute = new QCheckBox(tr("&Mute"), fraSound);
    chkMute->setObjectName(QStringLiteral("chkMute"));
    soundLayout->addWidget(volumeCaption);
    soundLayout->addWidget(sldVolume, 1);
    soundLayout->addWidget(lblVolume);
    soundLayout->addWidget(chkMute);
    chkPositionSounds =
        new QCheckBox(tr("&Position sounds, for playing without seeing the field"), fraSound);
    chkPositionSounds->setObjectName(QStringLiteral("chkPositionSounds"));
    chkPositionSounds->setToolTip(
        tr("A tick when the worm's head comes into the zimble's row or column, higher the nearer "
           "it is and from its side; the key sound from the head's column."));
    soundColumn->addWidget(chkPositionSounds);
    layout->addWidget(fraSound);

    auto* fraKeys = new QGroupBox(tr("Keys"), this);
    fraKeys->setObjectName(QStringLiteral("fraKeys"));
    auto* keysLayout = new QVBoxLayout(fraKeys);
    grpKeys = new QButtonGroup(this);
    // QT_TR_NOOP only marks the captions for translation; tr translates each one as its button is
    // made. Each button's id in the group is its SteeringSet's value, which Show and KeysClicked
    // use to find it again.
    const std::pair<SteeringSet, const char*> sets[] = {
        {SteeringSet::CursorOnly, QT_TR_NOOP("Cursor keys only")},
        {SteeringSet::Wasd, QT_TR_NOOP("Also W A S D")},
        {SteeringSet::Hjkl, QT_TR_NOOP("Also H J K L")},
        {SteeringSet::Chosen, QT_TR_NOOP("Choose…")},
    };
    for (const auto& [set, caption] : sets) {
        auto* option = new QRadioButton(tr(caption), fraKeys);
        option->setObjectName(QStringLiteral("optKeys%1").arg(static_cast<int>(set)));
        grpKeys->addButton(option, static_cast<int>(set));
        keysLayout->addWidget(option);
    }
    lblChosenKeys = new QLabel(fraKeys);
    lblChosenKeys->setObjectName(QStringLiteral("lblChosenKeys"));
    lblChosenKeys->setIndent(20);
    keysLayout->addWidget(lblChosenKeys);
    chkQuickTurn = new QCheckBox(tr("Keep a second quick turn for the next step"), fraKeys);
    chkQuickTurn->setObjectName(QStringLiteral("chkQuickTurn"));
    keysLayout->addWidget(chkQuickTurn);
    layout->addWidget(fraKeys);

    auto* fraGamepad = new QGroupBox(tr("Gamepad"), this);
    fraGamepad->setObjectName(QStringLiteral("fraGamepad"));
    auto* padLayout = new QVBoxLayout(fraGamepad);
    // With no name function, or an empty name, the label reads "No gamepad".
    const QString name = padName ? padName() : QString();
    lblGamepad = new QLabel(name.isEmpty() ? tr("No gamepad") : name, fraGamepad);
    lblGamepad->setObjectName(QStringLiteral("lblGamepad"));
    padLayout->addWidget(lblGamepad);
    layout->addWidget(fraGamepad);

    auto* fraLanguage = new QGroupBox(tr("Language"), this);
    fraLanguage->setObjectName(QStringLiteral("fraLanguage"));
    auto* languageLayout = new QVBoxLayout(fraLanguage);
    cboLanguage = new QComboBox(fraLanguage);
    cboLanguage->setObjectName(QStringLiteral("cboLanguage"));
    cboLanguage->setAccessibleName(tr("Language"));
    // Each language by its own name, so a player who cannot read the one in force finds theirs.
    cboLanguage->addItem(tr("System language"), QString());
    cboLanguage->addItem(QStringLiteral("English"), QStringLiteral("en"));
    for (const GameLanguage& language : GameLanguages())
        cboLanguage->addItem(language.OwnName, language.Code);
    auto* languageNote = new QLabel(tr("A new language is used from the next start."), fraLanguage);
    languageNote->setObjectName(QStringLiteral("lblLanguageNote"));
    languageLayout->addWidget(cboLanguage);
    languageLayout->addWidget(languageNote);
    layout->addWidget(fraLanguage);

    auto* fraWorld = new QGroupBox(tr("World Top Ten"), this);
    fraWorld->setObjectName(QStringLiteral("fraWorld"));
    auto* worldLayout = new QVBoxLayout(fraWorld);
    auto* addressCaption = new QLabel(tr("&Address scores are sent to:"), fraWorld);
    txtWorldAddress = new QLineEdit(fraWorld);
    txtWorldAddress->setObjectName(QStringLiteral("txtWorldAddress"));
    txtWorldAddress->setAccessibleName(tr("World top ten address"));
    // The placeholder shows the default address whenever the field is emptied.
    txtWorldAddress->setPlaceholderText(ScoresAddressOn(PublisherAddress));
    addressCaption->setBuddy(txtWorldAddress);
    auto* worldNote = new QLabel(tr("A score is sent only when you choose Send to the World Top "
                                    "Ten… and confirm it."),
                                 fraWorld);
    worldNote->setObjectName(QStringLiteral("lblWorldNote"));
    worldNote->setWordWrap(true);
    worldLayout->addWidget(addressCaption);
    worldLayout->addWidget(txtWorldAddress);
    worldLayout->addWidget(worldNote);
    layout->addWidget(fraWorld);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    // A group a screen reader announces as it is entered: named, it is not read as "panel".
    buttons->setAccessibleName(tr("Keep or cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &PreferencesDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &PreferencesDialog::reject);
    layout->addWidget(buttons);
    // The dialog takes its layout's size and cannot be resized; it grows or shrinks as
    // lblChosenKeys is shown or hidden.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Filled before any signal is connected, so setting the controls here neither writes into
    // `shown` nor calls Try.
    Show(shown);
    // Each move of the slider puts the volume in force at once, so it is heard before OK or Cancel
    // is chosen.
    connect(sldVolume, &QSlider::valueChanged, this, [this](int volume) {
        shown.Volume = volume;
        lblVolume->setText(QStringLiteral("%1 %").arg(volume));
        TryShown();
    });
    connect(chkMute, &QCheckBox::toggled, this, [this](bool muted) {
        shown.Muted = muted;
        TryShown();
    });
    connect(chkPositionSounds, &QCheckBox::toggled, this,
            [this](bool on) { shown.PositionSounds = on; });
    connect(grpKeys, &QButtonGroup::idClicked, this, &PreferencesDialog::KeysClicked);
    connect(chkQuickTurn, &QCheckBox::toggled, this,
            [this](bool keep) { shown.KeepQuickTurn = keep; });
    connect(cboLanguage, &QComboBox::currentIndexChanged, this, [this](int index) {
        // The item's code is stored, not its index.
        shown.Language = cboLanguage->itemData(index).toString().toStdString();
    });
}

void PreferencesDialog::Show(const Preferences& values) {
    // The blockers keep a later Show from writing back into `shown` or calling Try through the
    // volume, mute and language signals.
    const QSignalBlocker quietSlider(sldVolume);
    const QSignalBlocker quietMute(chkMute);
    const QSignalBlocker quietLanguage(cboLanguage);
    sldVolume->setValue(values.Volume);
    lblVolume->setText(QStringLiteral("%1 %").arg(values.Volume));
    chkMute->setChecked(values.Muted);
    chkPositionSounds->setChecked(values.PositionSounds);
    chkQuickTurn->setChecked(values.KeepQuickTurn);
    // A language whose translation this copy of the game lacks reads as the system's.
    cboLanguage->setCurrentIndex(
        std::max(0, cboLanguage->findData(QString::fromStdString(values.Language))));
    // setChecked does not emit idClicked, so showing the Chosen set here does not open the key
    // chooser.
    grpKeys->button(static_cast<int>(values.Steering))->setChecked(true);
    // An empty stored address shows the default one, so the field always shows where scores would
    // go.
    txtWorldAddress->setText(values.WorldAddress.empty()
                                 ? ScoresAddressOn(PublisherAddress)
                                 : QString::fromStdString(values.WorldAddress));
    ShowChosenKeys();
}

void PreferencesDialog::ShowChosenKeys() {
    const bool chosen = shown.Steering == SteeringSet::Chosen;
    lblChosenKeys->setVisible(chosen);
    if (!chosen) return;
    // The four chosen keys are kept in the order Up, Down, Left, Right.
    lblChosenKeys->setText(tr("Up %1, Down %2, Left %3, Right %4")
                               .arg(KeyLabel(shown.Chosen[0].Key), KeyLabel(shown.Chosen[1].Key),
                                    KeyLabel(shown.Chosen[2].Key), KeyLabel(shown.Chosen[3].Key)));
}

// Choosing keys opens the key chooser modally; only its acceptance replaces the keys and selects
// the Chosen set. In either case the button of `shown.Steering` is checked again, so cancelling
// the chooser while, say, Wasd was in force puts the check back on Wasd.
void PreferencesDialog::KeysClicked(int set) {
    const auto steering = static_cast<SteeringSet>(set);
    if (steering == SteeringSet::Chosen) {
        KeyChooser chooser(takenKeys, this);
        if (chooser.exec() == QDialog::Accepted) {
            shown.Chosen = chooser.Keys();
            shown.Steering = SteeringSet::Chosen;
        }
        // Given up: the keys stay as they were.
        grpKeys->button(static_cast<int>(shown.Steering))->setChecked(true);
    } else {
        shown.Steering = steering;
    }
    ShowChosenKeys();
}

// Puts the edited values in force without keeping them; reject can still go back to `before`.
void PreferencesDialog::TryShown() {
    live.Try(shown);
}

// A blank field, or one holding the default address, clears WorldAddress. Any other text is
// checked by WorldAddressFault, and a non-empty fault keeps the dialog open with the focus on the
// field, so nothing is set.
void PreferencesDialog::accept() {
    // The default stays unwritten, so it follows the link wherever the link goes.
    const QString address = txtWorldAddress->text().trimmed();
    if (address.isEmpty() || address == ScoresAddressOn(PublisherAddress)) {
        shown.WorldAddress.clear();
    } else if (const QString fault = WorldAddressFault(address); !fault.isEmpty()) {
        QMessageBox::warning(this, windowTitle(),
                             tr("The world top ten's address cannot be used: %1.").arg(fault));
        txtWorldAddress->setFocus();
        return;
    } else {
        shown.WorldAddress = address.toStdString();
    }
    // A non-empty result means the values are in force but were not kept for the next start; the
    // dialog still closes.
    const QString failure = live.Set(shown);
    if (!failure.isEmpty())
        QMessageBox::warning(this, windowTitle(),
                             tr("The preferences are in force but could not be kept for the next "
                                "start: %1.")
                                 .arg(failure));
    QDialog::accept();
}

// Puts back the values from the dialog's opening, undoing any volume or mute change heard
// meanwhile; the Cancel button and Esc both lead here.
void PreferencesDialog::reject() {
    live.Try(before);
    QDialog::reject();
}

} // namespace grelk
