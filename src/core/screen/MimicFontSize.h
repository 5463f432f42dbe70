#pragma once

#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace qv {

// Copies another text's font size each time it is enabled.
class MimicFontSize : public platform::Component {
public:
    platform::Ref<platform::Text> Source;
    platform::Ref<platform::Text> _target; // Its own text when unset.

private:
    void OnEnable() override {
        if (!_target)
            _target = GetComponent<platform::Text>();
        if (_target && Source)
            _target->FontSize = Source->FontSize;
    }
};

} // namespace qv
