// Every language's texts fit their boxes: the main window keeps its layout in each, and no text
// of any window or dialog is cut.
#include "common/qt_text.h"
#include "preferences/language.h"
#include "tests/translations/game_windows.h"
#include "ui/fonts.h"
#include "ui/main_window.h"
#include "ui/paused_card.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace grelk {
namespace {

QString Plain(QString text) {
    // "&&" is a shown "&"; a single "&" marks the accelerator and takes no room.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QChar(1), QLatin1Char('&'));
    return text;
}

int Widest(const QFontMetrics& metrics, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// Why `widget`'s text does not fit, or empty when it does.
QString Cut(QWidget& widget) {
    const QStyle& style = *widget.style();
    const QFontMetrics metrics(widget.font());
    const auto tooWide = [&](const QString& text, int needed, int room) {
        return QStringLiteral("\"%1\" needs %2 px, has %3").arg(text).arg(needed).arg(room);
    };
    if (auto* label = qobject_cast<QLabel*>(&widget)) {
        const QString text = label->text();
        if (text.isEmpty() || Qt::mightBeRichText(text)) return {};
        const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                          -label->margin(), -label->margin());
        const int indent = std::max(0, label->indent());
        if (label->wordWrap()) {
            if (label->heightForWidth(label->width()) > label->height())
                return QStringLiteral("\"%1\" needs %2 px of height, has %3")
                    .arg(text)
                    .arg(label->heightForWidth(label->width()))
                    .arg(label->height());
            return {};
        }
        const int needed = Widest(metrics, Plain(text)) + indent;
        if (needed > room.width()) return tooWide(text, needed, room.width());
        const int lines = int(text.count(QLatin1Char('\n'))) + 1;
        if (lines * metrics.height() > room.height() + 1)
            return QStringLiteral("\"%1\" needs %2 lines, has room for fewer").arg(text).arg(lines);
        return {};
    }
    if (auto* tool = qobject_cast<QToolButton*>(&widget)) {
        if (tool->toolButtonStyle() != Qt::ToolButtonTextUnderIcon) return {};
        const int room = tool->width() - 2 * style.pixelMetric(QStyle::PM_DefaultFrameWidth);
        const int needed = Widest(metrics, Plain(tool->text()));
        return needed > room ? tooWide(tool->text(), needed, room) : QString();
    }
    if (auto* push = qobject_cast<QPushButton*>(&widget)) {
        const int room = push->width() - 2 * style.pixelMetric(QStyle::PM_ButtonMargin);
        const int needed = Widest(metrics, Plain(push->text()));
        return needed > room ? tooWide(push->text(), needed, room) : QString();
    }
    if (qobject_cast<QCheckBox*>(&widget) || qobject_cast<QRadioButton*>(&widget)) {
        auto* button = qobject_cast<QAbstractButton*>(&widget);
        const int needed = button->sizeHint().width();
        return needed > button->width() ? tooWide(button->text(), needed, button->width())
                                        : QString();
    }
    if (auto* group = qobject_cast<QGroupBox*>(&widget)) {
        const int needed = metrics.horizontalAdvance(Plain(group->title())) + 16;
        return needed > group->width() ? tooWide(group->title(), needed, group->width())
                                       : QString();
    }
    return {};
}

QString TextOf(QWidget& widget) {
    if (auto* label = qobject_cast<QLabel*>(&widget)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(&widget)) return button->text();
    return {};
}

// Where `widget` draws its text, in its parent's coordinates; empty for what has no text of its
// own to place (a wrapped label fills its box, a button holds its text).
QRect TextArea(QWidget& widget) {
    if (auto* label = qobject_cast<QLabel*>(&widget)) {
        const QString text = label->text();
        if (text.isEmpty() || Qt::mightBeRichText(text) || label->wordWrap()) return {};
        const QFontMetrics metrics(label->font());
        const QSize needed(Widest(metrics, Plain(text)) + std::max(0, label->indent()),
                           int(text.count(QLatin1Char('\n')) + 1) * metrics.height());
        const QRect drawn = QStyle::alignedRect(label->layoutDirection(), label->alignment(),
                                                needed, label->contentsRect());
        return drawn.translated(label->pos());
    }
    if (qobject_cast<QCheckBox*>(&widget) || qobject_cast<QRadioButton*>(&widget))
        return QRect(widget.pos(), QSize(widget.sizeHint().width(), widget.height()));
    return {};
}

// Which texts run out of their frame or into a neighbour (touching counts: a pixel of air is
// kept on each side).
::testing::AssertionResult NothingRunsIntoANeighbour(QWidget& window) {
    QStringList faults;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&window) || widget->window() != &window) continue;
        const QRect text = TextArea(*widget);
        QWidget* parent = widget->parentWidget();
        if (text.isEmpty() || parent == nullptr) continue;
        const QString name = widget->objectName();
        if (!parent->rect().contains(text))
            faults << name + QStringLiteral(": runs out of ") + parent->objectName();
        const QRect withAir = text.adjusted(-1, 0, 1, 0);
        for (QObject* other : parent->children()) {
            auto* sibling = qobject_cast<QWidget*>(other);
            if (sibling == nullptr || sibling == widget || !sibling->isVisibleTo(&window) ||
                sibling->isWindow() || sibling->testAttribute(Qt::WA_TransparentForMouseEvents))
                continue;
            // Two texts meet only where their letters do; a control, anywhere in its box.
            const QRect taken = TextArea(*sibling);
            if (withAir.intersects(taken.isEmpty() ? sibling->geometry() : taken))
                faults << name + QStringLiteral(" \"") + TextOf(*widget) +
                              QStringLiteral("\" touches ") + sibling->objectName();
        }
    }
    if (faults.isEmpty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << window.objectName().toStdString() << ":\n"
                                         << faults.join(u'\n').toStdString();
}

