/*
 * Checks an address typed for sending scores and works out the scores API's address, from a
 * server's page or from a typed address. WorldAddressFault runs its checks in a fixed order and
 * gives the reason of the first that fails.
 */
#include "preferences/world_address.h"

#include <QCoreApplication>
#include <QUrl>

#include <algorithm>

namespace grelk {

namespace {

constexpr const char* ScoresPath = "/api/scores";

} // namespace

QString ScoresAddressOn(const QString& page) {
    QUrl url(page);
    // Only scheme, host and port survive: the path is replaced and any query or fragment dropped,
    // so a page ending in ?x=1#top gives the bare API address.
    url.setPath(QLatin1String(ScoresPath));
    url.setQuery(QString());
    url.setFragment(QString());
    return url.toString();
}

QString WorldAddressFault(const QString& typed) {
    if (typed.isEmpty()) return QCoreApplication::translate("WorldAddress", "it is empty");
    // One line of the preferences file, and nothing a reader might take for something else.
    if (std::any_of(typed.begin(), typed.end(),
                    [](QChar c) { return c.isSpace() || c.category() == QChar::Other_Control; }))
        return QCoreApplication::translate("WorldAddress",
                                           "it holds a space or a control character");
    // StrictMode makes isValid false where a lenient parse would mend the text.
    const QUrl url(typed, QUrl::StrictMode);
    const QString scheme = url.scheme();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return QCoreApplication::translate("WorldAddress",
                                           "it is not a web address (http:// or https://)");
    if (url.host().isEmpty())
        return QCoreApplication::translate("WorldAddress", "it names no server");
    if (!url.userInfo().isEmpty())
        return QCoreApplication::translate(
            "WorldAddress", "it holds a user name or password, which would be kept in the clear");
    if (url.hasQuery() || url.hasFragment())
        return QCoreApplication::translate("WorldAddress", "it has a ? or # part");
    return {};
}

QString ScoresAddressToUse(const QString& typed, const QString& defaultAddress) {
    if (typed.isEmpty()) return defaultAddress;
    QUrl url(typed);
    // A server alone, with or without a trailing slash, gets /api/scores; any other path is kept
    // as typed.
    if (url.path().isEmpty() || url.path() == QLatin1String("/"))
        url.setPath(QLatin1String(ScoresPath));
    return url.toString();
}

} // namespace grelk
