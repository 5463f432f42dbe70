#pragma once

#include "platform/scene/Component.h"

namespace qv::platform {

// Clips what its object's descendants draw, and where they catch the pointer, to the object's rectangle.
class Mask : public Component {};

} // namespace qv::platform
