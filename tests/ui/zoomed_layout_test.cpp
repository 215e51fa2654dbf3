// At zoom z every control of the window and of the game's dialogs sits at its 100 % geometry
// × z, in the screen's pixels, with its font z times as large. Each zoom is a run of this
// program at its own scale factor, as the game builds its application at one; the runs report
// what they show and are compared with the 100 % run.

#include "app/game_assembly.h"
#include "preferences/live_preferences.h"
#include "tests/support/fakes.h"
#include "ui/about_dialog.h"
#include "ui/instructions_dialog.h"
#include "ui/main_window.h"
#include "ui/options_dialog.h"
#include "ui/preferences_dialog.h"
#include "ui/top_scores_dialog.h"

#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <gtest/gtest.h>

namespace grelk {
namespace {

// Where a control sits in its window and how large its font is, in the screen's pixels.
struct Placed {
    QRect area;
    int fontPixels = 0;
};

using Layout = QMap<QString, Placed>;

// The window `top` and every named control in it, under `prefix`.
void Measure(const QString& prefix, QWidget& top, QTextStream& out) {
    const qreal ratio = top.devicePixelRatioF();
    const auto write = [&](const QString& name, QWidget& widget) {
        const QPoint corner = &widget == &top ? QPoint() : widget.mapTo(&top, QPoint());
        const QRectF area(QPointF(corner) * ratio, QSizeF(widget.size()) * ratio);
        out << prefix << '/' << name << ' ' << qRound(area.x()) << ' ' << qRound(area.y()) << ' '
            << qRound(area.width()) << ' ' << qRound(area.height()) << ' '
            << qRound(QFontInfo(widget.font()).pixelSize() * ratio) << '\n';
    };
    write(QStringLiteral("window"), top);
    for (QWidget* widget : top.findChildren<QWidget*>()) {
        if (widget->objectName().isEmpty() || widget->objectName().startsWith("qt_") ||
            !widget->isVisibleTo(&top))
            continue;
        write(widget->objectName(), *widget);
    }
}

// The report of this run: what the test below asks each run for.
TEST(ZoomedLayout, DISABLED_Report) {
    QFile file(qEnvironmentVariable("GRELK_LAYOUT_REPORT"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
    QTextStream out(&file);
    testing::TempFolder folder;
    folder.Write("01.lev", testing::OpenLevelText());
    testing::RecordingSounds sounds;
    testing::ScriptedRandom random;
    testing::MemoryScoreStore store;
    GameAssembly assembly{sounds, random, store, folder.Path()};
    MainWindow& window = assembly.Window();
    // As the game tells the window the zoom it built the application at.
    window.SetZoomInForce(qEnvironmentVariableIntValue("QT_SCALE_FACTOR"));
    window.Load();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    Measure(QStringLiteral("frmMain"), window, out);

    OptionsDialog options(window.TheGame(), &window);
    TopScoresDialog scores(window.TheGame(), &window);
    InstructionsDialog instructions(&window);
    AboutDialog about(&window);
    PreferencesDialog preferences(window.Preferences(), {}, {}, &window);
    for (QDialog* dialog :
         std::initializer_list<QDialog*>{&options, &scores, &instructions, &about, &preferences}) {
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        Measure(dialog->objectName(), *dialog, out);
        dialog->hide();
    }
}

Layout RunAt(int zoom) {
    QTemporaryDir folder;
    const QString report = folder.filePath(QStringLiteral("layout.txt"));
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(zoom));
    environment.insert(QStringLiteral("GRELK_LAYOUT_REPORT"), report);
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    run.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_also_run_disabled_tests"),
               QStringLiteral("--gtest_filter=ZoomedLayout.DISABLED_Report")});
    EXPECT_TRUE(run.waitForFinished(60000));
    EXPECT_EQ(run.exitCode(), 0) << "the run at " << zoom << "x";
    Layout layout;
    QFile file(report);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return layout;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QStringList fields = in.readLine().split(QLatin1Char(' '));
        if (fields.size() != 6) continue;
        layout[fields[0]] = {
            QRect(fields[1].toInt(), fields[2].toInt(), fields[3].toInt(), fields[4].toInt()),
            fields[5].toInt()};
    }
    return layout;
}

TEST(ZoomedLayout, EveryControlIsItsActualSizeGeometryTimesTheZoom) {
    const Layout actual = RunAt(1);
    ASSERT_GT(actual.size(), 40);
    EXPECT_EQ(actual.value(QStringLiteral("frmMain/window")).area.size(), QSize(603, 475));
    EXPECT_EQ(actual.value(QStringLiteral("frmMain/picGame")).area, QRect(8, 64, 405, 405));
    for (const int zoom : {2, 3}) {
        const Layout zoomed = RunAt(zoom);
        EXPECT_EQ(zoomed.keys(), actual.keys()) << zoom;
        for (auto control = actual.begin(); control != actual.end(); ++control) {
            const Placed shown = zoomed.value(control.key());
            const QRect& at100 = control->area;
            EXPECT_EQ(shown.area, QRect(at100.topLeft() * zoom, at100.size() * zoom))
                << control.key().toStdString() << " at " << zoom * 100 << " %";
            EXPECT_EQ(shown.fontPixels, control->fontPixels * zoom)
                << control.key().toStdString() << " at " << zoom * 100 << " %";
        }
    }
}

} // namespace
} // namespace grelk
