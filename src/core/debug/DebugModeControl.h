#pragma once

#include "platform/scene/GameObject.h"

namespace qv {

// Shows its container in debug builds only.
class DebugModeControl : public platform::Component {
public:
    platform::Ref<platform::GameObject> Container;

private:
    void Start() override;
};

} // namespace qv
