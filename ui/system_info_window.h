#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace grelk {

// The game's own System Information window, for systems without a system-information tool:
// the facts of SystemReport, read-only, with a button that copies them for a bug report.
class SystemInfoWindow : public QDialog {
    Q_OBJECT
public:
    explicit SystemInfoWindow(QWidget* owner);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPlainTextEdit* txtFacts = nullptr;
    QPushButton* cmdCopy = nullptr;
    QPushButton* cmdClose = nullptr;
};

} // namespace grelk
