#include "ui/tile_pictures.h"

namespace grelk {

QString TilePicturePath(int code) {
    return QStringLiteral(":/tiles/%1.png").arg(code, 2, 10, QLatin1Char('0'));
}

TilePictures::TilePictures() {
    for (int code = 1; code < static_cast<int>(pictures.size()); ++code)
        pictures[static_cast<std::size_t>(code)] = QPixmap(TilePicturePath(code));
}

const QPixmap& TilePictures::Picture(int code) const {
    if (code < 1 || code >= static_cast<int>(pictures.size())) return none;
    return pictures[static_cast<std::size_t>(code)];
}

} // namespace grelk
