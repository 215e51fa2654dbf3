#pragma once

#include <cstdint>

namespace grelk {

inline constexpr std::int32_t HeadingUp = 1;
inline constexpr std::int32_t HeadingDown = 2;
inline constexpr std::int32_t HeadingLeft = 3;
inline constexpr std::int32_t HeadingRight = 4;

struct WormState {
    std::int32_t Length = 0;
    std::int32_t Lives = 0;
    std::int32_t Heading = 0;
    std::int32_t LastHeading = 0;
    std::int32_t TailHeading = 0;
    std::int32_t HeadX = 0;
    std::int32_t HeadY = 0;
    std::int32_t TailX = 0;
    std::int32_t TailY = 0;
};

// One cell on from (x, y) in the given heading.
constexpr void StepFrom(std::int32_t heading, std::int32_t& x, std::int32_t& y) {
    switch (heading) {
    case HeadingUp:
        --y;
        break;
    case HeadingDown:
        ++y;
        break;
    case HeadingLeft:
        --x;
        break;
    case HeadingRight:
        ++x;
        break;
    default:
        break;
    }
}

} // namespace grelk
