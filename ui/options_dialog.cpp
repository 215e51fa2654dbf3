#include "ui/options_dialog.h"

#include "flow/game.h"

namespace grelk {

OptionsDialog::OptionsDialog(Game& theGame, GameTimer& gameTimer, QWidget* owner)
    : QDialog(owner), game(theGame), timer(gameTimer) {
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(QStringLiteral("Options"));
}

} // namespace grelk
