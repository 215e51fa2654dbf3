/*
 * Asks for one steering heading at a time. Each key press that is not a repeat is checked against
 * the game's command keys through RefusalFor, then against the keys already chosen for earlier
 * headings. An accepted key is stored at the current heading and the next heading is asked; the
 * dialog accepts once every heading has a key.
 */
#include "ui/key_chooser.h"

#include "ui/steering_keys.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace grelk {

namespace {
// Whole sentences per heading, so each language words its own.
const char* const AskTexts[SteeringHeadings] = {
    QT_TRANSLATE_NOOP("KeyChooser", "Press the key that turns the worm up."),
    QT_TRANSLATE_NOOP("KeyChooser", "Press the key that turns the worm down."),
    QT_TRANSLATE_NOOP("KeyChooser", "Press the key that turns the worm left."),
    QT_TRANSLATE_NOOP("KeyChooser", "Press the key that turns the worm right.")};
// Indexed by the earlier heading whose key was pressed again, so the refusal names the heading
// that already holds it.
const char* const TakenTexts[SteeringHeadings] = {
    QT_TRANSLATE_NOOP("KeyChooser", "%1 already turns the worm up."),
    QT_TRANSLATE_NOOP("KeyChooser", "%1 already turns the worm down."),
    QT_TRANSLATE_NOOP("KeyChooser", "%1 already turns the worm left."),
    QT_TRANSLATE_NOOP("KeyChooser", "%1 already turns the worm right.")};
} // namespace

KeyChooser::KeyChooser(QList<QKeySequence> taken, QWidget* owner)
    : QDialog(owner), takenKeys(std::move(taken)) {
    setObjectName(QStringLiteral("frmChooseKeys"));
    setWindowTitle(tr("Choose Keys"));
    setFocusPolicy(Qt::StrongFocus);
    auto* layout = new QVBoxLayout(this);
    lblAsk = new QLabel(this);
    lblAsk->setObjectName(QStringLiteral("lblAsk"));
    layout->addWidget(lblAsk);
    lblRefusal = new QLabel(this);
    lblRefusal->setObjectName(QStringLiteral("lblRefusal"));
    lblRefusal->setStyleSheet(QStringLiteral("color: #C00000;"));
    layout->addWidget(lblRefusal);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    // The keyboard belongs to the question: no button may take a key meant as an answer.
    buttons->button(QDialogButtonBox::Cancel)->setFocusPolicy(Qt::NoFocus);
    buttons->button(QDialogButtonBox::Cancel)->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    Ask();
    // The dialog itself takes the focus, since its only button refuses it.
    setFocus();
}

void KeyChooser::Ask() {
    lblAsk->setText(QCoreApplication::translate("KeyChooser", AskTexts[heading]));
}

void KeyChooser::keyPressEvent(QKeyEvent* event) {
    // A held key gives one answer, not one per repeat.
    if (event->isAutoRepeat()) return;
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    // A scan code too large to be a key's place is not kept: the key then counts by itself.
    const quint32 scan = event->nativeScanCode();
    const ChosenKey pressed{scan <= 0xFFFF ? static_cast<int>(scan) : 0, event->key()};
    QString refusal = RefusalFor(event->key(), takenKeys);
    // Only the headings already answered are checked, and the first clash found gives the refusal.
    for (std::size_t earlier = 0; earlier < heading && refusal.isEmpty(); ++earlier)
        if (keys[earlier].Key == pressed.Key)
            refusal = QCoreApplication::translate("KeyChooser", TakenTexts[earlier])
                          .arg(KeyLabel(pressed.Key));
    // Set even when empty, so an accepted key clears the previous refusal.
    lblRefusal->setText(refusal);
    if (!refusal.isEmpty()) return;
    keys[heading] = pressed;
    // The last heading's answer ends the dialog instead of asking again.
    if (++heading == SteeringHeadings) {
        accept();
        return;
    }
    Ask();
}

} // namespace grelk
