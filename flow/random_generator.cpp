/*
 * Turns the local time of day into a seed: the seconds counted since local midnight, through
 * localtime_r.
 */
#include "flow/random_generator.h"

#include <ctime>

namespace grelk {

unsigned SecondsSinceMidnight() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<unsigned>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec);
}

} // namespace grelk
