/*
 * Builds the About box: a fixed-size layout of icon, title, version and notice labels with OK and
 * System Info buttons, filled by Load from the game's title, the version and the owner's window
 * icon. The registry reader and program starter are kept for the System Info button, which passes
 * them to grelk::StartSysInfo and, when that returns false, shows the game's own system info
 * window modally. The one-argument constructor supplies the platform's versions of both.
 */
#include "ui/about_dialog.h"

#include "common/qt_text.h"
#include "common/version.h"
#include "ui/accessibility.h"
#include "ui/dialog_placement.h"
#include "ui/dialog_style.h"
#include "ui/fonts.h"
#include "ui/scaled_pictures.h"
#include "ui/system_info.h"
#include "ui/system_info_window.h"

#include <QCoreApplication>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVersionNumber>

namespace grelk {

QString LegalNotice() {
    return QCoreApplication::translate("AboutDialog",
                                       "Copyright \u00A9 2026 Dorvane. All rights reserved.");
}

namespace {

const QString ApplicationTitle = ToQString(GameTitle);

} // namespace

QString VersionLine() {
    const QVersionNumber own = QVersionNumber::fromString(ToQString(GameVersion));
    int major = own.majorVersion();
    int minor = own.minorVersion();
    int revision = own.microVersion();
    const QVersionNumber version =
        QVersionNumber::fromString(QCoreApplication::applicationVersion());
    // An empty or unreadable application version parses as null, leaving the built-in numbers.
    if (!version.isNull()) {
        major = version.majorVersion();
        minor = version.minorVersion();
        // A four-part version record keeps its revision last: 1.2.0.5.
        revision = version.segmentCount() > 3 ? version.segmentAt(3) : version.microVersion();
    }
    return QCoreApplication::translate("AboutDialog", "Version %1.%2.%3")
        .arg(major)
        .arg(minor)
        .arg(revision);
}

AboutDialog::AboutDialog(QWidget* owner)
    : AboutDialog(owner, PlatformRegistry(), PlatformPrograms()) {}

AboutDialog::AboutDialog(QWidget* owner, RegistryReader& registryReader,
                         ProgramStarter& programStarter)
    : QDialog(owner, ToolDialogFlags), registry(registryReader), programs(programStarter) {
    setObjectName(QStringLiteral("frmAbout"));
    setFont(StandardFont());
    setFixedSize(382, 89);

    // The label asks for the pixmap at each device pixel ratio, so shownIcon has to be set, as
    // Load does, before Reload is called.
    picIcon = new PictureLabel(
        [this](qreal ratio) { return shownIcon.pixmap(QSize(32, 32), ratio); }, this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setGeometry(16, 16, 36, 36);
    picIcon->setAlignment(Qt::AlignCenter);

    lblTitle = new QLabel(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setGeometry(70, 16, 203, 16);

    lblVersion = new QLabel(this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setGeometry(72, 40, 203, 15);

    lblDisclaimer = new QLabel(this);
    lblDisclaimer->setObjectName(QStringLiteral("lblDisclaimer"));
    lblDisclaimer->setGeometry(16, 64, 258, 15);

    // Only title and notice are forced to black text; the version label keeps the palette's
    // colour.
    for (QLabel* label : {lblTitle, lblDisclaimer}) {
        QPalette black = label->palette();
        black.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(black);
    }

    cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(288, 8, 84, 31);
    cmdOK->setDefault(true);

    cmdSysInfo = new QPushButton(tr("&System Info..."), this);
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    cmdSysInfo->setGeometry(288, 48, 83, 31);

    setTabOrder(cmdOK, cmdSysInfo);
    // OK and Esc both close it; the toolbar builds a new one for the next showing.
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdSysInfo, &QPushButton::clicked, this, &AboutDialog::StartSysInfo);
    NameAboutDialog(*this);

    // Runs last, once every label it fills exists.
    Load(owner);
}

void AboutDialog::Load(QWidget* owner) {
    setWindowTitle(ApplicationTitle);
    lblVersion->setText(VersionLine());
    lblTitle->setText(ApplicationTitle);
    lblDisclaimer->setText(LegalNotice());
    // Takes the icon of the owner's top-level window, falling back to the bundled picture when
    // there is no owner or its window has no icon.
    shownIcon = owner ? owner->window()->windowIcon() : QIcon();
    if (shownIcon.isNull()) shownIcon = ScaledIcon(QStringLiteral(":/icon.png"));
    picIcon->Reload();
}

void AboutDialog::showEvent(QShowEvent* event) {
    // Centred at each showing, before the base class shows it, so it opens over the owner.
    CentreOnOwner(*this);
    QDialog::showEvent(event);
}

void AboutDialog::StartSysInfo() {
    if (grelk::StartSysInfo(registry, programs)) return;
    // No tool to start: the game's own window answers instead.
    SystemInfoWindow window(this);
    window.exec();
}

} // namespace grelk