::testing::AssertionResult NothingCut(QWidget& window) {
    QStringList cut;
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        // Each dialog is looked at on its own.
        if (!widget->isVisibleTo(&window) || widget->window() != &window) continue;
        const QString why = Cut(*widget);
        if (!why.isEmpty()) cut << widget->objectName() + QStringLiteral(": ") + why;
    }
    if (cut.isEmpty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << window.objectName().toStdString() << ":\n"
                                         << cut.join(u'\n').toStdString();
}

// English and every language the game has a translation of.
std::vector<QString> Languages() {
    std::vector<QString> codes{QStringLiteral("en")};
    for (const GameLanguage& language : GameLanguages())
        codes.push_back(language.Code);
    return codes;
}

struct InLanguage : ::testing::TestWithParam<QString> {
    InLanguage() { translations.Install(GetParam(), QLocale::c()); }
    Translations translations;
};

TEST_P(InLanguage, EveryWindowAndDialogShowsItsTextsWhole) {
    testing::GameWindows windows;
    MainWindow& main = windows.Main();
    // The widest texts the main window shows: a two-figure level and the last life lost.
    main.ShowLevelCaption(QCoreApplication::translate("Game", "Level %1").arg(99));
    main.ShowLivesText(QCoreApplication::translate("Game", "Died!"));
    for (QWidget* window : windows.All()) {
        EXPECT_TRUE(NothingCut(*window));
        EXPECT_TRUE(NothingRunsIntoANeighbour(*window));
    }
    // The cards widen to the field's width at most; a title wider still is drawn smaller, a
    // line is not.
    const QFontMetrics line(NamedFont(QStringLiteral("Arial"), 12, true));
    for (const auto& [title, hint] : windows.CardTexts())
        EXPECT_LE(Widest(line, hint), 348) << hint.toStdString();
    // The hint card wraps its words and grows upward, but stays clear of the title's lettering
    // (which ends at row 220 of the field).
    QWidget field;
    field.resize(405, 405);
    PausedCard hint(&field, QStringLiteral("picHint"));
    hint.ShowNote(QCoreApplication::translate(
        "grelk::MainWindow", "Right-click, the Menu key or Shift+F10 for more: preferences, zoom, "
                             "full screen, the level editor. Ctrl+? lists every key."));
    EXPECT_GT(hint.geometry().top(), 220) << hint.Hint().toStdString();
}

