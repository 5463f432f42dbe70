/*
 * Puts three lambdas into the current `NotificationHooks` on construction, so that asking for the
 * room, leaving it and opening another are recorded here. They capture nothing and go through the
 * static `Instance`, so hooks that outlive the object answer with an empty id or do nothing.
 */
#pragma once

#include "menu/notifications/NotificationHooks.h"

#include <string>

namespace qv::test {

// Keeps what the notifications and links ask of the waiting room, in place of the menu's real `RoomView`.
struct WaitingRoomStandIn {
    static inline WaitingRoomStandIn* Instance = nullptr;

    std::string RoomId;
    std::string PassCode;
    int LeftSilently = 0;
    int Opened = 0;

    WaitingRoomStandIn() {
        Instance = this;
        NotificationHooks& hooks = NotificationHooks::Current();
        hooks.WaitingRoomId = [] { return Instance ? Instance->RoomId : std::string(); };
        hooks.LeaveRoomSilent = [] {
            if (Instance) {
                Instance->RoomId.clear();
                Instance->PassCode.clear();
                ++Instance->LeftSilently;
            }
        };
        hooks.SetRoomId = [](const std::string&, const std::string& passCode, int, const std::string& roomId) {
            if (Instance) {
                Instance->RoomId = roomId;
                Instance->PassCode = passCode;
                ++Instance->Opened;
            }
        };
    }
    ~WaitingRoomStandIn() {
        if (Instance == this)
            Instance = nullptr;
    }
    WaitingRoomStandIn(const WaitingRoomStandIn&) = delete;
    WaitingRoomStandIn& operator=(const WaitingRoomStandIn&) = delete;
};

} // namespace qv::test
