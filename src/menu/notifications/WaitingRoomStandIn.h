#pragma once

#include "platform/base/Object.h"
#include "platform/scene/Component.h"

#include <string>

namespace qv {

// Stands in for the free room's waiting room behind `NotificationHooks` until it is built: it keeps the room it was
// given and logs what it is asked.
class WaitingRoomStandIn : public platform::Component {
public:
    static inline platform::Ref<WaitingRoomStandIn> Instance;

    std::string RoomId;
    std::string PassCode;
    int LeftSilently = 0;

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace qv
