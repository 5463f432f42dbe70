#pragma once

#include "platform/math/Vector.h"

namespace qv::platform {

// The room something asks for along one axis. A negative value has no opinion.
struct LayoutRequest {
    float Min = -1;
    float Preferred = -1;
    float Flexible = -1; // Its share of the room that is left over.
};

// A component that tells layout groups and fitters how large its object wants to be.
class LayoutSource {
public:
    virtual ~LayoutSource() = default;

    // Widths are settled before heights are asked for.
    virtual LayoutRequest Measure(Axis axis) const = 0;
};

} // namespace qv::platform
