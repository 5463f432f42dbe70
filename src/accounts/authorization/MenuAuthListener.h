#pragma once

#include "platform/scene/Component.h"

namespace qv {

// The main menu's listener: closes the blocking overlay when an account link ends.
class MenuAuthListener : public platform::Component {
public:
    platform::Ref<platform::GameObject> BlockScreen;

protected:
    void Start() override;
    void OnDestroy() override;
};

} // namespace qv
