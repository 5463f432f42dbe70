#pragma once

#include "platform/math/Color.h"
#include "platform/raster/Shape.h"

#include <string>
#include <vector>

namespace qv::art {

struct SuitArt {
    std::string Name;
    platform::Shape Symbol; // About one unit high, around the origin.
    platform::Color Tint;

    static std::vector<SuitArt> All();
};

} // namespace qv::art
