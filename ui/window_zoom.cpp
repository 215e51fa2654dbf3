#include "ui/window_zoom.h"

#include <algorithm>

namespace grelk {

int LargestWholeScale(QSize room, QSize content, int most) {
    if (content.isEmpty()) return 1;
    const int across = room.width() / content.width();
    const int down = room.height() / content.height();
    return std::clamp(std::min(across, down), 1, std::max(most, 1));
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
