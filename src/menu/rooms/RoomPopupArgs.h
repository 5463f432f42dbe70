#pragma once

#include "core/popups/PopupArgs.h"
#include "engine/model/GameRules.h"
#include "platform/scene/RectTransform.h"

#include <functional>
#include <string>
#include <vector>

namespace qv {

// The friends popup of a free room.
struct InviteFriendsToRoomArgs : PopupArgs {
    std::string RoomId;
    std::string PassCode;
    std::vector<std::string> Players; // Ids of those in the room, who are not listed.
};

// The PIN pad: `Type` 0 sets a new room's passcode, 1 asks for a room's passcode.
struct RoomPassArgs : PopupArgs {
    int Type = 0;
    platform::Ref<platform::RectTransform> SourceRect;
    std::function<void(const std::string&)> Callback;
};

struct RoomRulesArgs : PopupArgs {
    explicit RoomRulesArgs(qv::GameRules rules) : GameRules(std::move(rules)) {}
    qv::GameRules GameRules;
};

// Why the room's channel refused the join.
struct RoomErrorArgs : PopupArgs {
    explicit RoomErrorArgs(int code) : Code(code) {}
    int Code = 0;
};

} // namespace qv
