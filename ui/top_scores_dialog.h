#pragma once

#include <QDialog>

#include <string>

namespace grelk {

class Game;

// frmTopScores: the top-ten table, read-only or with one name open for typing.
class TopScoresDialog : public QDialog {
    Q_OBJECT
public:
    TopScoresDialog(Game& game, QWidget* owner);
    // The name entry of a finished game that reached `rank`; returns the name typed.
    std::string EnterName(int rank);

private:
    Game& game;
};

} // namespace grelk
