// On a scaled screen every picture is shown as drawn for that scale, one picture pixel to one
// screen pixel. ctest runs this program at QT_SCALE_FACTOR 1 to 5: a zoomed window is such a
// screen.

#include "app/game_assembly.h"
#include "tests/support/fakes.h"
#include "tests/support/game_window.h"
#include "tests/support/same_pixels.h"
#include "ui/about_dialog.h"
#include "ui/instructions_dialog.h"
#include "ui/main_window.h"
#include "ui/message_icons.h"
#include "ui/play_field.h"
#include "ui/scaled_pictures.h"
#include "ui/tile_pictures.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace grelk {
namespace {

TEST(PictureScale, IsTheDrawingThatIsNeverEnlarged) {
    const std::pair<qreal, int> cases[] = {{0.5, 1}, {1.0, 1}, {1.25, 2}, {1.5, 2},
                                           {2.0, 2}, {2.5, 3}, {3.0, 3},  {4.0, 4},
                                           {5.0, 5}, {6.0, 6}, {8.0, 6}};
    for (const auto& [ratio, scale] : cases)
        EXPECT_EQ(PictureScale(ratio), scale) << ratio;
}

TEST(ScaledPicturePath, FollowsQtsNaming) {
    EXPECT_EQ(ScaledPicturePath(QStringLiteral(":/title.png"), 1), QStringLiteral(":/title.png"));
    EXPECT_EQ(ScaledPicturePath(QStringLiteral(":/tiles/01.png"), 2),
              QStringLiteral(":/tiles/01@2x.png"));
    EXPECT_EQ(ScaledPicturePath(QStringLiteral(":/toolbar/img1.png"), 3),
              QStringLiteral(":/toolbar/img1@3x.png"));
}

// The scale this run's screen has.
int Scale() {
    return qRound(qApp->devicePixelRatio());
}

// Picture `path` as drawn for this run's screen.
QImage Drawing(const QString& path) {
    return QImage(ScaledPicturePath(path, Scale())).convertToFormat(QImage::Format_ARGB32);
}

using testing::SamePixels;

// Whether `shown` holds `drawing` unscaled somewhere: every opaque pixel of the drawing at the
// same offset. A picture Qt had scaled, blurred or blocky, would not match.
::testing::AssertionResult ShowsUnscaled(const QImage& shown, const QImage& drawing) {
    const QImage screen = shown.convertToFormat(QImage::Format_ARGB32);
    for (int dy = 0; dy + drawing.height() <= screen.height(); ++dy) {
        for (int dx = 0; dx + drawing.width() <= screen.width(); ++dx) {
            bool same = true;
            for (int y = 0; same && y < drawing.height(); ++y)
                for (int x = 0; same && x < drawing.width(); ++x)
                    if (qAlpha(drawing.pixel(x, y)) == 255)
                        same = screen.pixel(dx + x, dy + y) == drawing.pixel(x, y);
            if (same) return ::testing::AssertionSuccess();
        }
    }
    return ::testing::AssertionFailure() << "the drawing does not show unscaled";
}

struct ScaledWindow : ::testing::Test, testing::GameWindow {
    QImage Backing(int x, int y, int width, int height) {
        const int s = Scale();
        return Field()->Backing().toImage().copy(x * s, y * s, width * s, height * s);
    }
};

TEST_F(ScaledWindow, TheFieldKeepsItsPicturesAtTheScreensPixels) {
    EXPECT_EQ(Field()->Backing().devicePixelRatio(), Scale());
    EXPECT_EQ(Field()->Backing().size(), QSize(401, 401) * Scale());
    EXPECT_TRUE(SamePixels(Backing(0, 0, 400, 400), Drawing(QStringLiteral(":/title.png"))));

    random.PushCell(2, 2);
    QTest::mouseClick(Find<QToolButton>("New Game"), Qt::LeftButton);
    EXPECT_TRUE(SamePixels(Backing(200, 240, 20, 20), Drawing(TilePicturePath(15))));
    EXPECT_TRUE(SamePixels(Backing(200, 260, 20, 20), Drawing(TilePicturePath(2))));
    EXPECT_TRUE(SamePixels(Backing(40, 40, 20, 19), Drawing(TilePicturePath(23))));

    // On screen the backing shows one to one, inside the two-pixel border.
    const int s = Scale();
    const QImage shown = Field()->grab().toImage();
    EXPECT_TRUE(SamePixels(shown.copy(2 * s, 2 * s, 400 * s, 400 * s), Backing(0, 0, 400, 400)));
}

// Until its first picture the field shows the title picture without a backing of its own;
// what it shows then is what it shows once the backing is made, to the pixel.
TEST_F(ScaledWindow, TheTitleShowsAsTheBackingDrawsIt) {
    // Above the hint card, which lies over the picture's lower part.
    const QImage title = Field()->grab().toImage();
    const int s = Scale();
    EXPECT_TRUE(SamePixels(title.copy(2 * s, 2 * s, 400 * s, 200 * s),
                           Drawing(QStringLiteral(":/title.png")).copy(0, 0, 400 * s, 200 * s)));
    ASSERT_FALSE(Field()->Backing().isNull());
    EXPECT_TRUE(SamePixels(Field()->grab().toImage(), title));
}

TEST_F(ScaledWindow, LabelsShowTheirDrawingUnscaled) {
    QTest::mouseClick(Find<QToolButton>("New Game"), Qt::LeftButton);
    for (int index = 0; index < MaxLives; ++index) {
        const std::string name = "picLives(" + std::to_string(index) + ")";
        auto* heart = Find<QLabel>(name.c_str());
        ASSERT_TRUE(heart->isVisible()) << name;
        EXPECT_TRUE(ShowsUnscaled(heart->grab().toImage(), Drawing(QStringLiteral(":/life.png"))))
            << name;
    }
    EXPECT_TRUE(ShowsUnscaled(Find<QLabel>("imgDorvane")->grab().toImage(),
                              Drawing(QStringLiteral(":/dorvane.png"))));
}

TEST_F(ScaledWindow, IconsAndTheCursorCarryTheDrawingForTheScreen) {
    const std::pair<const char*, const char*> buttons[] = {
        {"New Game", ":/toolbar/img3.png"},     {"Pause", ":/toolbar/img4.png"},
        {"Options", ":/toolbar/img1.png"},      {"Top Scores", ":/toolbar/img7.png"},
        {"Instructions", ":/toolbar/img6.png"}, {"About", ":/toolbar/img2.png"},
        {"Exit", ":/toolbar/img5.png"}};
    for (const auto& [caption, path] : buttons) {
        auto* button = Find<QToolButton>(caption);
        const QImage drawing = Drawing(QLatin1String(path));
        EXPECT_TRUE(SamePixels(button->icon().pixmap(QSize(32, 32), Scale()).toImage(), drawing))
            << caption;
        if (button->isEnabled()) {
            EXPECT_TRUE(ShowsUnscaled(button->grab().toImage(), drawing)) << caption;
        }
    }
    // The disabled Pause button greys its drawing, at full size.
    EXPECT_FALSE(Find<QToolButton>("Pause")->isEnabled());
    EXPECT_EQ(
        Find<QToolButton>("Pause")->icon().pixmap(QSize(32, 32), Scale(), QIcon::Disabled).size(),
        QSize(32, 32) * Scale());

    EXPECT_TRUE(SamePixels(window.windowIcon().pixmap(QSize(32, 32), Scale()).toImage(),
                           Drawing(QStringLiteral(":/icon.png"))));
    EXPECT_TRUE(window.windowIcon().availableSizes().contains(QSize(96, 96)));

    const QCursor hand = Find<QLabel>("imgDorvane")->cursor();
    // The fingertip, in the drawing's pixels: the window system does not scale the hot spot.
    EXPECT_EQ(hand.hotSpot(), QPoint(12, 1) * Scale());
    EXPECT_EQ(hand.pixmap().devicePixelRatio(), Scale());
    EXPECT_TRUE(SamePixels(hand.pixmap().toImage(), Drawing(QStringLiteral(":/cursor_hand.png"))));
}

TEST(ScaledDialogs, TheLegendAndTheAboutIconShowTheirDrawingUnscaled) {
    QWidget owner;
    owner.setWindowIcon(ScaledIcon(QStringLiteral(":/icon.png")));
    owner.show();

    InstructionsDialog instructions(&owner);
    instructions.show();
    const QImage legend =
        instructions.findChild<QWidget*>(QStringLiteral("Picture1"))->grab().toImage();
    for (const int tile : {23, 28, 27, 29})
        EXPECT_TRUE(ShowsUnscaled(legend, Drawing(TilePicturePath(tile)))) << tile;

    AboutDialog about(&owner);
    about.show();
    EXPECT_TRUE(ShowsUnscaled(about.findChild<QLabel*>(QStringLiteral("picIcon"))->grab().toImage(),
                              Drawing(QStringLiteral(":/icon.png"))));
}

// A picture label that can be moved to a screen of another scale.
class MovableLabel : public PictureLabel {
public:
    using PictureLabel::PictureLabel;
    qreal Ratio = 1;

protected:
    int metric(PaintDeviceMetric metric) const override {
        if (metric == PdmDevicePixelRatio) return qRound(Ratio);
        if (metric == PdmDevicePixelRatioScaled) return qRound(Ratio * devicePixelRatioFScale());
        return PictureLabel::metric(metric);
    }
};

// The message boxes' icons too: drawn for the screen's scale, never the style's 32 × 32 drawing
// enlarged; at 1× the style's own.
TEST(ScaledDialogs, MessageBoxIconsAreDrawnForTheScreensScale) {
    KeepMessageIconsSharp(*qApp);
    for (const QMessageBox::Icon kind : {QMessageBox::Question, QMessageBox::Warning,
                                         QMessageBox::Information, QMessageBox::Critical}) {
        SCOPED_TRACE(static_cast<int>(kind));
        QMessageBox box(kind, QStringLiteral("Grelk!"), QStringLiteral("?"), QMessageBox::Ok);
        const QPixmap style = box.iconPixmap();
        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
        const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"));
        ASSERT_NE(label, nullptr);
        const QPixmap shown = label->pixmap();
        EXPECT_EQ(box.icon(), kind);
        if (Scale() == 1) {
            EXPECT_EQ(shown.toImage(), style.toImage());
            continue;
        }
        EXPECT_EQ(shown.devicePixelRatio(), box.devicePixelRatioF());
        EXPECT_EQ(shown.size(), QSize(32, 32) * Scale());
        EXPECT_EQ(shown.toImage(), MessageIcon(kind, box.devicePixelRatioF()).toImage());
    }
}

TEST(ScaledLabel, MovedToAnotherScaleShowsTheDrawingForIt) {
    MovableLabel heart(QStringLiteral(":/life.png"), nullptr);
    heart.resize(10, 10);
    for (const int scale : {1, 3, 2}) {
        heart.Ratio = scale;
        const QImage shown = heart.grab().toImage();
        EXPECT_TRUE(
            ShowsUnscaled(shown, QImage(ScaledPicturePath(QStringLiteral(":/life.png"), scale))
                                     .convertToFormat(QImage::Format_ARGB32)))
            << scale;
        EXPECT_EQ(heart.pixmap().devicePixelRatio(), scale);
    }
}

// A play field that can be moved to a screen of another scale.
class MovableField : public PlayField {
public:
    using PlayField::PlayField;
    qreal Ratio = 1;

protected:
    int metric(PaintDeviceMetric metric) const override {
        if (metric == PdmDevicePixelRatio) return qRound(Ratio);
        if (metric == PdmDevicePixelRatioScaled) return qRound(Ratio * devicePixelRatioFScale());
        return PlayField::metric(metric);
    }
};

// A step's cells are drawn into the field at the next paint, in the order painted: what the
// widget shows then is every picture, the later one over the earlier, each cell once.
TEST(ScaledField, WhatIsPaintedBetweenPaintsShowsAtTheNextPaint) {
    TilePictures sprites;
    MovableField field(sprites);
    field.resize(405, 405);
    field.Clear();
    field.grab();
    field.PaintPicture(26, 0, 0);
    field.PaintPicture(23, 0, 0);
    field.PaintPicture(27, 20, 0);
    const QImage shown = field.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const auto at = [&shown](int x, int y, int w, int h) { return shown.copy(x + 2, y + 2, w, h); };
    EXPECT_TRUE(SamePixels(at(0, 0, 20, 19), QImage(TilePicturePath(23))));
    EXPECT_TRUE(SamePixels(at(20, 0, 20, 20), QImage(TilePicturePath(27))));
    EXPECT_TRUE(SamePixels(field.Backing().toImage().copy(0, 0, 40, 19), at(0, 0, 40, 19)));
}

// Moved to a screen of another scale, the field draws again what it shows from the drawings
// for that scale, in the order it was painted, rather than stretching its old pixels.
TEST(ScaledField, MovedToAnotherScaleDrawsWhatItShowsAgain) {
    TilePictures sprites;
    MovableField field(sprites);
    field.resize(405, 405);
    field.Ratio = 1;
    field.Clear();
    field.PaintPicture(26, 0, 0);
    field.PaintPicture(23, 0, 0); // 19 pixels high: the blank's bottom row stays
    field.PaintPicture(27, 20, 0);
    field.PaintPicture(7, 40, 0); // 10 × 10 over the title

    for (const int scale : {2, 3, 1}) {
        field.Ratio = scale;
        field.grab();
        const QImage backing = field.Backing().toImage();
        ASSERT_EQ(backing.size(), QSize(401, 401) * scale);
        const auto cell = [&](int x, int y, int w, int h) {
            return backing.copy(x * scale, y * scale, w * scale, h * scale);
        };
        const auto drawing = [scale](const QString& path) {
            return QImage(ScaledPicturePath(path, scale));
        };
        const QImage title = drawing(QStringLiteral(":/title.png"));
        EXPECT_TRUE(SamePixels(cell(0, 0, 20, 19), drawing(TilePicturePath(23)))) << scale;
        QImage black(20 * scale, scale, QImage::Format_RGB32);
        black.fill(Qt::black);
        EXPECT_TRUE(SamePixels(cell(0, 19, 20, 1), black)) << scale;
        EXPECT_TRUE(SamePixels(cell(20, 0, 20, 20), drawing(TilePicturePath(27)))) << scale;
        EXPECT_TRUE(SamePixels(cell(40, 0, 10, 10), drawing(TilePicturePath(7)))) << scale;
        EXPECT_TRUE(
            SamePixels(cell(50, 0, 10, 10), title.copy(50 * scale, 0, 10 * scale, 10 * scale)))
            << scale;
    }

    field.Ratio = 2;
    field.grab();
    field.Clear();
    EXPECT_TRUE(SamePixels(field.Backing().toImage().copy(0, 0, 800, 800),
                           QImage(QStringLiteral(":/title@2x.png"))));
}

} // namespace
} // namespace grelk
