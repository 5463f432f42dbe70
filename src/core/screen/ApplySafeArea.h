#pragma once

#include "platform/scene/RectTransform.h"

namespace qv {

// Anchors its rectangle, whose parent fills the screen, to the safe area when it starts.
class ApplySafeArea : public platform::Component {
public:
    void UpdateSafeArea();

private:
    void Start() override { UpdateSafeArea(); }
};

} // namespace qv
