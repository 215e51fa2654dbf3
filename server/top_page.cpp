/*
 * Builds the public top-scores output in two forms from one StoredScore list: an HTML page through
 * TopPage and a compact JSON array through TopJson. Every piece of text put into the page passes
 * through HtmlEscaped. Both forms take their times from IsoTime, and the page keeps only the date
 * part.
 */
#include "server/top_page.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

namespace grelk {

// Works one character at a time, so an ampersand already in the text is escaped again and never
// taken for an entity: "a&lt;b" becomes "a&amp;lt;b". The reserve is only the unescaped size, and
// the string grows past it as entities are added.
std::string HtmlEscaped(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '\'':
            escaped += "&#39;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

// Qt::UTC with Qt::ISODate gives the form ending in Z, whose first ten characters are the year,
// month and day.
std::string IsoTime(std::int64_t seconds) {
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString(Qt::ISODate).toStdString();
}

std::string TopPage(const std::vector<StoredScore>& best, const PageWords& words) {
    const std::string title = HtmlEscaped(words.Title);
    std::string page = R"(<!DOCTYPE html>
<html lang=")" + HtmlEscaped(words.Code) +
                       R"(">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>)" + title + R"(</title>
<style>
body { font-family: sans-serif; margin: 0 auto; max-width: 40em; padding: 1em; background: #111; color: #eee; }
h1 { font-size: 1.5em; }
table { border-collapse: collapse; width: 100%; }
th, td { padding: 0.4em 0.3em; text-align: left; border-bottom: 1px solid #444; white-space: nowrap; }
td.name { white-space: normal; overflow-wrap: anywhere; width: 100%; }
.n { text-align: right; }
a { color: #8cf; }
@media (max-width: 28em) { .d { display: none; } }
</style>
</head>
<body>
<h1>)" + title + "</h1>\n";
    // An empty list gives a sentence in place of an empty table.
    if (best.empty()) {
        page += "<p>" + HtmlEscaped(words.NoScores) + "</p>\n";
    } else {
        page += "<table>\n<tr><th class=\"n\">#</th><th>" + HtmlEscaped(words.Name) +
                "</th><th class=\"n\">" + HtmlEscaped(words.Score) + "</th><th class=\"n\">" +
                HtmlEscaped(words.Level) + "</th><th class=\"d\">" + HtmlEscaped(words.Received) +
                "</th><th>" + HtmlEscaped(words.Replay) + "</th></tr>\n";
        // The rank is the row's place in `best` as given, counted from 1 by the pre-increment;
        // nothing is sorted here.
        int rank = 0;
        for (const StoredScore& row : best) {
            // Escaped once and used twice: in the replay URL and in the file name the browser
            // saves it under.
            const std::string id = HtmlEscaped(row.Id);
            page += "<tr><td class=\"n\">";
            page += std::to_string(++rank);
            page += "</td><td class=\"name\">";
            page += HtmlEscaped(row.Name);
            page += "</td><td class=\"n\">";
            page += std::to_string(row.Score);
            page += "</td><td class=\"n\">";
            page += std::to_string(row.Level);
            page += "</td><td class=\"d\">";
            // Only the date is shown; the CSS rule for class d hides this column on narrow
            // screens.
            page += IsoTime(row.Received).substr(0, 10);
            page += "</td><td><a href=\"/api/replays/";
            page += id;
            page += "\" download=\"";
            page += id;
            page += ".grelk-replay\">";
            page += HtmlEscaped(words.ReplayLink);
            page += "</a></td></tr>\n";
        }
        page += "</table>\n";
    }
    page += "<p>" + HtmlEscaped(words.Checked) + "</p>\n</body>\n</html>\n";
    return page;
}

// An empty `best` gives "[]". The score is stored as a 64-bit integer, and received carries the
// full ISO time, not only the page's date.
std::string TopJson(const std::vector<StoredScore>& best) {
    QJsonArray rows;
    for (const StoredScore& row : best)
        rows.append(
            QJsonObject{{QStringLiteral("name"), QString::fromStdString(row.Name)},
                        {QStringLiteral("score"), static_cast<qint64>(row.Score)},
                        {QStringLiteral("level"), row.Level},
                        {QStringLiteral("received"), QString::fromStdString(IsoTime(row.Received))},
                        {QStringLiteral("id"), QString::fromStdString(row.Id)}});
    return QJsonDocument(rows).toJson(QJsonDocument::Compact).toStdString();
}

} // namespace grelk
