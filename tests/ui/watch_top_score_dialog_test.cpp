#include "ui/watch_top_score_dialog.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>

namespace grelk {
namespace {

// Rows 1 to 4 scored; 2 and 4 have their replays kept, 1 has lost its, 3 is from before.
RankedReplays SomeRows() {
    RankedReplays rows;
    rows[1] = {{"Ann", 900}, ""};
    rows[2] = {{"Bob", 800}, "/r/two.grelk-replay"};
    rows[3] = {{"", 700}, ""};
    rows[4] = {{"Dee Dee", 120}, "/r/four.grelk-replay"};
    return rows;
}

struct WatchTopScore : ::testing::Test {
    WatchTopScore() {
        owner.resize(400, 300);
        owner.show();
    }
    // Opens the list for `rows`, does `act` in it, and gives the file chosen.
    QString Choose(const RankedReplays& rows, const std::function<void(QDialog&)>& act) {
        QTimer::singleShot(0, &owner, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            act(*dialog);
            if (dialog->isVisible()) dialog->reject();
        });
        return WatchTopScoreDialog::Choose(rows, &owner);
    }
    QWidget owner;
};

template <typename T> T* Find(QDialog& dialog, const char* name) {
    auto* found = dialog.findChild<T*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// The ten rows read as the Top Scores dialog reads them; only a row with a replay can be
// chosen, and the first of those is chosen at the start.
TEST_F(WatchTopScore, ShowsTheTenRowsAndEnablesThoseWithAReplay) {
    WatchTopScoreDialog dialog(SomeRows(), &owner);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Watch a Top Score"));
    auto* list = Find<QTreeWidget>(dialog, "lstRows");
    ASSERT_EQ(list->topLevelItemCount(), 10);
    const struct {
        int Rank;
        QString Reading;
        bool Enabled;
    } cases[] = {
        {1, "1, Ann, 900", false},    {2, "2, Bob, 800", true}, {3, "3, , 700", false},
        {4, "4, Dee Dee, 120", true}, {10, "10, , ", false},
    };
    for (const auto& c : cases) {
        const QTreeWidgetItem* item = list->topLevelItem(c.Rank - 1);
        EXPECT_EQ(item->text(0), QString::number(c.Rank));
        EXPECT_EQ(item->data(1, Qt::AccessibleTextRole).toString(), c.Reading);
        EXPECT_EQ(!item->isDisabled(), c.Enabled) << c.Rank;
    }
    EXPECT_EQ(dialog.ChosenFile(), QStringLiteral("/r/two.grelk-replay"));
    EXPECT_FALSE(Find<QLabel>(dialog, "lblNone")->isVisibleTo(&dialog));
}

TEST_F(WatchTopScore, GivesTheChosenRowsFileOrNothingWhenCancelled) {
    // The keys pass over the rows without a replay.
    EXPECT_EQ(Choose(SomeRows(),
                     [](QDialog& dialog) {
                         auto* list = Find<QTreeWidget>(dialog, "lstRows");
                         QTest::keyClick(list, Qt::Key_Down);
                         QTest::keyClick(list, Qt::Key_Return);
                     }),
              QStringLiteral("/r/four.grelk-replay"));
    EXPECT_EQ(
        Choose(SomeRows(), [](QDialog& dialog) { Find<QPushButton>(dialog, "btnWatch")->click(); }),
        QStringLiteral("/r/two.grelk-replay"));
    EXPECT_EQ(Choose(SomeRows(), [](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); }),
              QString());
    EXPECT_EQ(Choose(SomeRows(),
                     [](QDialog& dialog) { Find<QPushButton>(dialog, "btnCancel")->click(); }),
              QString());
}

TEST_F(WatchTopScore, WithoutAnyReplayNothingCanBeChosenAndItSaysWhy) {
    RankedReplays rows = SomeRows();
    rows[2].File.clear();
    rows[4].File.clear();
    WatchTopScoreDialog dialog(rows, &owner);
    dialog.show();
    EXPECT_TRUE(Find<QLabel>(dialog, "lblNone")->isVisible());
    EXPECT_FALSE(Find<QPushButton>(dialog, "btnWatch")->isEnabled());
    EXPECT_EQ(dialog.ChosenFile(), QString());
    // Clicking a row without a replay chooses nothing.
    auto* list = Find<QTreeWidget>(dialog, "lstRows");
    list->setCurrentItem(list->topLevelItem(0));
    EXPECT_EQ(dialog.ChosenFile(), QString());
    EXPECT_FALSE(Find<QPushButton>(dialog, "btnWatch")->isEnabled());
}

} // namespace
} // namespace grelk
