#pragma once

#include <QDialog>
#include <QString>

#include <array>

class QLabel;
class QPushButton;
class QWidget;

namespace grelk {

// How to play: three paragraphs, two carriage returns between them.
QString InstructionsText();

// frmInstructions: how to play, with a legend of the things on the field.
class InstructionsDialog : public QDialog {
    Q_OBJECT
public:
    explicit InstructionsDialog(QWidget* owner);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Load();
    void FitText();

    bool loaded = false;
    QLabel* lblInstructions = nullptr;
    QWidget* Picture1 = nullptr;
    std::array<QLabel*, 4> picObjects{};
    std::array<QLabel*, 4> lblObjects{};
    QPushButton* cmdOK = nullptr;
};

} // namespace grelk
