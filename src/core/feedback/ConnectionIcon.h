#pragma once

#include "platform/scene/GameObject.h"

namespace qv {

// Shows whether the websocket was open at the moment this was enabled.
class ConnectionIcon : public platform::Component {
public:
    platform::Ref<platform::GameObject> OnlineLabel;
    platform::Ref<platform::GameObject> OfflineLabel;

protected:
    void OnEnable() override;
};

} // namespace qv
