#pragma once

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

namespace qv::platform {

// Overrides what its object asks of a layout. A negative value leaves that to the object's other components.
class LayoutElement : public Component {
public:
    Vector2 MinSize{-1, -1};
    Vector2 PreferredSize{-1, -1};
    Vector2 FlexibleSize{-1, -1};
    bool IgnoreLayout = false; // The parent's layout group leaves the object alone.
};

} // namespace qv::platform
