#include "ui/top_scores_dialog.h"

#include "flow/game.h"

namespace grelk {

TopScoresDialog::TopScoresDialog(Game& theGame, QWidget* owner) : QDialog(owner), game(theGame) {
    setObjectName(QStringLiteral("frmTopScores"));
    setWindowTitle(QStringLiteral("Top Scores"));
}

std::string TopScoresDialog::EnterName(int /*rank*/) {
    return {};
}

} // namespace grelk
