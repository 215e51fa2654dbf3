#pragma once

#include <QDialog>

#include <functional>

class QPlainTextEdit;
class QPushButton;

namespace grelk {

// The game's own System Information window, for systems without a system-information tool:
// the facts of the system report, read-only, with a button that copies them for a bug report.
class SystemInfoWindow : public QDialog {
    Q_OBJECT
public:
    explicit SystemInfoWindow(QWidget* owner);

    // Where the facts come from: the program that builds the windows knows the system and its
    // sound library; the windows do not. Unset, the window shows no facts.
    static void SetReport(std::function<QString()> report);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPlainTextEdit* txtFacts = nullptr;
    QPushButton* cmdCopy = nullptr;
    QPushButton* cmdClose = nullptr;
};

} // namespace grelk
