#include "NotificationsFixture.h"
#include "accounts/scenes/StartScene.h"
#include "app/CommandLine.h"
#include "app/DeviceServices.h"
#include "backend/links/InviteGameData.h"
#include "core/popups/Popup.h"
#include "core/popups/PopupController.h"
#include "menu/rewards/ObtainRewardPopup.h"
#include "menu/rooms/RoomView.h"
#include "platform/native/DeepLinks.h"
#include "server/Games.h"
#include "server/Rooms.h"
#include "store/recharge/RechargeButton.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using namespace platform;

// Whole roads over real loopback HTTP and the channel socket.
class NotificationsEndToEndTest : public NotificationsFixture {
protected:
    NotificationsEndToEndTest() { UseRealWaitingRoom(); }

    // The menu's waiting room shows `room` and the back end seated the user and its owner.
    static bool InRoom(const std::string& room) {
        return RoomView::Instance && RoomView::Instance->RoomId() == room && RoomView::Instance->Players().size() == 2;
    }

    // A room of another user, made and left waiting through the client's own call, as that user.
    std::string RoomOf(const server::User& owner, const std::string& passcode) {
        Act(owner);
        std::optional<std::pair<HttpResponseResult, std::optional<JoinGameResult>>> answer;
        Http().CreateCustomRoom("Evening", 0, GameRules(), passcode, "deck", "table", "back",
                                [&](const HttpResponseResult& result, const std::optional<JoinGameResult>& record) {
                                    answer.emplace(result, record);
                                });
        const auto& [result, record] = Await(answer);
        EXPECT_TRUE(result.Success);
        return record ? record->RoomId : std::string();
    }

    // The client's calls go as this user from now on.
    void Act(const server::User& who) {
        QSession session;
        session.UserId = who.Id;
        session.AccessToken = server->TokenFor(who.Id);
        Preferences().SetSession(session);
    }
};

TEST_F(NotificationsEndToEndTest, AFriendsInvitationComesOverTheLobbyAsAToastWhoseJoinOpensTheRoom) {
    OpenMenu();
    const server::User host = server->Data().CreateUser("Nora");
    const std::string room = RoomOf(host, "8642");
    ASSERT_FALSE(room.empty());
    const HttpResponseResult invited =
        Send([&](HttpWrapper& http, auto done) { http.CustomRoomInvite(user.Id, room, "8642", done); });
    Act(user);
    ASSERT_TRUE(invited.Success);

    ASSERT_TRUE(PumpUntil([&] { return !Toasts().empty(); }));
    EXPECT_THAT(ToastNames(), testing::ElementsAre("Nora"));
    Advance(0.45);
    Press("Canvas/Notifications Panel/Root/Invite To Free Game/Card/Join");
    ASSERT_TRUE(PumpUntil([&] {
        Step(1, 0.05);
        return InRoom(room);
    }));
    EXPECT_TRUE(Animator().RoomView->GetGameObject().ActiveSelf());
}

TEST_F(NotificationsEndToEndTest, ALaunchWithAnInvitationLinkSignsInByDeviceAndOpensTheWaitingRoom) {
    // Made on the back end itself: the client's registry starts with the launch below.
    const server::User host = server->Data().CreateUser("Olga");
    const std::string room = server->Rating().Free().Create(host.Id, "Olga", "Evening", 0, "", "1357").RoomId;
    ASSERT_FALSE(room.empty());
    ChangeSettings({{"DeviceSignInKeyDev", Key}});
    server->Answer("/api/dlc", {.Body = R"({"data":[]})"});
    InstallDeviceServices(CommandLine::Parse({"--link", *InviteGameData(room, "1357").DeepLink()}));
    Preferences().SetLicenseTermsVersion(1);
    RealtimeChannels::Create();

    ASSERT_TRUE(Service<SceneManager>().LoadImmediate(StartScene::Name));
    ASSERT_TRUE(PumpUntil([&] {
        Step(1, 0.05);
        return InRoom(room);
    }));
    EXPECT_EQ(Service<SceneManager>().CurrentName(), "main menu");
    EXPECT_EQ(RequestsTo("/api/users/sign_in_silent").size(), 1u);
}

TEST_F(NotificationsEndToEndTest, AClaimedRewardAndARechargeRaiseTheChipsOnTheBackEnd) {
    user = server->Data().CreateUser("Ann");
    server->Data().SetUserValue(user.Id, "chips", "60");
    server->Social().GrantReward(user.Id, 1, 500);
    OpenMenu();
    Popup& popup = *PopupController::Instance->GetPopup(PopupType::ObtainReward);
    ASSERT_TRUE(PumpUntil([&] {
        Step(1, 0.05);
        return popup.IsOpen();
    }));
    Press("Canvas/Popups/Obtain Reward/Card/Obtain");
    ASSERT_TRUE(PumpUntil([&] { return server->Data().UserValue(user.Id, "chips") == "560"; }));
    ASSERT_TRUE(PumpUntil([&] { return !popup.GetGameObject().GetComponent<ObtainRewardPopup>()->Busy(); }));
    Advance(0.7);
    Step(30);
    ASSERT_FALSE(popup.IsOpen());
    Advance(2); // The mini wallet over the button closes too.

    // Above the refill line now: the back end refills nothing. Below it again, it fills up to 1000.
    server->Data().SetUserValue(user.Id, "chips", "80");
    Find("Canvas/Home/Recharge Button").GetComponent<RechargeButton>()->UpdateChips();
    Step(5);
    Press("Canvas/Home/Recharge Button");
    ASSERT_TRUE(PumpUntil([&] { return server->Data().UserValue(user.Id, "chips") == "1000"; }));
}

} // namespace
} // namespace qv::test
