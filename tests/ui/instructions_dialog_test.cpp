#include "app/game_assembly.h"
#include "tests/support/fakes.h"
#include "ui/instructions_dialog.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

namespace grelk {
namespace {

const QString Paragraph1 = QStringLiteral(
    "Guide your worm around the playing field using the cursor keys, collecting zimbles on the "
    "way. You will then get points added to your score for each zimble your worm eats, but it "
    "will also grow longer. If you crash into yourself or into any obstacles, you lose a life. "
    "When you lose all of your lives, you are dead.");
const QString Paragraph2 =
    QStringLiteral("When your worm reaches a certain length, you will progress to the next "
                   "level, holding more hazards than before.");
const QString Paragraph3 = QStringLiteral("From time to time, bonuses will appear to help you.");

struct Instructions : ::testing::Test {
    Instructions() {
        owner.resize(300, 400);
        owner.show();
    }
    template <typename T> T* Find(const char* name) {
        T* found = dialog.findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QLabel* Text() { return Find<QLabel>("lblInstructions"); }
    void Show() {
        dialog.show();
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &dialog; }));
    }

    QWidget owner;
    InstructionsDialog dialog{&owner};
};

TEST_F(Instructions, TheTextIsThreeParagraphsWithTwoCarriageReturnsBetween) {
    EXPECT_EQ(InstructionsText(), Paragraph1 + "\r\r" + Paragraph2 + "\r\r" + Paragraph3);
}

TEST_F(Instructions, ShowsEachParagraphWithAnEmptyLineBetweenWrappedInsideTheLabel) {
    Show();
    EXPECT_EQ(Text()->text().split(QLatin1Char('\n')),
              QStringList({Paragraph1, {}, Paragraph2, {}, Paragraph3}));
    EXPECT_TRUE(Text()->wordWrap());
    EXPECT_EQ(Text()->textFormat(), Qt::PlainText);
    // Nothing is cut off at the bottom, and the legend below stays clear of it.
    EXPECT_LE(Text()->heightForWidth(Text()->width()), Text()->height());
    const QRect legend = Find<QWidget>("Picture1")->geometry();
    const QRect ok = Find<QWidget>("cmdOK")->geometry();
    EXPECT_LT(Text()->geometry().bottom(), legend.top());
    EXPECT_LT(legend.bottom(), ok.top());
    EXPECT_TRUE(dialog.rect().contains(ok));
}

TEST_F(Instructions, TheTextIsSetAtTheFirstShowingOnly) {
    EXPECT_TRUE(Text()->text().isEmpty());
    Show();
    const QString first = Text()->text();
    Text()->setText(QStringLiteral("changed since"));
    QTest::mouseClick(Find<QPushButton>("cmdOK"), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    Show();
    EXPECT_EQ(Text()->text(), QStringLiteral("changed since"));
    EXPECT_FALSE(first.isEmpty());
}

TEST_F(Instructions, TheLegendShowsTheFourTilesWithGreenCaptionsOnBlack) {
    struct Row {
        int PictureIndex;
        int Tile;
        const char* Caption;
    };
    const Row rows[] = {
        {0, 23, "Zimble"}, {1, 28, "Hazards"}, {3, 27, "Extra Life"}, {2, 29, "Level Warp"}};
    Show();
    QWidget* box = Find<QWidget>("Picture1");
    const QImage drawn = box->grab().toImage();
    EXPECT_EQ(drawn.pixelColor(drawn.width() - 2, drawn.height() - 2), QColor(Qt::black));
    int previousBottom = -1;
    for (int row = 0; row < 4; ++row) {
        const std::string name = rows[row].Caption;
        QLabel* picture = Find<QLabel>(
            QStringLiteral("picObjects(%1)").arg(rows[row].PictureIndex).toLatin1().constData());
        QLabel* caption =
            Find<QLabel>(QStringLiteral("lblObjects(%1)").arg(row).toLatin1().constData());
        ASSERT_TRUE(picture && caption) << name;
        EXPECT_EQ(picture->parentWidget(), box) << name;
        const QImage tile(QStringLiteral(":/tiles/%1.png").arg(rows[row].Tile));
        EXPECT_EQ(picture->pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
                  tile.convertToFormat(QImage::Format_ARGB32))
            << name;
        EXPECT_EQ(caption->text(), QLatin1String(rows[row].Caption));
        EXPECT_EQ(caption->palette().color(QPalette::WindowText), QColor(0, 255, 0)) << name;
        // Picture and caption share their row, and the rows keep apart inside the box.
        EXPECT_LE(std::abs(picture->geometry().center().y() - caption->geometry().center().y()), 1)
            << name;
        EXPECT_LT(picture->geometry().right(), caption->x()) << name;
        EXPECT_GT(picture->y(), previousBottom) << name;
        EXPECT_TRUE(box->rect().contains(caption->geometry())) << name;
        EXPECT_TRUE(box->rect().contains(picture->geometry())) << name;
        previousBottom = std::max(picture->geometry().bottom(), caption->geometry().bottom());
    }
}

TEST_F(Instructions, EnterPressesOkAndEscDoesNothing) {
    Show();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(Instructions, IsAFixedToolWindowWithItsOkButton) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Instructions"));
    EXPECT_EQ(dialog.size(), QSize(233, 375));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_EQ(dialog.windowType(), Qt::Tool);
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    auto* ok = Find<QPushButton>("cmdOK");
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));
    EXPECT_TRUE(ok->isDefault());
}

// From the toolbar: the same dialog at every showing, over a paused game.
TEST(InstructionsFromTheToolbar, OpensTheSameLoadedDialogEachTimeAndLeavesTheGamePaused) {
    testing::TempFolder folder;
    folder.Write("01.lev", testing::OpenLevelText());
    testing::RecordingSounds sounds;
    testing::ScriptedRandom random;
    testing::MemoryScoreStore store;
    GameAssembly assembly{sounds, random, store, folder.Path()};
    MainWindow& window = assembly.Window();
    window.Load();
    window.show();
    QTest::mouseClick(window.findChild<QToolButton*>(QStringLiteral("New Game")), Qt::LeftButton);
    testing::Play(window.TheGame(), "S");

    std::vector<QWidget*> opened;
    for (int showing = 0; showing < 2; ++showing) {
        QTimer::singleShot(0, &window, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            opened.push_back(dialog);
            EXPECT_EQ(dialog->objectName(), QStringLiteral("frmInstructions"));
            EXPECT_TRUE(dialog->findChild<QLabel*>(QStringLiteral("lblInstructions"))
                            ->text()
                            .startsWith(QStringLiteral("Guide your worm")));
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdOK")),
                              Qt::LeftButton);
        });
        QTest::mouseClick(window.findChild<QToolButton*>(QStringLiteral("Instructions")),
                          Qt::LeftButton);
    }
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], opened[1]);
    EXPECT_FALSE(opened[1]->isVisible());
    EXPECT_FALSE(assembly.Timer().Enabled());
    EXPECT_TRUE(window.findChild<QToolButton*>(QStringLiteral("Pause"))->isChecked());
}

} // namespace
} // namespace grelk
