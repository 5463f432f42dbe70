#pragma once

#include "MenuFixture.h"
#include "accounts/AuthManager.h"
#include "accounts/services/PushManager.h"
#include "backend/socket/RealtimeChannels.h"
#include "backend/socket/WsWrapper.h"
#include "menu/notifications/NotificationHooks.h"
#include "menu/notifications/NotificationItem.h"
#include "platform/data/Json.h"
#include "platform/ui/Text.h"
#include "server/ServerHarness.h"
#include "server/SocialApi.h"
#include "server/Store.h"
#include "WaitingRoomStandIn.h"

#include <memory>
#include <string>
#include <vector>

namespace qv::test {

// The menu of a signed-in user whose socket is open and whose lobby is joined, on the local back end; the toasts
// are read from the notifications panel.
class NotificationsFixture : public MenuFixture<ServerHarness> {
protected:
    NotificationsFixture() {
        NotificationHooks::Reset();
        waitingRoom = std::make_unique<WaitingRoomStandIn>();
        NotificationHooks::Current().OpenFriends = [this](int tab) { friendsTabs.push_back(tab); };
    }
    ~NotificationsFixture() override {
        waitingRoom.reset();
        NotificationHooks::Reset();
    }

    // Signs the user in on the back end (a new one unless the test made it) and opens the menu; fails the test when
    // the lobby is not joined.
    void OpenMenu() {
        if (user.Id.empty())
            user = server->Data().CreateUser("Ann");
        StoreSession(user.Id, server->TokenFor(user.Id));
        Registry();
        RealtimeChannels::Create();
        Step();
        LoadMenu();
        ASSERT_TRUE(PumpUntil([] { return Managers::Instance()->Auth()->IsAuthorized(); }));
        AwaitLobby();
    }

    // The lobby's join is answered once the socket is open.
    void AwaitLobby() {
        const int before = lobbyReplies;
        ASSERT_TRUE(PumpUntil([&] {
            Step(1, 0.02);
            lobbyReplies = Logs.Count("LobbyChannel lobby:state: {\"status\":\"ok\"");
            return Registry().WS()->IsConnectionOpen() && lobbyReplies > before;
        }));
    }

    static NotificationData Record(const std::string& type, int ref, const std::string& sender,
                                   platform::Json more = platform::Json::object()) {
        more["type"] = type;
        more["ref"] = ref;
        more["sender_username"] = sender;
        more["sender_avatar"] = "";
        return NotificationData(platform::WriteJson(more));
    }

    static NotificationData Invite(int ref, const std::string& room, bool opened = false) {
        NotificationData data = Record("invite_to_free_game", ref, "Host" + std::to_string(ref),
                                       {{"room_id", room}, {"pass_code", "1234"}});
        data.NotificationOpened = opened;
        return data;
    }

    PushManager& Push() { return *Registry().Push(); }

    // The toasts of the scene's panel, top first.
    std::vector<NotificationItem*> Toasts() { return Toasts(PanelRoot()); }
    std::vector<NotificationItem*> Toasts(const std::string& panelRoot) {
        std::vector<NotificationItem*> toasts;
        if (platform::GameObject* root = platform::GameObject::FindInScene(panelRoot))
            for (platform::GameObject* child : root->Children())
                if (!child->IsDestroyed())
                    if (auto* item = child->GetComponent<NotificationItem>())
                        toasts.push_back(item);
        return toasts;
    }

    std::vector<std::string> ToastNames() { return Names(Toasts()); }
    static std::vector<std::string> Names(const std::vector<NotificationItem*>& toasts) {
        std::vector<std::string> names;
        for (NotificationItem* toast : toasts)
            names.push_back(toast->UsernameText ? toast->UsernameText->GetText() : "");
        return names;
    }

    virtual std::string PanelRoot() const { return "Canvas/Notifications Panel/Root"; }

    WaitingRoomStandIn& Room() { return *waitingRoom; }

    // The notifications reach the menu's real waiting room from now on.
    void UseRealWaitingRoom() {
        waitingRoom.reset();
        auto openFriends = NotificationHooks::Current().OpenFriends;
        NotificationHooks::Reset();
        NotificationHooks::Current().OpenFriends = openFriends;
    }

    std::unique_ptr<WaitingRoomStandIn> waitingRoom;
    server::User user;
    std::vector<int> friendsTabs;
    int lobbyReplies = 0;
};

} // namespace qv::test
