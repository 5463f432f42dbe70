#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"

namespace qv {

// A test button's target that flies nothing.
class TestCoinsSpawn : public platform::Component {
public:
    platform::Ref<platform::RectTransform> AnimationRootRect;
    platform::Ref<platform::RectTransform> SourcePos;
    platform::Ref<platform::RectTransform> DestinationPos;

    void SpawnCurrency() {}
};

} // namespace qv
