#include "ui/after_first_paint.h"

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
    // Neither later exposures nor the patience run it again.
    window.hide();
    window.show();
    QTest::qWait(1300);
    EXPECT_EQ(runs, 1);
}

TEST(AfterFirstPaint, AWindowNeverShownRunsItAfterThePatience) {
    CountingWidget window;
    int runs = 0;
    AfterFirstPaint(
        window, [&] { ++runs; }, 50);
    QTest::qWait(20);
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return runs == 1; }, 2000));
    EXPECT_EQ(window.paints, 0);
}

} // namespace
} // namespace grelk
