#pragma once

#include "platform/render/DrawList.h"

namespace qv::platform {

// Turns frames into pixels.
class Renderer {
public:
    virtual ~Renderer() = default;

    // Over opaque black.
    virtual void Draw(const DrawList& frame) = 0;
};

} // namespace qv::platform
