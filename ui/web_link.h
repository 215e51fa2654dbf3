#pragma once

#include <QString>

namespace grelk {

// The publisher's page with the world top-ten list.
inline const QString PublisherAddress = QStringLiteral("https://grelk.example/top10");

// Opens the publisher's page in the default browser; whether that worked is not reported.
bool OpenWebPage();

} // namespace grelk
