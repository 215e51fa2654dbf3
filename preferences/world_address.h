#pragma once

#include <QString>

namespace grelk {

// The world top ten's API for sending scores on the server whose page `page` is: the page's
// scheme and host (and port) with the path /api/scores.
QString ScoresAddressOn(const QString& page);

// Why `typed` cannot be where scores are sent, in words; empty when it can. An http or https
// address with a host, and no user name or password in it: those would stand in the
// preferences file and on the screen in the clear.
QString WorldAddressFault(const QString& typed);

// Where a score goes: the address the player typed, or the default when none is typed. An
// address that names only a server gets the API's path.
QString ScoresAddressToUse(const QString& typed, const QString& defaultAddress);

} // namespace grelk
