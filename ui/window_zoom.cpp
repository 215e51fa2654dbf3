/*
 * Computes whole-number zoom factors for the main window: how often content fits a space, the zoom
 * that keeps the window's physical size on a dense screen, and Zoom In/Out steps, all at least 1.
 * It also holds the process-wide zoom the application was built at.
 */
#include "ui/window_zoom.h"

#include <algorithm>
#include <cmath>

namespace grelk {

int LargestWholeScale(QSize room, QSize content, int most) {
    if (content.isEmpty()) return 1;
    // Integer division floors each way. For example, a 1920×1080 room with 603×475 content gives 3
    // across and 2 down, so the result is 2.
    const int across = room.width() / content.width();
    const int down = room.height() / content.height();
    return std::clamp(std::min(across, down), 1, std::max(most, 1));
}

int ZoomForDensity(QSize pixels, QSizeF millimetres, QSize room, int most) {
    if (pixels.isEmpty() || millimetres.width() <= 0 || millimetres.height() <= 0) return 1;
    constexpr double MillimetresPerInch = 25.4;
    constexpr double WindowDpi = 96;
    const double dpi = std::hypot(pixels.width(), pixels.height()) /
                       std::hypot(millimetres.width(), millimetres.height()) * MillimetresPerInch;
    // The density comes from the diagonals. For example, 3000×4000 pixels (diagonal 5000) on
    // 150×200 mm (diagonal 250) gives 5000/250×25.4 = 508 dpi, and 508/96 ≈ 5.29 rounds to 5,
    // which is then capped by what fits the room.
    const int dense = std::max(1, static_cast<int>(std::lround(dpi / WindowDpi)));
    return std::min(dense, LargestWholeScale(room, WindowAtActualSize, most));
}

int ZoomInForce(int wanted, int largest) {
    return std::clamp(wanted, 1, std::max(largest, 1));
}

int ZoomedIn(int current, int largest) {
    // On a screen smaller than the one the zoom was chosen on, Zoom In stays where it is.
    return current < largest ? current + 1 : std::max(current, 1);
}

int ZoomedOut(int current) {
    return std::max(current - 1, 1);
}

namespace {
int applicationZoom = 1;
} // namespace

void SetApplicationZoom(int zoom) {
    applicationZoom = std::max(zoom, 1);
}

int ApplicationZoom() {
    return applicationZoom;
}

} // namespace grelk
