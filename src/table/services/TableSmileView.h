#pragma once

#include "platform/graphics/Sprite.h"
#include "platform/scene/Component.h"

namespace qv {

// What a seat needs of the chat's received-smile view.
class TableSmileView : public platform::Component {
public:
    // A missing picture shows nothing.
    virtual void ShowSmile(const platform::SpritePtr& smile) = 0;
    // Stops and hides.
    virtual void SetDefaultState() = 0;
};

} // namespace qv
