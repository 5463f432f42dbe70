/*
 * Builds the default hooks, which pass requests to the RoomView and to a registered friends
 * opener, and keeps the one shared set that callers reach through Current. Both the set and the
 * opener are function-local statics, created on first use.
 */
#include "menu/notifications/NotificationHooks.h"

#include "core/debug/QDebug.h"
#include "menu/rooms/RoomView.h"

namespace qv {

namespace {

NotificationHooks Defaults() {
    NotificationHooks hooks;
    hooks.WaitingRoomId = [] {
        return RoomView::Instance && RoomView::Instance->RoomId() ? *RoomView::Instance->RoomId() : std::string();
    };
    hooks.LeaveRoomSilent = [] {
        if (RoomView::Instance)
            RoomView::Instance->LeaveRoomSilent();
    };
    hooks.SetRoomId = [](const std::string& roomName, const std::string& passCode, int chipsBet,
                         const std::string& roomId) {
        if (RoomView::Instance)
            RoomView::Instance->SetRoomId(roomName, passCode, chipsBet, roomId);
        else
            QDebug::Log("NotificationHooks SetRoomId without a waiting room: " + roomId);
    };
    // The opener is looked up at each call, so a popup registered after the defaults were built is
    // still found.
    hooks.OpenFriends = [](int tab) {
        if (const auto& open = NotificationHooks::FriendsOpener())
            open(tab);
        else
            QDebug::Log("Friends popup stand-in Tab " + std::to_string(tab));
    };
    return hooks;
}

} // namespace

std::function<void(int tab)>& NotificationHooks::FriendsOpener() {
    static std::function<void(int tab)> opener;
    return opener;
}

NotificationHooks& NotificationHooks::Current() {
    static NotificationHooks hooks = Defaults();
    return hooks;
}

// Assigns into the same object, so references obtained from Current stay valid. A registered
// FriendsOpener is kept, as it lives apart from the hooks.
void NotificationHooks::Reset() {
    Current() = Defaults();
}

} // namespace qv
