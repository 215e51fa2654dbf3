#pragma once

#include "replay/rank_index.h"

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace grelk {

// "Watch a Top Score…": the ten rows of the top-ten table (rank, name, score); a row whose game
// has its replay kept can be chosen, the others are shown greyed. Built anew at each opening.
class WatchTopScoreDialog : public QDialog {
    Q_OBJECT
public:
    WatchTopScoreDialog(const RankedReplays& rows, QWidget* owner);

    // The replay file of the chosen row; empty while none is chosen.
    QString ChosenFile() const;

    // Shows the list; the replay file of the row chosen, or an empty text when cancelled.
    static QString Choose(const RankedReplays& rows, QWidget* owner);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowChoice();

    QTreeWidget* lstRows = nullptr;
    QLabel* lblNone = nullptr;
    QPushButton* btnWatch = nullptr;
    QPushButton* btnCancel = nullptr;
};

} // namespace grelk
