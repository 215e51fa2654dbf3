#include "ui/after_first_paint.h"

#include <QElapsedTimer>
#include <QPaintEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace grelk {
namespace {

struct CountingWidget : QWidget {
    int paints = 0;
    void paintEvent(QPaintEvent*) override { ++paints; }
};

// The watch on the window, while one is left.
QObject* Watch(QWidget& window) {
    return window.findChild<QObject*>(QString(), Qt::FindDirectChildrenOnly);
}

TEST(AfterFirstPaint, RunsOnceTheWindowHasBeenPaintedAndOnlyOnce) {
    CountingWidget window;
    window.resize(200, 100);
    int runs = 0;
    int paintsSeen = -1;
    window.show();
    AfterFirstPaint(window, [&] {
        ++runs;
        paintsSeen = window.paints;
    });
    EXPECT_EQ(runs, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return runs > 0; }));
    EXPECT_GE(paintsSeen, 1);
    // Once it has run nothing is left watching, so neither later exposures nor the patience can
    // run it again.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Watch(window) == nullptr; }));
    window.hide();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(runs, 1);
}

TEST(AfterFirstPaint, AWindowNeverShownRunsItAfterThePatience) {
    CountingWidget window;
    int runs = 0;
    qint64 ranAfter = -1;
    QElapsedTimer clock;
    clock.start();
    AfterFirstPaint(
        window,
        [&] {
            ++runs;
            ranAfter = clock.elapsed();
        },
        50);
    EXPECT_TRUE(QTest::qWaitFor([&] { return runs == 1; }, 5000));
    // A timer may round its last millisecond down.
    EXPECT_GE(ranAfter, 45) << "ran before the patience was over";
    EXPECT_EQ(window.paints, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Watch(window) == nullptr; }));
    EXPECT_EQ(runs, 1);
}

} // namespace
} // namespace grelk
