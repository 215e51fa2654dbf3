#pragma once

#include <QDialog>

#include <cstdint>

class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;

namespace grelk {

class Game;

// frmOptions: picks the speed. The slider shows and sets the game's speed position.
class OptionsDialog : public QDialog {
    Q_OBJECT
public:
    OptionsDialog(Game& game, QWidget* owner);

    // The interval of the row the slider stands on; New Game has the game apply it.
    std::int32_t TempSpeed = 0;
    // The slider's position when the dialog was last shown; Cancel goes back to it.
    std::int32_t Revert = 0;

public Q_SLOTS:
    // Cancel, Esc, and Enter while no other button has the focus.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Refresh();
    void NewGameClicked();
    // Moves the thumb without counting it as the player's move.
    void ShowPosition(int position);

    Game& game;
    QGroupBox* fraSpeed = nullptr;
    QLabel* lblSlower = nullptr;
    QSlider* sldSpeed = nullptr;
    QLabel* lblFaster = nullptr;
    QLabel* lblSpeed = nullptr;
    QPushButton* btnNewGame = nullptr;
    QPushButton* btnCancel = nullptr;
};

} // namespace grelk
