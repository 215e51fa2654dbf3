/*
 * Loads tile pictures lazily into a cache kept per scale; ReadAll fills one scale up front by
 * asking Picture for every code.
 */
#include "ui/tile_pictures.h"

#include "ui/scaled_pictures.h"

namespace grelk {

QString TilePicturePath(int code) {
    return QStringLiteral(":/tiles/%1.png").arg(code, 2, 10, QLatin1Char('0'));
}

const QPixmap& TilePictures::Picture(int code, qreal ratio) const {
    static const QPixmap none;
    // Code 0 and codes past the array all get one shared null pixmap.
    if (code < 1 || code >= static_cast<int>(pictures[0].size())) return none;
    const int scale = PictureScale(ratio);
    QPixmap& picture =
        pictures[static_cast<std::size_t>(scale - 1)][static_cast<std::size_t>(code)];
    // A null slot means not read yet, so a picture that loads as null is tried again at the next
    // call.
    if (picture.isNull()) picture = ScaledPicture(TilePicturePath(code), scale);
    return picture;
}

void TilePictures::ReadAll(qreal ratio) const {
    for (int code = 1; code < static_cast<int>(pictures[0].size()); ++code)
        static_cast<void>(Picture(code, ratio));
}

} // namespace grelk
