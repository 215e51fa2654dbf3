// Every text a player sees goes through translation: under a pseudo-language that brackets and
// lengthens every text it is asked for, no text may show outside the brackets.
#include "levels/level_check.h"
#include "playfield/level_faults.h"
#include "preferences/language.h"
#include "scores/store_text.h"
#include "tests/translations/game_windows.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTranslator>

#include <gtest/gtest.h>

namespace grelk {
namespace {

constexpr QChar Open(0x27E6);  // ⟦
constexpr QChar Close(0x27E7); // ⟧

// The pseudo-language: each text bracketed, its letters accented and about 40 % longer, so a
// text that skips translation stands out and a box too tight for a longer language shows.
// Placeholders (%1, %n), accelerators (&) and line breaks are kept as they are.
class PseudoTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override {
        const QString text = QString::fromUtf8(source);
        static const QString plain = QStringLiteral("aceinouyAEIOU");
        static const QString accented = QStringLiteral("áçéíñóüýÁÉÍÓÜ");
        QString shown;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            if (c == QLatin1Char('%') && i + 1 < text.size()) {
                shown += c;
                shown += text[++i];
                continue;
            }
            const qsizetype at = plain.indexOf(c);
            shown += at < 0 ? c : accented[at];
        }
        return Open + shown + QString(text.size() * 2 / 5, QLatin1Char('~')) + Close;
    }
};

struct PseudoLanguage : ::testing::Test {
    PseudoLanguage() { QCoreApplication::installTranslator(&pseudo); }
    ~PseudoLanguage() override { QCoreApplication::removeTranslator(&pseudo); }
    PseudoLanguage(const PseudoLanguage&) = delete;
    PseudoLanguage& operator=(const PseudoLanguage&) = delete;
    PseudoTranslator pseudo;
};

// What is left of a text once its translated parts are taken out, less the names, numbers and
// key names no language translates.
QString Untranslated(QString text) {
    // Innermost first: a translated text may hold another ("… (row 3, column 7) …"); one cut
    // short at its end (the name before a description's colon) counts as well.
    static const QRegularExpression translated(QStringLiteral("⟦[^⟦⟧]*(⟧|$)"));
    static const QRegularExpression names(
        QStringLiteral("Grelk!?|Dorvane|English|https?://\\S+|grelk\\.example\\S*|"
                       // The keys a tooltip names after its caption, which Qt words itself.
                       "\\s\\([^()⟦⟧]*\\)$|"
                       // File names in the level editor's title.
                       "\\S+\\.lev\\b"));
    for (qsizetype before = -1; before != text.size();) {
        before = text.size();
        text.remove(translated);
    }
    // The languages of the Preferences dialog, each by its own name; before the other names,
    // whose key-name rule would cut "Português (Brasil)" short.
    for (const GameLanguage& language : GameLanguages())
        text.remove(language.OwnName);
    text.remove(names);
    return text;
}

::testing::AssertionResult AllTranslated(const std::vector<testing::ShownText>& texts) {
    QStringList bare;
    for (const testing::ShownText& shown : texts)
        if (Untranslated(shown.Text).contains(QRegularExpression(QStringLiteral("[A-Za-z]{2,}"))))
            bare << shown.Where + QStringLiteral(": ") + shown.Text;
    if (bare.isEmpty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "not translated:\n" << bare.join(u'\n').toStdString();
}

TEST_F(PseudoLanguage, EveryWindowAndDialogShowsOnlyTranslatedTexts) {
    testing::GameWindows windows;
    for (QWidget* window : windows.All()) {
        EXPECT_TRUE(AllTranslated(testing::ShownTexts(*window)))
            << window->objectName().toStdString();
    }
    for (const auto& [title, line] : windows.CardTexts()) {
        EXPECT_TRUE(
            AllTranslated({{QStringLiteral("card"), title}, {QStringLiteral("card"), line}}));
    }
}

TEST_F(PseudoLanguage, TheSystemInformationWindowTranslatesItsWordsAroundTheMachinesFacts) {
    testing::GameWindows windows;
    for (QWidget* window : windows.All()) {
        if (window->objectName() != QLatin1String("frmSystemInfo")) continue;
        const auto* facts = window->findChild<QWidget*>(QStringLiteral("txtFacts"));
        ASSERT_NE(facts, nullptr);
        // Each line is "name: value": the names are the game's words.
        const QString text = facts->property("plainText").toString();
        for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts)) {
            const QString name = line.section(QStringLiteral(": "), 0, 0);
            if (name == QLatin1String("Qt") || name == QLatin1String("SDL")) continue;
            EXPECT_TRUE(name.startsWith(Open)) << line.toStdString();
        }
    }
}

TEST_F(PseudoLanguage, TheGamesMessagesAndTheEditorsFaultsAreTranslated) {
    // Faults of a level's numbers, length and start markers, and of the level checker's rules.
    std::string broken = "-1 x 99";
    for (int i = 0; i < 40; ++i)
        broken += " 0";
    std::vector<testing::ShownText> texts;
    for (const LevelProblem& problem : CheckLevelText(broken))
        texts.push_back(
            {QStringLiteral("level check"), problem.Where + QStringLiteral(": ") + problem.What});
    for (const LevelProblem& problem : SetUpProblems(ParseLevel("0 0 0")))
        texts.push_back({QStringLiteral("level set-up"), problem.What});
    texts.push_back({QStringLiteral("store"), StoreTextFault("[broken")});
    EXPECT_GT(texts.size(), 3u);
    EXPECT_TRUE(AllTranslated(texts));
}

} // namespace
} // namespace grelk
