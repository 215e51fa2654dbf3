// Each start speaks the language the player chose, else the system's, with Qt's own texts in it.
#include "preferences/language.h"
#include "preferences/preferences.h"

#include <QCoreApplication>
#include <QLibraryInfo>

#include <gtest/gtest.h>

namespace grelk {
namespace {

QString Spoken() {
    return QCoreApplication::translate("grelk::MainWindow", "New Game");
}

TEST(LanguageChoice, FollowsThePreferenceElseTheSystemsLanguage) {
    const struct {
        const char* Preference;
        const char* System;
        const char* Loaded; // the translation's language, empty for English
        const char* Caption;
    } cases[] = {
        {"", "de_DE", "de_DE", "Neu"},
        {"", "de_AT", "de_DE", "Neu"},     // a country's German finds German
        {"", "fr_CA", "fr_FR", "Nouveau"}, // and Canadian French, French
        {"", "en_GB", "", "New Game"},
        {"", "ja_JP", "", "New Game"}, // a language without a translation: English
        {"fr", "de_DE", "fr_FR", "Nouveau"},
        {"en", "de_DE", "", "New Game"},        // English chosen on a German system
        {"xx", "de_DE", "de_DE", "Neu"},        // a language the game lacks: the system's
        {"../de", "fr_FR", "fr_FR", "Nouveau"}, // no code of that shape is taken
    };
    for (const auto& each : cases) {
        Translations translations;
        translations.Install(QString::fromLatin1(each.Preference),
                             QLocale(QString::fromLatin1(each.System)));
        EXPECT_EQ(translations.Language(), QLatin1String(each.Loaded))
            << each.Preference << " on " << each.System;
        EXPECT_EQ(Spoken(), QString::fromUtf8(each.Caption))
            << each.Preference << " on " << each.System;
    }
    EXPECT_EQ(Spoken(), QLatin1String("New Game")); // each removed with its Translations
}

TEST(LanguageChoice, QtsOwnTextsComeInTheGamesLanguage) {
    Translations translations;
    translations.Install(QString(), QLocale(QStringLiteral("de_DE")));
    ASSERT_TRUE(translations.HasQtTexts())
        << "no qtbase_de.qm in "
        << QLibraryInfo::path(QLibraryInfo::TranslationsPath).toStdString();
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QLatin1String("Abbrechen"));
}

TEST(LanguageChoice, EveryTranslationIsOfferedByItsOwnName) {
    QStringList names;
    for (const GameLanguage& language : GameLanguages())
        names << language.Code + QLatin1Char('=') + language.OwnName;
    EXPECT_TRUE(names.contains(QStringLiteral("de=Deutsch"))) << names.join(u' ').toStdString();
    EXPECT_TRUE(names.contains(QStringLiteral("fr=Français"))) << names.join(u' ').toStdString();
}

TEST(LanguageChoice, ThePreferenceKeepsOnlyALanguageCode) {
    const struct {
        const char* Stored;
        const char* Read;
    } cases[] = {
        {"de", "de"}, {"pt_BR", "pt_BR"}, {"", ""},      {"../../etc/x", ""},
        {"de/x", ""}, {"DE", ""},         {"pt_br", ""}, {"d", ""},
    };
    for (const auto& each : cases) {
        const std::string text = std::string("[language]\ncode=") + each.Stored + "\n";
        EXPECT_EQ(ParsePreferences(text).Values.Language, each.Read) << each.Stored;
    }
    Preferences chosen;
    chosen.Language = "pt_BR";
    EXPECT_EQ(ParsePreferences(FormatPreferences(chosen)).Values.Language, "pt_BR");
    // A player who never chose keeps the file as earlier versions wrote it.
    EXPECT_EQ(FormatPreferences(Preferences{}).find("language"), std::string::npos);
}

} // namespace
} // namespace grelk
