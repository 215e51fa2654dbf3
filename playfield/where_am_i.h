#pragma once

#include "playfield/field.h"

#include <QString>

namespace grelk {

// Where the worm is, in words for a player who cannot see the field: the head's column and row
// (counted from 1 at the top left), its heading, what lies in the next three cells ahead, and
// where the zimble is from the head. Translated into the language in force.
QString WhereAmI(const Field& field);

} // namespace grelk
