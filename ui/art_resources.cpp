#include "ui/art_resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void RegisterArt() {
    Q_INIT_RESOURCE(art);
    Q_INIT_RESOURCE(art_large);
}

namespace grelk {

void LoadArt() {
    static const bool registered = (RegisterArt(), true);
    (void)registered;
}

} // namespace grelk
