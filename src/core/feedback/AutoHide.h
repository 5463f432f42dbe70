#pragma once

#include "platform/scene/GameObject.h"

namespace qv {

// Switches its object off a moment after it first shows; only that once.
class AutoHide : public platform::Component {
public:
    float Delay = 1;

    void Hide() { GetGameObject().SetActive(false); }

protected:
    void DeclareMethods(platform::MethodTable& methods) const override { methods.Add("Hide", &AutoHide::Hide); }
    void Start() override { Invoke("Hide", Delay); }
};

} // namespace qv
