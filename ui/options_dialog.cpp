/*
 * Builds the Options dialog by hand at fixed pixel positions: a speed slider between Slower and
 * Faster labels, a label naming the speed, and New Game and Cancel buttons. Each move of the
 * slider sets the game's speed position at once and refreshes the name. Showing the dialog reads
 * the position from the game and keeps it as Revert. Cancel gives Revert back to the game, while
 * New Game applies the speed and starts a new game.
 */
#include "ui/options_dialog.h"

#include "common/qt_text.h"
#include "flow/game.h"
#include "ui/accessibility.h"
#include "ui/dialog_placement.h"
#include "ui/dialog_style.h"
#include "ui/fonts.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

#include <algorithm>

namespace grelk {

namespace {
// The speed table's names, as the translations know them.
[[maybe_unused]] constexpr const char* SpeedNames[] = {QT_TRANSLATE_NOOP("SpeedTable", "Slow"),
                                                       QT_TRANSLATE_NOOP("SpeedTable", "Medium"),
                                                       QT_TRANSLATE_NOOP("SpeedTable", "Fast")};
} // namespace

OptionsDialog::OptionsDialog(Game& theGame, QWidget* owner)
    : QDialog(owner, ToolDialogFlags), game(theGame) {
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(tr("Options"));
    setFont(StandardFont());
    setFixedSize(380, 122);

    fraSpeed = new QGroupBox(tr("Speed"), this);
    fraSpeed->setObjectName(QStringLiteral("fraSpeed"));
    fraSpeed->setGeometry(8, 8, 273, 105);

    lblSlower = new QLabel(tr("Slower"), fraSpeed);
    lblSlower->setObjectName(QStringLiteral("lblSlower"));
    lblSlower->move(8, 24);
    lblSlower->adjustSize();

    sldSpeed = new QSlider(Qt::Horizontal, fraSpeed);
    sldSpeed->setObjectName(QStringLiteral("sldSpeed"));
    sldSpeed->setGeometry(48, 24, 169, 25);
    // Refresh indexes Game::SpeedTable by the slider's value with at(), so this range and the
    // table's rows go together.
    sldSpeed->setRange(SlowestSpeed, FastestSpeed);
    sldSpeed->setSingleStep(1);
    sldSpeed->setPageStep(1);
    sldSpeed->setTickInterval(1);
    sldSpeed->setTickPosition(QSlider::TicksBelow);

    lblFaster = new QLabel(tr("Faster"), fraSpeed);
    lblFaster->setObjectName(QStringLiteral("lblFaster"));
    lblFaster->move(224, 24);
    lblFaster->adjustSize();
    // A language with longer words than English narrows the slider between them rather than
    // let a word run under it or out of the frame.
    constexpr int Gap = 4;
    const int right = fraSpeed->width() - 8;
    if (lblFaster->geometry().right() > right) lblFaster->move(right - lblFaster->width() + 1, 24);
    QRect slider = sldSpeed->geometry();
    // Example: the frame's inner right edge is 265; a Faster label 50 wide at 224 ends at 273, so
    // it moves to 216, and the slider's right edge of 216 becomes min(216, 216 - 1 - 4) = 211.
    slider.setLeft(std::max(slider.left(), lblSlower->geometry().right() + 1 + Gap));
    slider.setRight(std::min(slider.right(), lblFaster->x() - 1 - Gap));
    sldSpeed->setGeometry(slider);

    lblSpeed = new QLabel(fraSpeed);
    lblSpeed->setObjectName(QStringLiteral("lblSpeed"));
    lblSpeed->setGeometry(8, 56, 257, 17);
    lblSpeed->setAlignment(Qt::AlignCenter);

    btnNewGame = new QPushButton(tr("&New Game"), this);
    btnNewGame->setObjectName(QStringLiteral("btnNewGame"));
    btnNewGame->setGeometry(296, 8, 81, 25);

    btnCancel = new QPushButton(tr("&Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setGeometry(296, 40, 81, 25);
    btnCancel->setDefault(true);

    setTabOrder(btnCancel, btnNewGame);
    setTabOrder(btnNewGame, sldSpeed);
    // The first in the tab order has the focus when the dialog first opens.
    btnCancel->setFocus();

    // Each move of the thumb is the game's speed position at once.
    connect(sldSpeed, &QSlider::valueChanged, this, [this](int position) {
        game.SetSpeedPosition(position);
        Refresh();
    });
    connect(btnNewGame, &QPushButton::clicked, this, &OptionsDialog::NewGameClicked);
    connect(btnCancel, &QPushButton::clicked, this, &OptionsDialog::reject);
    NameOptionsDialog(*this);
}

void OptionsDialog::showEvent(QShowEvent* event) {
    CentreOnOwner(*this);
    // Set with signals blocked, so showing the dialog does not reach the game through
    // valueChanged.
    ShowPosition(game.SpeedPosition());
    Revert = sldSpeed->value();
    Refresh();
    QDialog::showEvent(event);
}

void OptionsDialog::Refresh() {
    const SpeedRow& row = Game::SpeedTable().at(static_cast<std::size_t>(sldSpeed->value()));
    lblSpeed->setText(
        QCoreApplication::translate("SpeedTable", std::string(row.SpeedName).c_str()));
    NameSpeedSlider(*sldSpeed, lblSpeed->text());
    TempSpeed = row.SpeedInterval;
}

void OptionsDialog::NewGameClicked() {
    // accept runs before NewGame, so the dialog has closed by the time the new game begins.
    game.ApplySpeed();
    accept();
    game.UnPause();
    game.NewGame();
}

void OptionsDialog::reject() {
    // The label is left as it is; the next showing refreshes it.
    game.SetSpeedPosition(Revert);
    ShowPosition(Revert);
    QDialog::reject();
}

void OptionsDialog::ShowPosition(int position) {
    // The blocker keeps this setValue from firing valueChanged, which would set the game's speed
    // position and refresh the label again.
    const QSignalBlocker quiet(sldSpeed);
    sldSpeed->setValue(position);
}

} // namespace grelk
