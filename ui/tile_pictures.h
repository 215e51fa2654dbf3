#pragma once

#include <QPixmap>

#include <array>

namespace grelk {

// The embedded picture of tile `code`: ":/tiles/01.png" to ":/tiles/34.png".
QString TilePicturePath(int code);

// imlSprites: the 34 tile pictures, numbered by tile code, each at its own size.
class TilePictures {
public:
    TilePictures();
    // Picture `code` (1 to 34); an empty pixmap for a code without one.
    const QPixmap& Picture(int code) const;

private:
    std::array<QPixmap, 35> pictures;
    QPixmap none;
};

} // namespace grelk
