#pragma once

#include "ui/scaled_pictures.h"

#include <QPixmap>

#include <array>

namespace grelk {

// The embedded picture of tile `code`: ":/tiles/01.png" to ":/tiles/34.png".
QString TilePicturePath(int code);

// imlSprites: the 34 tile pictures, numbered by tile code, each at its own size. Each picture is
// loaded the first time it is asked for at a scale, or all at once when the field is first drawn,
// so only the screen's scale is ever read.
class TilePictures {
public:
    // Picture `code` (1 to 34) drawn for device pixel ratio `ratio`, at its own size in logical
    // pixels; an empty pixmap for a code without one.
    const QPixmap& Picture(int code, qreal ratio) const;
    // Reads every picture for `ratio` not read yet.
    void ReadAll(qreal ratio) const;

private:
    // By scale (1× up), then by code.
    mutable std::array<std::array<QPixmap, 35>, LargestDrawing> pictures;
};

} // namespace grelk
