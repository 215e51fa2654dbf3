#pragma once

#include <QDialog>
#include <QIcon>
#include <QString>

class QLabel;
class QPushButton;

namespace grelk {

class PictureLabel;
class ProgramStarter;
class RegistryReader;

// The program's legal notice.
QString LegalNotice();

// "Version " and the major, minor and revision numbers: those of the application's version
// when it has one, else the program's own version.
QString VersionLine();

// frmAbout: title, version and legal notice; built anew at each showing.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* owner);
    // Reads the registry and starts programs through the given services.
    AboutDialog(QWidget* owner, RegistryReader& registry, ProgramStarter& programs);

    // System Info: starts the system-information tool, else opens the game's own window.
    void StartSysInfo();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Load(QWidget* owner);

    RegistryReader& registry;
    ProgramStarter& programs;
    // The owner's icon, which picIcon shows drawn for its screen.
    QIcon shownIcon;
    PictureLabel* picIcon = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblDisclaimer = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdSysInfo = nullptr;
};

} // namespace grelk
