/*
 * Checks that the system information window shows the text supplied through the static SetReport
 * hook, unchanged, in a read-only box that needs no scroll bars. It also checks that the copy
 * button puts that same text on the clipboard and that Escape hides the window.
 */
#include "ui/system_info_window.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace grelk {
namespace {

TEST(SystemInfoWindow, ShowsTheReportWholeAndCopyPutsItOnTheClipboard) {
    QString report =
        QStringLiteral("Game: Grelk! 1.0.0\nOperating system: Debian GNU/Linux 12 (bookworm)\n"
                       "Processor: Intel(R) Core(TM) i7-8650U CPU @ 1.90GHz, 8 logical processors\n"
                       "Audio: pulseaudio, Built-in Audio Analog Stereo, 44100 Hz, 2 channels\n"
                       "Screen 1: eDP-1, 1920 \u00D7 1080, scale 1.25 (2400 \u00D7 1350 pixels)");
    // The lambda captures report by reference, so the window reads the string above; SetReport({})
    // at the end empties the static hook again.
    SystemInfoWindow::SetReport([&report] { return report; });
    QWidget owner;
    owner.resize(400, 300);
    owner.show();
    SystemInfoWindow window(&owner);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* facts = window.findChild<QPlainTextEdit*>(QStringLiteral("txtFacts"));
    ASSERT_NE(facts, nullptr);
    EXPECT_TRUE(facts->isReadOnly());
    EXPECT_EQ(facts->toPlainText(), report);
    // With both scroll bars hidden, all five report lines fit inside the box at the window's size.
    EXPECT_FALSE(facts->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(facts->verticalScrollBar()->isVisible());

    // Clearing first means the comparison below can only pass if the click itself wrote the
    // report.
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("cmdCopy")), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), report);
    EXPECT_TRUE(window.isVisible());
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    SystemInfoWindow::SetReport({});
}

} // namespace
} // namespace grelk
