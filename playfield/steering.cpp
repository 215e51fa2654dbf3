#include "playfield/field.h"

namespace grelk {

bool Field::Turn(Heading wanted) {
    // Straight back into its own body: refused.
    if (worm.Heading == Opposite(wanted)) return false;
    worm.LastHeading = worm.Heading;
    worm.Heading = wanted;
    return true;
}

} // namespace grelk
