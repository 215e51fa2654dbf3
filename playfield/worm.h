#pragma once

#include "playfield/board.h"

#include <cstdint>

namespace grelk {

// None only before the first level; every worm on a field has one of the four.
enum class Heading : std::int32_t { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };

struct WormState {
    std::int32_t Length = 0;
    grelk::Heading Heading = grelk::Heading::None;
    grelk::Heading LastHeading = grelk::Heading::None;
    grelk::Heading TailHeading = grelk::Heading::None;
    std::int32_t HeadX = 0;
    std::int32_t HeadY = 0;
    std::int32_t TailX = 0;
    std::int32_t TailY = 0;
    bool operator==(const WormState&) const = default;
};

// The heading that turns straight back.
constexpr Heading Opposite(Heading heading) {
    switch (heading) {
    case Heading::Up:
        return Heading::Down;
    case Heading::Down:
        return Heading::Up;
    case Heading::Left:
        return Heading::Right;
    case Heading::Right:
        return Heading::Left;
    case Heading::None:
        break;
    }
    return Heading::None;
}

// One cell on from p in the given heading.
constexpr GridPoint StepFrom(Heading heading, GridPoint p) {
    switch (heading) {
    case Heading::Up:
        --p.Y;
        break;
    case Heading::Down:
        ++p.Y;
        break;
    case Heading::Left:
        --p.X;
        break;
    case Heading::Right:
        ++p.X;
        break;
    case Heading::None:
        break;
    }
    return p;
}

} // namespace grelk
