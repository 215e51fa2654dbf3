/*
 * Maps the four cursor keys and Space to their game commands by a plain switch; any other Qt key
 * code gives Other.
 */
#include "ui/key_codes.h"

#include <Qt>

namespace grelk {

KeyCommand KeyCommandFor(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Space:
        return KeyCommand::Space;
    case Qt::Key_Left:
        return KeyCommand::Left;
    case Qt::Key_Up:
        return KeyCommand::Up;
    case Qt::Key_Right:
        return KeyCommand::Right;
    case Qt::Key_Down:
        return KeyCommand::Down;
    default:
        return KeyCommand::Other;
    }
}

} // namespace grelk
