#include "ui/key_chooser.h"

#include "ui/steering_keys.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace grelk {

namespace {
const char* const HeadingNames[SteeringHeadings] = {"up", "down", "left", "right"};
}

KeyChooser::KeyChooser(QList<QKeySequence> taken, QWidget* owner)
    : QDialog(owner), takenKeys(std::move(taken)) {
    setObjectName(QStringLiteral("frmChooseKeys"));
    setWindowTitle(QStringLiteral("Choose Keys"));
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
    setFocus();
}

void KeyChooser::Ask() {
    lblAsk->setText(QStringLiteral("Press the key that turns the worm %1.")
                        .arg(QLatin1String(HeadingNames[heading])));
}

void KeyChooser::keyPressEvent(QKeyEvent* event) {
    if (event->isAutoRepeat()) return;
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    // A scan code too large to be a key's place is not kept: the key then counts by itself.
    const quint32 scan = event->nativeScanCode();
    const ChosenKey pressed{scan <= 0xFFFF ? static_cast<int>(scan) : 0, event->key()};
    QString refusal = RefusalFor(event->key(), takenKeys);
    for (std::size_t earlier = 0; earlier < heading && refusal.isEmpty(); ++earlier)
        if (keys[earlier].Key == pressed.Key)
            refusal = QStringLiteral("%1 already turns the worm %2.")
                          .arg(KeyLabel(pressed.Key), QLatin1String(HeadingNames[earlier]));
    lblRefusal->setText(refusal);
    if (!refusal.isEmpty()) return;
    keys[heading] = pressed;
    if (++heading == SteeringHeadings) {
        accept();
        return;
    }
    Ask();
}

} // namespace grelk
