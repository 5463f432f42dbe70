#include "server/GameClients.h"

#include "backend/links/InviteFriendsData.h"
#include "core/popups/PopupController.h"
#include "core/preferences/UserPreferenceManager.h"
#include "platform/data/Json.h"
#include "platform/native/fake/FakeSharing.h"
#include "platform/net/HttpClient.h"
#include "server/Store.h"
#include "social/FriendsManager.h"
#include "social/friends/FriendInvitesTab.h"
#include "social/friends/FriendsArgs.h"
#include "social/friends/FriendsSettingsTab.h"
#include "social/friends/FriendsPopup.h"
#include "social/friends/FriendsTab.h"
#include "social/friends/InviteItemView.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using namespace platform;

// The client from its first scene, and a second user whose calls the test makes over loopback HTTP and its own
// socket. The back end runs its real calls; its scripted mode lets the test end a game at once.
class FriendsEndToEndTest : public GameClients {
protected:
    FriendsEndToEndTest() { ChangeSettings({{"DebugLog", true}, {"DeviceSignInKeyDev", Key}}); }

    FriendsManager& Friends() { return *Registry().GetFriendsManager(); }

    // Frames with time passing until `condition` holds.
    ::testing::AssertionResult Until(const std::function<bool()>& condition) {
        if (PumpUntil([&] {
                Advance(0.05);
                return condition();
            }))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "it never came";
    }

    // A call of `player`, with its own token, not the client's.
    Json Call(const Player& player, HttpMethod method, const std::string& path, HttpFields form = {}) {
        HttpRequest request;
        request.Method = method;
        request.Url = Http().Host() + path;
        request.Headers = {{"Authorization", "Bearer " + player.Session.AccessToken}};
        if (method == HttpMethod::Post)
            request.Form = std::move(form);
        std::optional<HttpResponse> answer;
        Service<HttpClient>().Send(std::move(request), [&](const HttpResponse& response) { answer = response; });
        EXPECT_TRUE(PumpUntil([&] { return answer.has_value(); }));
        if (!answer || !answer->IsSuccess())
            return Json();
        return ParseJson(answer->Text()).value_or(Json());
    }

    std::vector<std::string> FriendIdsOf(const Player& player) {
        std::vector<std::string> ids;
        const Json list = Call(player, HttpMethod::Get, "/api/relationships/list");
        for (const Json& rel : list["data"]["list"])
            ids.push_back(rel.value("friend_id", ""));
        return ids;
    }

    // A rating game of the player and two bots, ended with the player's win.
    void PlayAndWin(Player& player) {
        const Json joined = Call(player, HttpMethod::Post, "/api/rating_game/join", {{"gametype", "1"}});
        const std::string room = "auto_room:" + joined.value("id", "");
        ASSERT_NE(room, "auto_room:");
        Request(player, room, "phx_join", {{"message", "hello"}});
        GameClients::Wait(server::Games::FirstBotAfter + 2 * server::Games::NextBotAfter);
        ASSERT_TRUE(PumpUntil([&] { return LastPushed(player, room) == "game_start"; }));
        const std::string gameId = Pushed(player, room).back().value("created_game_id", "");
        Request(player, "gameplay:" + gameId, "phx_join", {{"message", "hello"}});
        Finish(player, gameId, SeatOf(player, gameId));
    }

    template <class T>
    T& Part() {
        return *PopupController::Instance->GetPopup(PopupType::Friends)->GetGameObject().GetComponentInChildren<T>(true);
    }

    bool Listed(const std::string& friendId) {
        const auto& list = Friends().FriendsList();
        return list && std::ranges::any_of(list->AllRels, [&](const Relationship& r) { return r.FriendId == friendId; });
    }
};

