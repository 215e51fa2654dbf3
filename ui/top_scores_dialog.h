#pragma once

#include "flow/game.h"

#include <QDialog>

#include <array>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace grelk {

// frmTopScores: the top-ten table of Game::TopScores, read-only or with one name open for
// typing. It stays loaded for the whole run and shows the table afresh at each opening.
class TopScoresDialog : public QDialog {
    Q_OBJECT
public:
    TopScoresDialog(Game& game, QWidget* owner);
    // The name entry of a finished game that reached `rank`: the row's name field opens for
    // typing until OK; returns the name typed.
    QString EnterName(int rank);

    // There is no cancel: Escape does nothing.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    // A close by the window system is taken as OK, so a typed name is never lost.
    void closeEvent(QCloseEvent* event) override;

private:
    void ShowTable();
    QLineEdit* NameField(int rank) const;

    Game& game;
    QLabel* lblCongrats = nullptr;
    // Rows 1 to 10; index 0 is unused.
    std::array<QLineEdit*, TopScoreRows + 1> txtScoreBoard{};
    std::array<QLineEdit*, TopScoreRows + 1> txtScores{};
    QPushButton* btnOK = nullptr;
};

} // namespace grelk
