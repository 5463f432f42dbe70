#pragma once

#include "platform/scene/GameObject.h"

namespace qv {

// A button that its screen switches off when it starts.
class ShowAdsButton : public platform::Component {
protected:
    void Start() override { GetGameObject().SetActive(false); }
};

} // namespace qv