TEST_F(FriendsEndToEndTest, AnAcceptedLinkAThirdGameAHidingAndADeclineReachBothSides) {
    ASSERT_TRUE(RunFromFirstSceneUntil("main menu"));
    // A first sign-in has no stored profile yet when it passes: the popup's showing loads the lists.
    ASSERT_TRUE(Until([&] { return Preferences().HasUserRating(); }));
    PopupController::Instance->ShowPopup(PopupType::Friends, std::make_shared<FriendsArgs>(1));
    ASSERT_TRUE(Until([&] { return Friends().IsFriendsReceived() && Friends().IsFriendRewardsReceived(); }));
    const std::string me = Preferences().Session().UserId;
    Player& zed = SignUp("zed");
    Connect(zed);
    ASSERT_EQ(Request(zed, "lobby", "phx_join", Json::object()).value("status", ""), "ok");

    // The user shares a link from the invitations tab; zed accepts it, and the lobby reloads the user's list.
    ASSERT_TRUE(Until([&] { return PopupController::Instance->GetPopup(PopupType::Friends)->IsOpen(); }));
    Preferences().SetInviteInfoShowed(true);
    auto& sheet = static_cast<FakeShareSheet&>(Service<ShareSheet>());
    sheet.Shared.clear();
    // Without friends the button explains; the explanation's own button shares the link.
    Part<FriendInvitesTab>().TryToCreateInvite();
    Popup& info = *PopupController::Instance->GetPopup(PopupType::InviteRewardInfo);
    ASSERT_TRUE(Until([&] { return info.IsOpen(); }));
    Press(*info.GetGameObject().Find("Card/Invite"));
    ASSERT_TRUE(Until([&] { return !sheet.Shared.empty() && !info.IsOpen(); }));
    const std::string& link = sheet.Shared[0].Link;
    const std::string data = link.substr(link.find("data=") + 5);
    const std::string linkId = InviteFriendsData(data).LinkId;
    ASSERT_EQ(linkId.size(), 32u);
    const int listsBefore = static_cast<int>(RequestsTo("/api/relationships/list").size());
    Call(zed, HttpMethod::Post, "/api/relationships/accept_friend_invite", {{"link_id", linkId}});
    ASSERT_TRUE(Until([&] { return Listed(zed.Session.UserId); }));
    EXPECT_GT(static_cast<int>(RequestsTo("/api/relationships/list").size()), listsBefore);
    EXPECT_THAT(FriendIdsOf(zed), testing::Contains(me));
    ASSERT_TRUE(Until([&] { return Part<InviteItemView>().Item().has_value(); }));
    EXPECT_FALSE(Part<InviteItemView>().Item()->Reward) << "zed has played no game yet";

    // Three games of zed: the user's reward arrives by the lobby and is claimed for 500 chips.
    for (int game = 0; game < 3; ++game)
        PlayAndWin(zed);
    ASSERT_TRUE(Until([&] { return Friends().GetFriendRewardsEventsCount() == 1; }));
    InviteItemView& row = Part<InviteItemView>();
    ASSERT_TRUE(Until([&] { return row.GetRewardBtnGO->ActiveSelf(); }));
    const int chips = std::stoi(server->Data().UserValue(me, "chips").value_or("1000"));
    row.ObtainReward();
    ASSERT_TRUE(Until([&] { return row.BonusObtainedGO->ActiveSelf(); }));
    EXPECT_EQ(std::stoi(server->Data().UserValue(me, "chips").value_or("0")), chips + 500);
    EXPECT_EQ(Friends().GetFriendRewardsEventsCount(), 0);

    // The user hides from friends' lists: zed's list loses the user; shown again, it comes back.
    Part<FriendsPopup>().TabGroup->SwitchToTab(2);
    UpdateFriendsSetting& privacy = Part<UpdateFriendsSetting>();
    privacy.ClickSwitchShowInTheFriendsList();
    ASSERT_TRUE(Until([&] { return !Preferences().GetUserRating().FriendSetting.ShowInTheFriendsList; }));
    EXPECT_THAT(FriendIdsOf(zed), testing::Not(testing::Contains(me)));
    privacy.ClickSwitchShowInTheFriendsList();
    ASSERT_TRUE(Until([&] { return Preferences().GetUserRating().FriendSetting.ShowInTheFriendsList; }));
    EXPECT_THAT(FriendIdsOf(zed), testing::Contains(me));

    // Zed declines: the user's list reloads without zed, and zed's has nobody.
    const Json zedList = Call(zed, HttpMethod::Get, "/api/relationships/list");
    std::string relationshipId;
    for (const Json& rel : zedList["data"]["list"])
        if (rel.value("friend_id", "") == me)
            relationshipId = rel.value("id", "");
    ASSERT_FALSE(relationshipId.empty());
    Call(zed, HttpMethod::Post, "/api/relationships/decline", {{"relationship_id", relationshipId}});
    ASSERT_TRUE(Until([&] { return !Listed(zed.Session.UserId); }));
    EXPECT_THAT(FriendIdsOf(zed), testing::Not(testing::Contains(me)));
}

} // namespace
} // namespace qv::test
