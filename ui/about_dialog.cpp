#include "ui/about_dialog.h"

namespace grelk {

AboutDialog::AboutDialog(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("Grelk!"));
}

} // namespace grelk
