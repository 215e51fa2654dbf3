/*
 * Opens the publisher's top-ten page in the desktop's default browser.
 */
#include "ui/web_link.h"

#include <QDesktopServices>
#include <QUrl>

namespace grelk {

bool OpenWebPage() {
    return QDesktopServices::openUrl(QUrl(PublisherAddress));
}

} // namespace grelk
