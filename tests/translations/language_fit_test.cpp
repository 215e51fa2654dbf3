// Every language's texts fit their boxes: the main window keeps its layout in each, and no text
// of any window or dialog is cut.
#include "common/qt_text.h"
#include "preferences/language.h"
#include "tests/translations/game_windows.h"
#include "ui/fonts.h"
#include "ui/main_window.h"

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
    main.ShowLevelCaption(Utf8(QCoreApplication::translate("Game", "Level %1").arg(99)));
    main.ShowLivesText(Utf8(QCoreApplication::translate("Game", "Died!")));
    for (QWidget* window : windows.All())
        EXPECT_TRUE(NothingCut(*window));
    // The cards widen to the field's width at most; a title wider still is drawn smaller, a
    // line is not.
    const QFontMetrics line(NamedFont(QStringLiteral("Arial"), 12, true));
    for (const auto& [title, hint] : windows.CardTexts())
        EXPECT_LE(line.horizontalAdvance(hint), 348) << hint.toStdString();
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

INSTANTIATE_TEST_SUITE_P(Languages, InLanguage, ::testing::ValuesIn(Languages()),
                         [](const ::testing::TestParamInfo<QString>& language) {
                             return language.param.toStdString();
                         });

} // namespace
} // namespace grelk
