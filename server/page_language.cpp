/*
 * Picks the page's words for a visitor from an Accept-Language header. PageWordsFor splits the
 * header on commas, reads each range's q weight with Weight, and looks the range up with Matching.
 * It keeps the first range of the highest weight that the table holds. Lower and Trimmed only
 * normalise text for these steps. The table's first entry, English, answers both a "*" range and a
 * header where nothing matches.
 */
#include "server/page_language.h"

#include <array>
#include <charconv>
#include <string>

namespace grelk {

namespace {

// The game's languages; the words for the replays follow the game's own translations.
constexpr std::array<PageWords, 8> Languages{{
    {"en", "Grelk world top 10", "Name", "Score", "Level", "Received", "Replay", "replay",
     "No score has been sent yet.",
     "Every score here was checked by playing its replay again. Watch one with \"Open Replay…\" "
     "in the game."},
    {"de", "Grelk-Weltbestenliste", "Name", "Punkte", "Level", "Eingegangen", "Aufzeichnung",
     "Aufzeichnung", "Noch wurde kein Ergebnis gesendet.",
     "Jedes Ergebnis hier wurde geprüft, indem seine Aufzeichnung noch einmal gespielt wurde. Im "
     "Spiel zeigt „Aufzeichnung öffnen…“ sie an."},
    {"fr", "Top 10 mondial de Grelk", "Nom", "Score", "Niveau", "Reçu le", "Enregistrement",
     "enregistrement", "Aucun score n’a encore été envoyé.",
     "Chaque score ici a été vérifié en rejouant son enregistrement. Regardez-en un avec « Ouvrir "
     "un enregistrement… » dans le jeu."},
    {"es", "Top 10 mundial de Grelk", "Nombre", "Puntos", "Nivel", "Recibido", "Grabación",
     "grabación", "Aún no se ha enviado ninguna puntuación.",
     "Cada puntuación se comprobó jugando de nuevo su grabación. Mira una con «Abrir grabación…» "
     "en el juego."},
    {"pt-BR", "Top 10 mundial do Grelk", "Nome", "Pontos", "Nível", "Recebido", "Gravação",
     "gravação", "Nenhuma pontuação foi enviada ainda.",
     "Cada pontuação aqui foi conferida jogando de novo a sua gravação. Assista a uma com \"Abrir "
     "gravação…\" no jogo."},
    {"it", "Top 10 mondiale di Grelk", "Nome", "Punti", "Livello", "Ricevuto", "Registrazione",
     "registrazione", "Non è ancora stato inviato alcun punteggio.",
     "Ogni punteggio qui è stato verificato rigiocando la sua registrazione. Guardane una con "
     "«Apri registrazione…» nel gioco."},
    {"pl", "Światowa lista top 10 Grelk", "Imię", "Wynik", "Poziom", "Otrzymano", "Zapis gry",
     "zapis", "Nie wysłano jeszcze żadnego wyniku.",
     "Każdy wynik sprawdzono, odtwarzając jego zapis gry. Obejrzyj go w grze poleceniem „Otwórz "
     "zapis gry…”."},
    {"ru", "Мировой топ-10 Grelk", "Имя", "Счёт", "Уровень", "Получено", "Запись игры", "запись",
     "Пока не отправлено ни одного результата.",
     "Каждый результат здесь проверен повторным проигрыванием его записи. Посмотреть её можно "
     "в игре командой «Открыть запись игры…»."},
}};

// Enough for any real browser's header; the rest is not looked at.
constexpr std::size_t MaxHeaderLooked = 1024;

// Lowers ASCII only: bytes outside A–Z, including every byte of a UTF-8 sequence, stay as they
// are, so "PT-br" becomes "pt-br".
std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// Strips only spaces and tabs, the whitespace a header puts around its items; all other characters
// are kept.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// The weight of a range's ";q=" in thousandths: 1000 without one, 0 for a malformed one.
int Weight(std::string_view parameters) {
    // Each parameter is read in turn. When q appears more than once, the last well-formed one sets
    // the weight, while a malformed one returns 0 at once.
    int weight = 1000;
    while (!parameters.empty()) {
        const std::size_t end = std::min(parameters.find(';'), parameters.size());
        const std::string_view parameter = Trimmed(parameters.substr(0, end));
        // Consumes the parameter and its semicolon; the min keeps remove_prefix inside the view
        // when no semicolon is left.
        parameters.remove_prefix(std::min(end + 1, parameters.size()));
        if (parameter.size() < 2 || (parameter[0] != 'q' && parameter[0] != 'Q') ||
            parameter[1] != '=')
            continue;
        const std::string_view value = parameter.substr(2);
        // 0, 1, 0.5, 0.123 or 1.000, as HTTP writes it.
        if (value.empty() || value.size() > 5 || (value[0] != '0' && value[0] != '1')) return 0;
        // Worked examples: "0.5" gives 0 plus 5×100 = 500; "0.123" gives 100+20+3 = 123; "1.000"
        // gives 1000. The size limit of 5 allows at most three decimals, matching scale 100, 10,
        // 1.
        int thousandths = (value[0] - '0') * 1000;
        if (value.size() > 1) {
            if (value[1] != '.') return 0;
            int scale = 100;
            for (const char digit : value.substr(2)) {
                if (digit < '0' || digit > '9') return 0;
                thousandths += (digit - '0') * scale;
                scale /= 10;
            }
        }
        // A value above 1 such as "1.5" (1500) counts as 0. A weight of 0 never selects a
        // language, because PageWordsFor only takes weights above its starting best of 0.
        weight = thousandths > 1000 ? 0 : thousandths;
    }
    return weight;
}

// The language the game has for a range: exactly, or by the language before its region.
const PageWords* Matching(std::string_view range) {
    // Both sides are lowered, so "pt-br" finds "pt-BR"; "*" takes the first entry, English.
    const std::string tag = Lower(range);
    if (tag == "*") return Languages.data();
    for (const PageWords& words : Languages)
        if (tag == Lower(words.Code)) return &words;
    // Falls back by the part before the first '-': "de-AT" finds "de", and "pt" or "pt-PT" finds
    // "pt-BR" because the table's code is cut the same way. Table order decides if two codes share
    // that part.
    const std::string language = tag.substr(0, tag.find('-'));
    for (const PageWords& words : Languages)
        if (language == Lower(words.Code.substr(0, words.Code.find('-')))) return &words;
    return nullptr;
}

} // namespace

const PageWords& PageWordsFor(std::string_view acceptLanguage) {
    // Only the first MaxHeaderLooked bytes are read; a range cut at the limit is parsed as it
    // stands.
    acceptLanguage = acceptLanguage.substr(0, MaxHeaderLooked);
    const PageWords* best = nullptr;
    int bestWeight = 0;
    while (!acceptLanguage.empty()) {
        const std::size_t end = std::min(acceptLanguage.find(','), acceptLanguage.size());
        const std::string_view item = acceptLanguage.substr(0, end);
        acceptLanguage.remove_prefix(std::min(end + 1, acceptLanguage.size()));
        const std::size_t semicolon = std::min(item.find(';'), item.size());
        // A range without parameters weighs the full 1000.
        const int weight = semicolon < item.size() ? Weight(item.substr(semicolon + 1)) : 1000;
        // The first of equal weights wins, as the visitor listed them.
        if (weight <= bestWeight) continue;
        // A range the game lacks leaves best and bestWeight unchanged, so a later, lower-weighted
        // range can still win.
        if (const PageWords* words = Matching(Trimmed(item.substr(0, semicolon)))) {
            best = words;
            bestWeight = weight;
        }
    }
    // English when no range matched with a weight above 0.
    return best != nullptr ? *best : Languages[0];
}

} // namespace grelk
