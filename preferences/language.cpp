#include "preferences/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>

namespace grelk {

namespace {

constexpr char FilePrefix[] = "grelk_";

} // namespace

bool IsLanguageCode(const QString& code) {
    // Two or three small letters, then perhaps "_" and two capitals: checked by hand, since a
    // regular expression would load and compile its engine at every start for this one check.
    const auto letters = [&code](qsizetype from, qsizetype count, char first, char last) {
        for (qsizetype at = from; at < from + count; ++at)
            if (code[at] < QLatin1Char(first) || code[at] > QLatin1Char(last)) return false;
        return true;
    };
    const qsizetype language = code.indexOf(QLatin1Char('_'));
    const qsizetype length = language < 0 ? code.size() : language;
    if (length < 2 || length > 3 || !letters(0, length, 'a', 'z')) return false;
    return language < 0 || (code.size() == language + 3 && letters(language + 1, 2, 'A', 'Z'));
}

std::vector<GameLanguage> GameLanguages(const QString& folder) {
    std::vector<GameLanguage> languages;
    const QStringList files =
        QDir(folder).entryList({QStringLiteral("grelk_*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        const QString code = file.mid(int(sizeof FilePrefix) - 1).chopped(3);
        if (!IsLanguageCode(code)) continue;
        // A language whose translation is still empty is not offered.
        QTranslator translation;
        if (!translation.load(file, folder) || translation.isEmpty()) continue;
        const QLocale locale(code);
        QString name = locale.nativeLanguageName();
        // Brazilian Portuguese is told from the Portuguese of Portugal by its country.
        if (code.contains(QLatin1Char('_')))
            name += QStringLiteral(" (%1)").arg(locale.nativeTerritoryName());
        // Some languages write their own name in lower case; in a list it starts a line.
        if (!name.isEmpty()) name[0] = name[0].toUpper();
        languages.push_back({code, name});
    }
    return languages;
}

void Translations::Install(const QString& code, const QLocale& system, const QString& folder,
                           const QString& qtFolder) {
    Remove();
    // English is the game's own text: chosen, it needs no translation, whatever the system's.
    if (code == QLatin1String("en")) return;
    const bool chosen =
        IsLanguageCode(code) &&
        QFileInfo::exists(
            QStringLiteral("%1/%2%3.qm").arg(folder).arg(QLatin1String(FilePrefix)).arg(code));
    const QLocale locale = chosen ? QLocale(code) : system;
    auto own = std::make_unique<QTranslator>();
    // The locale's languages in the player's order of preference, each tried as language and
    // territory, then as language alone: de_AT finds grelk_de.
    if (!own->load(locale, QStringLiteral("grelk"), QStringLiteral("_"), folder)) return;
    if (chosen) QLocale::setDefault(locale);
    QCoreApplication::installTranslator(own.get());
    game = std::move(own);
    // Qt's own texts (the message boxes' buttons, the file dialogs) in the game's language.
    auto base = std::make_unique<QTranslator>();
    const QString qtTexts =
        qtFolder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : qtFolder;
    if (base->load(QLocale(game->language()), QStringLiteral("qtbase"), QStringLiteral("_"),
                   qtTexts)) {
        QCoreApplication::installTranslator(base.get());
        qt = std::move(base);
    }
}

void Translations::Remove() {
    if (qt) QCoreApplication::removeTranslator(qt.get());
    if (game) QCoreApplication::removeTranslator(game.get());
    qt.reset();
    game.reset();
}

Translations::~Translations() {
    Remove();
}

QString Translations::Language() const {
    return game ? game->language() : QString();
}

} // namespace grelk
