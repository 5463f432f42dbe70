#pragma once

#include "platform/scene/GameObject.h"

namespace qv {

// Keeps another object on for as long as this component is enabled.
class BlockActivator : public platform::Component {
public:
    platform::Ref<platform::GameObject> Target;

protected:
    void OnEnable() override { Switch(true); }
    void OnDisable() override { Switch(false); }

private:
    void Switch(bool on) {
        if (Target) // It may go first when the scene is unloaded.
            Target->SetActive(on);
    }
};

} // namespace qv
