#include "menu/notifications/NotificationHooks.h"

#include "core/debug/QDebug.h"
#include "menu/notifications/WaitingRoomStandIn.h"

namespace qv {

namespace {

NotificationHooks Defaults() {
    NotificationHooks hooks;
    hooks.WaitingRoomId = [] {
        return WaitingRoomStandIn::Instance ? WaitingRoomStandIn::Instance->RoomId : std::string();
    };
    hooks.LeaveRoomSilent = [] {
        QDebug::Log("WaitingRoom stand-in LeaveRoomSilent");
        if (WaitingRoomStandIn::Instance) {
            WaitingRoomStandIn::Instance->RoomId.clear();
            WaitingRoomStandIn::Instance->PassCode.clear();
            ++WaitingRoomStandIn::Instance->LeftSilently;
        }
    };
    hooks.SetRoomId = [](const std::string&, const std::string& passCode, int, const std::string& roomId) {
        // The passcode stays out of the log.
        QDebug::Log("WaitingRoom stand-in SetRoomId " + roomId);
        if (WaitingRoomStandIn::Instance) {
            WaitingRoomStandIn::Instance->RoomId = roomId;
            WaitingRoomStandIn::Instance->PassCode = passCode;
        }
    };
    hooks.OpenFriends = [](int tab) { QDebug::Log("Friends popup stand-in Tab " + std::to_string(tab)); };
    return hooks;
}

} // namespace

NotificationHooks& NotificationHooks::Current() {
    static NotificationHooks hooks = Defaults();
    return hooks;
}

void NotificationHooks::Reset() {
    Current() = Defaults();
}

void WaitingRoomStandIn::Awake() {
    Instance = this;
}

void WaitingRoomStandIn::OnDestroy() {
    if (Instance.Get() == this)
        Instance = nullptr;
}

} // namespace qv
