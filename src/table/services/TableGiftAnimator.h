#pragma once

#include "platform/graphics/Sprite.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

namespace qv {

// What the table needs of the chat's gift flight: a picture flown between two world positions.
class TableGiftAnimator : public platform::Component {
public:
    // A missing picture launches nothing.
    virtual void LaunchMessage(const platform::SpritePtr& gift, platform::Vector3 from, platform::Vector3 to) = 0;
};

} // namespace qv
