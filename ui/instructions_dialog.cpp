#include "ui/instructions_dialog.h"

namespace grelk {

InstructionsDialog::InstructionsDialog(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("frmInstructions"));
    setWindowTitle(QStringLiteral("Instructions"));
}

} // namespace grelk
