#pragma once

namespace grelk {

// What a gamepad asks of the game: the four headings (D-pad or left stick), the south button
// (A / Cross), the east button (B / Circle) and Start. Back / Select asks nothing.
enum class PadButton { Up, Down, Left, Right, South, East, Start };

} // namespace grelk