TEST_P(InLanguage, TheMainWindowKeepsItsLayout) {
    testing::GameWindows windows;
    MainWindow& main = windows.Main();
    EXPECT_EQ(main.size(), QSize(603, 475));
    const auto* toolbar = main.findChild<QToolBar*>(QStringLiteral("tbrMenu"));
    ASSERT_NE(toolbar, nullptr);
    for (const QToolButton* button : toolbar->findChildren<QToolButton*>()) {
        if (button->defaultAction()) {
            EXPECT_EQ(button->size(), QSize(62, 52)) << button->text().toStdString();
        }
    }
    for (const char* name : {"lblScore", "lblLevel", "lblLives"})
        EXPECT_EQ(main.findChild<QLabel*>(QLatin1String(name))->width(), 65) << name;
}

// A short form is for a box the full word does not fit, with a pixel of air each side; where the
// full word fits, the language's desktop games' full word is used. The big level caption is
// drawn smaller for a long word, so its full word always fits.
TEST(ShortForms, AreUsedOnlyWhereTheFullWordDoesNotFit) {
    const struct {
        const char* language;
        const char* context;
        const char* source;
        const char* full;
        const char* shownIn; // the toolbar button or label that shows it
    } words[] = {
        {"pl", "Game", "Level %1", "Poziom %1", "lblBigLevel"},
        {"ru", "Game", "Level %1", "Уровень %1", "lblBigLevel"},
        {"pl", "grelk::MainWindow", "Level", "Poziom", "lblLevel"},
        {"ru", "grelk::MainWindow", "Level", "Уровень", "lblLevel"},
        {"de", "grelk::MainWindow", "New Game", "Neues Spiel", "New Game"},
        {"fr", "grelk::MainWindow", "New Game", "Nouvelle partie", "New Game"},
        {"es", "grelk::MainWindow", "New Game", "Nueva partida", "New Game"},
        {"fr", "grelk::MainWindow", "Top Scores", "Meilleurs scores", "Top Scores"},
        {"pl", "grelk::MainWindow", "Top Scores", "Najlepsze wyniki", "Top Scores"},
    };
    for (const auto& w : words) {
        SCOPED_TRACE(std::string(w.language) + " " + w.source);
        Translations translations;
        translations.Install(QLatin1String(w.language), QLocale::c());
        const QString used = QCoreApplication::translate(w.context, w.source);
        const QString full = QString::fromUtf8(w.full);
        if (used == full) continue;
        testing::GameWindows windows;
        MainWindow& main = windows.Main();
        QWidget* box = main.findChild<QWidget*>(QLatin1String(w.shownIn));
        ASSERT_NE(box, nullptr);
        bool fits = false;
        if (box->objectName() == QStringLiteral("lblBigLevel")) {
            main.ShowLevelCaption(full.arg(99));
            fits = Cut(*box).isEmpty();
        } else if (auto* tool = qobject_cast<QToolButton*>(box)) {
            const int room =
                tool->width() - 2 * tool->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
            fits = QFontMetrics(tool->font()).horizontalAdvance(full) + 2 <= room;
        } else if (auto* label = qobject_cast<QLabel*>(box)) {
            // The box's word ends a pixel before the box beside it.
            fits = QFontMetrics(label->font()).horizontalAdvance(full) <= label->width() - 3;
        }
        EXPECT_FALSE(fits) << "\"" << used.toStdString() << "\" where \"" << w.full << "\" fits";
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, InLanguage, ::testing::ValuesIn(Languages()),
                         [](const ::testing::TestParamInfo<QString>& language) {
                             return language.param.toStdString();
                         });

} // namespace
} // namespace grelk
