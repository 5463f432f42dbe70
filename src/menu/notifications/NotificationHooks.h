#pragma once

#include <functional>
#include <string>

namespace qv {

// What the notifications and invitation links ask of other screens: the free room's waiting room (by default the
// scene's `RoomView`) and the friends popup (by default a line in the log until it exists). Tests put their own.
struct NotificationHooks {
    // The waiting room's room id; empty when it shows none.
    std::function<std::string()> WaitingRoomId;
    // Leaves the shown room without a word; as its owner, closes it.
    std::function<void()> LeaveRoomSilent;
    std::function<void(const std::string& roomName, const std::string& passCode, int chipsBet,
                       const std::string& roomId)>
        SetRoomId;
    // Opens the friends popup on a tab (0 the list, 1 the invitations).
    std::function<void(int tab)> OpenFriends;

    static NotificationHooks& Current();
    // What the default `OpenFriends` calls once the friends popup is registered; until then it logs.
    static std::function<void(int tab)>& FriendsOpener();
    // Back to the logging defaults.
    static void Reset();
};

} // namespace qv
