#include "ui/system_info_window.h"
#include "ui/system_report.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace grelk {
namespace {

TEST(CpuModelFrom, FindsTheModelWhereEachKindOfKernelNamesIt) {
    const struct {
        const char* text;
        const char* model;
    } cases[] = {
        {"processor\t: 0\nvendor_id\t: GenuineIntel\nmodel name\t: Intel(R) Core(TM) i5  CPU\n"
         "model name\t: second\n",
         "Intel(R) Core(TM) i5 CPU"},
        {"Processor\t: ARMv7 Processor rev 4 (v7l)\n", "ARMv7 Processor rev 4 (v7l)"},
        {"cpu model\t: MIPS 24Kc V7.4\n", "MIPS 24Kc V7.4"},
        {"model name\t:\nmodel name\t: later\n", "later"},
        {"processor : 0\nflags : fpu\n", ""},
        {"model name without a colon\n", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CpuModelFrom(QString::fromUtf8(c.text)), QString::fromUtf8(c.model)) << c.text;
}

struct Report : ::testing::Test {
    Report() {
        SetAudioFacts([] {
            return FactLines{{"SDL", "2.0.0, SDL_mixer 2.0.0"}, {"Audio", "dummy, speakers"}};
        });
    }
    ~Report() override { SetAudioFacts({}); }
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;
};

TEST_F(Report, HasEveryFactABugReportNeedsOnALineOfItsOwn) {
    const QStringList lines = SystemReport().split(QLatin1Char('\n'));
    for (const char* name :
         {"Game", "Operating system", "Kernel", "Processor", "Memory", "Qt", "SDL", "Audio"}) {
        const QString prefix = QLatin1String(name) + QStringLiteral(": ");
        const auto line = std::find_if(lines.begin(), lines.end(),
                                       [&](const QString& l) { return l.startsWith(prefix); });
        ASSERT_NE(line, lines.end()) << name;
        EXPECT_GT(line->size(), prefix.size()) << name;
    }
    EXPECT_TRUE(lines.contains(QStringLiteral("Audio: dummy, speakers")));
    EXPECT_TRUE(
        lines.contains(QStringLiteral("Qt: %1 (offscreen)").arg(QLatin1String(qVersion()))));
    const QScreen* screen = QGuiApplication::primaryScreen();
    EXPECT_TRUE(lines.contains(
        QStringLiteral("Screen 1: %1, %2 \u00D7 %3, scale 1 (%2 \u00D7 %3 pixels)")
            .arg(screen->name().isEmpty() ? QStringLiteral("unnamed") : screen->name())
            .arg(screen->size().width())
            .arg(screen->size().height())))
        << SystemReport().toStdString();
}

TEST_F(Report, WithoutTheSoundLibrarySaysThereIsNoAudioOutput) {
    SetAudioFacts({});
    EXPECT_TRUE(
        SystemReport().split(QLatin1Char('\n')).contains(QStringLiteral("Audio: no audio output")));
}

TEST_F(Report, TheWindowShowsTheReportWholeAndCopyPutsItOnTheClipboard) {
    QWidget owner;
    owner.resize(400, 300);
    owner.show();
    SystemInfoWindow window(&owner);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* facts = window.findChild<QPlainTextEdit*>(QStringLiteral("txtFacts"));
    ASSERT_NE(facts, nullptr);
    EXPECT_TRUE(facts->isReadOnly());
    EXPECT_EQ(facts->toPlainText(), SystemReport());
    EXPECT_FALSE(facts->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(facts->verticalScrollBar()->isVisible());

    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("cmdCopy")), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), SystemReport());
    EXPECT_TRUE(window.isVisible());
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

} // namespace
} // namespace grelk
