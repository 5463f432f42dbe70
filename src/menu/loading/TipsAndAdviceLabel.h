#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

namespace qv {

// A random hint of the loading screens, drawn anew each time the label comes on.
class TipsAndAdviceLabel : public platform::Component {
public:
    platform::Ref<platform::Text> AdviceLabel;
    int AdviceCount = 6;

    void UpdateLabel();

protected:
    void OnEnable() override { UpdateLabel(); }
};

} // namespace qv
