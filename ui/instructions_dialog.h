#pragma once

#include <QDialog>

namespace grelk {

// frmInstructions: how to play, with a legend of the things on the field.
class InstructionsDialog : public QDialog {
    Q_OBJECT
public:
    explicit InstructionsDialog(QWidget* owner);
};

} // namespace grelk
