#pragma once

#include <QDialog>

namespace grelk {

class Game;
class GameTimer;

// frmOptions: picks the speed.
class OptionsDialog : public QDialog {
    Q_OBJECT
public:
    OptionsDialog(Game& game, GameTimer& timer, QWidget* owner);

private:
    Game& game;
    GameTimer& timer;
};

} // namespace grelk
