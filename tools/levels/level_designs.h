#pragma once

#include "tools/levels/level_shape.h"

#include <string>
#include <vector>

namespace grelk {

// One designed layout of a family, at one strength.
struct LevelDesign {
    std::string Family;
    std::string Variant;
    LevelShape Shape;
};

// Every family in the order the levels cycle through them.
std::vector<std::string> DesignFamilies();

// All layouts of a family, from light to heavy; the level maker picks among them.
std::vector<LevelDesign> DesignsOf(const std::string& family);

} // namespace grelk
