/*
 * Tests the About dialog: its title, version line, legal notice and icon, its fixed tool-window
 * layout, which keys close it, and what the System Info button does. The fixture shows an owner
 * window, builds one dialog over it with a fake registry and fake program lookup, and looks up
 * children by object name. ClickSysInfo queues a check before it clicks, so a modal window opened
 * by the click is recorded and closed from within that window's own event loop. The last test goes
 * through the whole game assembly and its toolbar instead.
 */
#include "app/game_assembly.h"
#include "tests/support/fakes.h"
#include "tests/ui/fake_system_info.h"
#include "ui/about_dialog.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace grelk {
namespace {

struct About : ::testing::Test {
    About() {
        // The icon test compares picIcon with this same resource, converted to one pixel format on
        // both sides.
        owner.setWindowIcon(QIcon(QStringLiteral(":/icon.png")));
        owner.resize(400, 300);
        owner.show();
    }
    template <typename T> T* Find(const char* name) {
        // A missing child marks the test failed with its name, but nullptr is still returned to
        // the caller.
        T* found = dialog.findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void Show() {
        dialog.show();
        // Waiting for activation before any key or focus checks, so keys reach the dialog and not
        // the owner.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &dialog; }));
    }
    // Clicks System Info; the game's own window it may open is read and closed.
    void ClickSysInfo() {
        // Queued before the click: if the click opens a modal window, its loop runs this timer,
        // which records the title, checks the window's parent is the dialog, and clicks its
        // cmdClose so the click can return. If a tool is started instead, the active modal widget
        // is null or the dialog itself, and nothing is recorded.
        QTimer::singleShot(0, &dialog, [this] {
            QWidget* window = QApplication::activeModalWidget();
            if (!window || window == &dialog) return;
            Opened.push_back(window->windowTitle());
            EXPECT_EQ(window->parentWidget(), &dialog);
            window->findChild<QPushButton*>(QStringLiteral("cmdClose"))->click();
        });
        QTest::mouseClick(Find<QPushButton>("cmdSysInfo"), Qt::LeftButton);
    }

    QWidget owner;
    testing::FakeRegistry registry;
    testing::FakePrograms programs;
    AboutDialog dialog{&owner, registry, programs};
    QStringList Opened;
};

TEST_F(About, ShowsTheTitleTheVersionAndTheLegalNotice) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Grelk!"));
    EXPECT_EQ(Find<QLabel>("lblTitle")->text(), QStringLiteral("Grelk!"));
    EXPECT_EQ(Find<QLabel>("lblVersion")->text(), QStringLiteral("Version 1.2.5"));
    EXPECT_EQ(Find<QLabel>("lblDisclaimer")->text(), LegalNotice());
    EXPECT_FALSE(LegalNotice().contains(QLatin1Char('\n')));
    const QPixmap icon = Find<QLabel>("picIcon")->pixmap();
    EXPECT_EQ(icon.size(), QSize(32, 32));
    EXPECT_EQ(
        icon.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
        QImage(QStringLiteral(":/icon.png")).convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

TEST_F(About, TheVersionLineIsBuiltFromTheApplicationsNumbers) {
    struct Case {
        const char* Version;
        const char* Shown;
    };
    const Case cases[] = {{"", "Version 1.2.5"},
                          {"1.2.5", "Version 1.2.5"},
                          {"1.2.0.5", "Version 1.2.5"},
                          {"3.04.17", "Version 3.4.17"}};
    for (const Case& each : cases) {
        QCoreApplication::setApplicationVersion(QLatin1String(each.Version));
        EXPECT_EQ(VersionLine(), QLatin1String(each.Shown)) << each.Version;
    }
    // Reset so that later tests see the default "Version 1.2.5".
    QCoreApplication::setApplicationVersion({});
}

TEST_F(About, IsAFixedToolWindowWhoseTextsFitTheirLabels) {
    Show();
    EXPECT_EQ(dialog.size(), QSize(382, 89));
    // Equal minimum and maximum sizes mean the dialog cannot be resized.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_EQ(dialog.windowType(), Qt::Tool);
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    for (const char* name : {"lblTitle", "lblVersion", "lblDisclaimer"}) {
        QLabel* label = Find<QLabel>(name);
        EXPECT_LE(label->sizeHint().width(), label->width()) << name;
        EXPECT_LE(label->fontMetrics().height(), label->height()) << name;
        EXPECT_LT(label->geometry().right(), Find<QWidget>("cmdOK")->x()) << name;
    }
    for (const char* name : {"cmdOK", "cmdSysInfo"}) {
        QPushButton* button = Find<QPushButton>(name);
        // The '&' only marks the accelerator and is not drawn, so it is left out of the measured
        // width.
        const QString caption = button->text().remove(QLatin1Char('&'));
        EXPECT_LT(button->fontMetrics().horizontalAdvance(caption), button->width() - 8) << name;
        EXPECT_TRUE(dialog.rect().contains(button->geometry())) << name;
    }
    EXPECT_EQ(Find<QPushButton>("cmdSysInfo")->text(), QStringLiteral("&System Info..."));
    EXPECT_TRUE(Find<QPushButton>("cmdOK")->isDefault());
}

TEST_F(About, OkEscAndEnterCloseItUnlessSystemInfoHasTheFocus) {
    struct Case {
        const char* FocusOn;
        Qt::Key Key;
        bool Closes;
    };
    // Escape closes from either button; Return closes except when System Info has the focus, where
    // it presses that button instead.
    const Case cases[] = {{"cmdOK", Qt::Key_Escape, true},
                          {"cmdOK", Qt::Key_Return, true},
                          {"cmdSysInfo", Qt::Key_Escape, true},
                          {"cmdSysInfo", Qt::Key_Return, false}};
    // The fakes find hardinfo on the path and let it start, so pressing System Info starts that
    // tool and opens no window of its own.
    programs.OnPath = {{"hardinfo", "/usr/bin/hardinfo"}};
    programs.Startable = {"/usr/bin/hardinfo"};
    // Built anew at each showing, as the toolbar does.
    for (const Case& each : cases) {
        AboutDialog about(&owner, registry, programs);
        about.show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &about; }));
        // Each new dialog must put the focus on OK first.
        EXPECT_EQ(QApplication::focusWidget(), about.findChild<QWidget*>(QStringLiteral("cmdOK")));
        about.findChild<QWidget*>(QLatin1String(each.FocusOn))->setFocus();
        QTest::keyClick(QApplication::focusWidget(), each.Key);
        EXPECT_EQ(about.isVisible(), !each.Closes) << each.FocusOn << " " << each.Key;
    }
    // Enter on System Info started the tool rather than closing.
    EXPECT_EQ(programs.Started, std::vector<std::string>{"/usr/bin/hardinfo"});
    Show();
    QTest::mouseClick(Find<QPushButton>("cmdOK"), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(About, SystemInfoStartsTheToolOrOpensTheGamesOwnWindowAndStaysOpen) {
    Show();
    ClickSysInfo();
    EXPECT_EQ(Opened, QStringList{QStringLiteral("System Information")});
    EXPECT_TRUE(dialog.isVisible());

    // Once the registry names a startable program under SysInfoKey, the click starts it, and
    // Opened keeps its single earlier entry.
    registry.Set(SysInfoKey, "PATH", {RegString, "C:\\Windows\\msinfo32.exe"});
    programs.Startable = {"C:\\Windows\\msinfo32.exe"};
    ClickSysInfo();
    EXPECT_EQ(programs.Started, std::vector<std::string>{"C:\\Windows\\msinfo32.exe"});
    EXPECT_EQ(Opened.size(), 1);
    EXPECT_TRUE(dialog.isVisible());
}

// From the toolbar: a new About dialog over the game's window at each showing.
TEST(AboutFromTheToolbar, OpensOverTheGameWindowAndEscClosesIt) {
    testing::TempFolder folder;
    testing::RecordingSounds sounds;
    testing::ScriptedRandom random;
    testing::MemoryScoreStore store;
    GameAssembly assembly{sounds, random, store, folder.Path()};
    MainWindow& window = assembly.Window();
    window.Load();
    window.show();
    int shown = 0;
    // Queued before the toolbar click, it runs inside the About dialog's modal loop, checks the
    // dialog, and sends Escape so that the click returns; shown counts one run.
    QTimer::singleShot(0, &window, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        ++shown;
        EXPECT_EQ(dialog->objectName(), QStringLiteral("frmAbout"));
        EXPECT_EQ(dialog->parentWidget(), &window);
        EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("lblVersion"))->text(),
                  QStringLiteral("Version 1.2.5"));
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QTest::mouseClick(window.findChild<QToolButton*>(QStringLiteral("About")), Qt::LeftButton);
    EXPECT_EQ(shown, 1);
    // After Escape, no AboutDialog is left among the window's children.
    EXPECT_EQ(window.findChild<AboutDialog*>(), nullptr);
}

} // namespace
} // namespace grelk
