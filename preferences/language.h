#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

#include <memory>
#include <vector>

namespace grelk {

// A language the game has a translation of: its code ("de", "pt_BR") and its name in itself
// ("Deutsch").
struct GameLanguage {
    QString Code;
    QString OwnName;
};

// Where the game's translations lie, compiled into the program.
inline constexpr char TranslationsFolder[] = ":/translations";

// The game's languages beyond English, in the order of their codes.
std::vector<GameLanguage>
GameLanguages(const QString& folder = QString::fromLatin1(TranslationsFolder));

// Whether `code` names a language the way the preferences keep it: letters, then at most a
// territory after "_" ("de", "pt_BR"). Nothing else becomes part of a file name.
bool IsLanguageCode(const QString& code);

// The game's and Qt's own translations in force for the run.
class Translations {
public:
    // The language of the preference `code` ("en" for English), or, when it is empty (or names
    // no language the game has), of `system`. English, or a language without a translation,
    // installs nothing.
    void Install(const QString& code, const QLocale& system = QLocale(),
                 const QString& folder = QString::fromLatin1(TranslationsFolder),
                 const QString& qtFolder = QString());
    void Remove();
    ~Translations();
    Translations() = default;
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // The language of the game's translation in force ("de_DE", "fr_FR"); empty for English.
    QString Language() const;
    bool HasQtTexts() const { return qt != nullptr; }

private:
    std::unique_ptr<QTranslator> game;
    std::unique_ptr<QTranslator> qt;
};

} // namespace grelk
