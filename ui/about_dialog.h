#pragma once

#include <QDialog>

namespace grelk {

// frmAbout: title, version and legal notice; built anew at each showing.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* owner);
};

} // namespace grelk
