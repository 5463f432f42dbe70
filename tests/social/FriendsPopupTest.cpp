/*
 * Builds the friends popup, the gift settings popup and the events badge on a canvas and checks
 * what a user would see after presses, lists and answers. Lists mostly go straight into the
 * friends manager, while button presses go out as requests to the scripted server. The manager's
 * cache and the stored preferences are the shared state that tabs, rows and badge reflect.
 * Requests finish some frames after the press, so the tests let time pass or wait on a condition
 * before they compare labels, request bodies and preferences.
 */
#include "social/FriendsManager.h"
#include "social/friends/FriendItemChain.h"
#include "social/friends/FriendItemOptions.h"
#include "social/friends/FriendItemView.h"
#include "social/friends/FriendRating.h"
#include "social/friends/FriendsArgs.h"
#include "social/friends/FriendsBuilders.h"
#include "social/friends/FriendsEventsMarker.h"
#include "social/friends/FriendsPopup.h"
#include "social/friends/FriendsPopupAnimations.h"
#include "social/friends/FriendInvitesTab.h"
#include "social/friends/FriendsSettingsTab.h"
#include "social/friends/FriendsTab.h"
#include "social/friends/FriendsTerminalTab.h"
#include "social/friends/InviteItemView.h"
#include "social/friends/VirtualGiftsSettings.h"
#include "social/friends/chat/ChatWithFriend.h"
#include "social/friends/chat/ChatWithFriendList.h"
#include "support/LogCapture.h"
#include "table/Quorvane.h"

#include "accounts/AuthManager.h"
#include "core/popups/PopupController.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/selection/tabs/TabSwitcher.h"
#include "platform/data/Json.h"
#include "platform/native/fake/FakeSharing.h"
#include "platform/text/Localization.h"
#include "platform/ui/Builders.h"
#include "server/ServerHarness.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using namespace platform;

// Status 2 is an accepted friend and 1 a pending request, so the defaults give a friend with no
// rating change and no gifts.
struct Friend {
    std::string Id;
    int Rating;
    int Diff = 0;
    int Gifts = 0;
    int Status = 2;
};

// Friend "2" gets the relationship id "r2", which is what request bodies carry. friends_amount
// counts the pending entries too. An empty vector still gives a JSON array, because the list
// starts as one.
std::string ListJson(const std::vector<Friend>& friends) {
    Json list = Json::array();
    for (const Friend& f : friends)
        list.push_back({{"id", "r" + f.Id},
                        {"status", f.Status},
                        {"gift_counter", f.Gifts},
                        {"friend_id", f.Id},
                        {"friend", {{"id", f.Id},
                                    {"username", "U" + f.Id},
                                    {"rating", f.Rating},
                                    {"rating_diff", f.Diff},
                                    {"place_1", 3},
                                    {"place_2", 1},
                                    {"place_3", 0},
                                    {"place_4", 4}}}});
    return WriteJson(Json{{"data", {{"list", list}, {"friends_amount", friends.size()}, {"friends_amount_max", 50}}}});
}

class FriendsPopupTest : public ServerHarness {
protected:
    // The own profile is stored before the popups are built. The build scope lasts to the end of
    // the constructor and so covers every object added here. The pointers are borrowed from the
    // canvas tree; the fixture deletes none of them.
    FriendsPopupTest() {
        ChangeSettings({{"DebugLog", true}});
        SignInDevice("friends-popup");
        StoreOwn(1300, true);
        const BuildScope building;
        canvas = &ui::AddCanvas("Canvas");
        popups = &ui::Add<PopupController>(*canvas, "Popups");
        popup = &FriendsBuilders::AddFriendsPopup(*popups);
        gifts = &FriendsBuilders::AddGiftsSettingsPopup(*popups);
        marker = &FriendsBuilders::AddEventsMarker(*canvas);
    }

    // Passing false for `shown` turns the friends feature off. This writes just the preference, so
    // a test that wants the badge to follow also calls SettingChanged.
    void StoreOwn(int rating, bool shown) {
        UserRating own(R"({"id": "1", "username": "Me", "rating": )" + std::to_string(rating) + "}");
        own.FriendSetting.ShowInTheFriendsList = shown;
        Preferences().SetUserRating(own);
        Preferences().SetHasUserRating(true);
    }

    FriendsManager& Friends() { return *Registry().GetFriendsManager(); }
    // Hands the list over without a request. The "1" is the id StoreOwn stores, so the list
    // belongs to the current user.
    void Receive(const std::vector<Friend>& friends) { Friends().ReceiveFriends(FriendsListDTO(ListJson(friends)), "1"); }

    // The pause lets the popup's fade finish; the fade test finds full alpha after the same 0.3
    // seconds.
    void Open(int tab) {
        popups->ShowPopup(PopupType::Friends, std::make_shared<FriendsArgs>(tab));
        Advance(0.3);
    }

    // The `true` takes in inactive objects, which is how a test reaches a part on a tab that is
    // not open. The result is used without a check, so the part must exist in the popup.
    template <class T>
    T& Part() {
        return *popup->GetGameObject().GetComponentInChildren<T>(true);
    }
    FriendsTab& Tab() { return Part<FriendsTab>(); }

    int OpenTab() {
        const auto& tabs = Part<FriendsPopup>().TabGroup->Tabs;
        for (std::size_t i = 0; i < tabs.size(); ++i)
            if (tabs[i]->IsOpen())
                return static_cast<int>(i);
        return -1;
    }

    // An unset reference counts as off. ActiveSelf reads the object's own flag, so an object under
    // a hidden parent can still be on.
    static bool On(const Ref<GameObject>& object) { return object && object->ActiveSelf(); }

    static HttpResponseResult Result(int status) {
        return HttpResponseResult({"/api/users/append", HttpRequestState::Finished}, HttpResponseResult::Response{status, {}});
    }

    int Asked(std::string_view path) const { return static_cast<int>(RequestsTo(path).size()); }

    Canvas* canvas = nullptr;
    PopupController* popups = nullptr;
    Popup* popup = nullptr;
    Popup* gifts = nullptr;
    FriendsEventsMarker* marker = nullptr;
    // Members are built before the constructor's body runs, so the capture exists before the
    // widgets do.
    LogCapture Logs;
};

TEST_F(FriendsPopupTest, TheArgumentPicksTheFirstTwoTabsAndAnAccountLinkGoesBackToTheList) {
    Open(1);
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_EQ(OpenTab(), 1);
    popup->Hide();
    Advance(0.3);
    // Tab 1 is still open from the first showing, and an argument of 2 leaves it so. Tests that
    // need tab 2 call SwitchToTab.
    Open(2);
    EXPECT_EQ(OpenTab(), 1) << "tab 2 switches nothing";

    Registry().Auth()->AppendResult.Raise(Result(500));
    EXPECT_EQ(OpenTab(), 1) << "a failed link";
    Registry().Auth()->AppendResult.Raise(Result(200));
    EXPECT_EQ(OpenTab(), 0);

    popup->Hide();
    Advance(0.3);
    // The successful link left tab 0 open. Tab 1 is chosen first, since otherwise a popup that did
    // react could not be told from one that did not.
    Part<FriendsPopup>().TabGroup->SwitchToTab(1);
    Registry().Auth()->AppendResult.Raise(Result(200));
    EXPECT_EQ(OpenTab(), 1) << "a closed popup does not listen";
}

TEST_F(FriendsPopupTest, TheBadgeShowsTheCountWhileTheFeatureIsOn) {
    Step();
    EXPECT_FALSE(On(marker->Container)) << "nothing loaded";
    Receive({{"2", 1500, 0, 3}});
    ASSERT_TRUE(On(marker->Container));
    EXPECT_EQ(marker->CountLabel->GetText(), "3");
    Receive({{"2", 1500, 0, 0}});
    EXPECT_FALSE(On(marker->Container));
    Receive({{"2", 1500, 0, 3}});
    // The three gifts are still waiting in the cache, so the setting hides the badge here and not
    // the count.
    StoreOwn(1300, false);
    Friends().SettingChanged();
    EXPECT_FALSE(On(marker->Container)) << "the feature is off";
}

TEST_F(FriendsPopupTest, TheListRanksTheUserAmongTheFriendsAndPinsTheOwnRow) {
    Open(0);
    // By rating the order is 1500, the user's own 1300, 1200. The pending request has 1700 and
    // would lead the list if it counted, so the first row shows that it was left out.
    Receive({{"2", 1500, -7}, {"3", 1200, 12}, {"4", 1700, 0, 0, 1}});
    ASSERT_EQ(Tab().UsedRows(), 3) << "the request is no row";
    const auto& rows = Tab().Items();
    EXPECT_EQ(rows[0]->Relationship()->FriendId, "2");
    EXPECT_TRUE(On(rows[0]->FirstPlace));
    EXPECT_FALSE(On(rows[0]->SecondPlace));
    EXPECT_EQ(rows[0]->RatingLabel->GetText(), "1500 <color=#FF0F0F>(-7)</color>");
    // 3 first places in 3 + 1 + 0 + 4 = 8 games make 37.5%, rounded to 38.
    EXPECT_EQ(rows[0]->WinsLabel->GetText(), "38%");
    EXPECT_TRUE(On(rows[0]->GiftsButton));
    // The user's place in the list is an empty slot. The visible own row is a separate object that
    // follows this slot, and the TargetRect check below ties the two together.
    EXPECT_TRUE(rows[1]->Relationship()->IsMainPlayer);
    EXPECT_FALSE(On(rows[1]->Content)) << "the own slot keeps its place, empty";
    EXPECT_TRUE(On(rows[2]->ThirdPlace));
    EXPECT_EQ(rows[2]->RatingLabel->GetText(), "1200 <color=#04CF06>(+12)</color>");

    FriendItemView& own = *Tab().MainPlayerItem;
    EXPECT_TRUE(own.GetGameObject().ActiveSelf());
    EXPECT_EQ(own.PlaceLabel->GetText(), "2");
    EXPECT_TRUE(On(own.SecondPlace));
    EXPECT_TRUE(On(own.YouGO));
    EXPECT_FALSE(On(own.GiftsButton));
    EXPECT_FALSE(On(own.OptionsButton));
    EXPECT_EQ(Tab().MainPlayerChain->TargetRect.Get(), rows[1]->GetGameObject().GetComponent<RectTransform>());
    // The 3 is the list's friends_amount, which includes the pending request, and not the number
    // of friend rows.
    EXPECT_EQ(Tab().FriendsCountLabel->GetText(), "Friends: 3 of 50");

    Receive({});
    EXPECT_TRUE(On(Tab().ContentNoFriends));
    EXPECT_FALSE(own.GetGameObject().ActiveSelf());
    EXPECT_TRUE(std::ranges::none_of(rows, [](const auto& row) { return row->GetGameObject().ActiveSelf(); }));
}

TEST_F(FriendsPopupTest, ThePinnedRowShrinksAsTheOwnSlotPassesTheBottom) {
    Open(0);
    FriendItemChain& chain = *Tab().MainPlayerChain;
    RectTransform& row = *chain.CurrentRect;
    // The slot is 114 high and starts 30 below the bottom edge, so 84 of it stays in view, and the
    // row is held at 0 with that height. 30 of the 50 units between the full height 114 and the
    // least height 64 are gone, which gives the line and shadow an alpha of 30 / 50 = 0.6 and the
    // place 1 - 0.6 = 0.4.
    GameObject& slot = ui::AddBox(*row.GetGameObject().Parent(), "Slot", {{0, 0}, {1, 0}, {0.5f, 0}, {0, -30}, {0, 114}});
    chain.TargetRect = slot.GetComponent<RectTransform>();
    chain.Follow();
    EXPECT_NEAR(row.Size().y, 84, 1e-3);
    EXPECT_NEAR(row.AnchoredPosition.y, 0, 1e-3);
    EXPECT_NEAR(chain.BottomLine->GetColor().a, 0.6f, 1e-4);
    EXPECT_NEAR(chain.BottomShadow->GetColor().a, 0.6f, 1e-4);
    EXPECT_NEAR(chain.AvatarRect->LocalScale().x, 0.6769f, 1e-4);
    EXPECT_NEAR(chain.PlaceGroup->Alpha(), 0.4f, 1e-4);

    slot.GetComponent<RectTransform>()->AnchoredPosition = {0, 200};
    chain.Follow();
    EXPECT_NEAR(row.Size().y, 114, 1e-3);
    EXPECT_NEAR(row.AnchoredPosition.y, 200, 1e-3) << "above the bottom it follows the slot";
    EXPECT_NEAR(chain.PlaceGroup->Alpha(), 1, 1e-4);

    // Far below the edge the height stops at 64 instead of shrinking to nothing.
    slot.GetComponent<RectTransform>()->AnchoredPosition = {0, -500};
    chain.Follow();
    EXPECT_NEAR(row.Size().y, 64, 1e-3);
}

TEST_F(FriendsPopupTest, RemovingAFriendTakesItsRowAndCountAtOnceOnlyAfterTheBackEndAgreed) {
    Open(0);
    Receive({{"2", 1500}, {"3", 1200}});
    // The own rating of 1300 lies between the two friends, so row 0 is friend 2, row 1 the user's
    // slot and row 2 friend 3.
    FriendItemView& bob = *Tab().Items()[0];
    ASSERT_EQ(bob.Relationship()->FriendId, "2");
    FriendItemOptions& options = *Tab().FriendItemOptions;
    bob.OnClickOptions();
    EXPECT_TRUE(On(options.Container));

    server->Answer("/api/relationships/decline", {.Status = 500, .Body = "{}"});
    options.RemoveFriend();
    options.RemoveFriend();
    ASSERT_TRUE(RunUntil([&] { return !options.IsBusy(); }));
    EXPECT_EQ(Asked("/api/relationships/decline"), 1) << "one request while busy";
    EXPECT_TRUE(On(options.Container)) << "a failure leaves the menu open";
    EXPECT_EQ(Tab().UsedRows(), 3);

    server->Answer("/api/relationships/decline", {.Body = R"({"data": {}})"});
    options.RemoveFriend();
    ASSERT_TRUE(RunUntil([&] { return !options.IsBusy(); }));
    // The body names the relationship, "r2", and not the friend's id "2".
    EXPECT_THAT(Bodies("/api/relationships/decline").back(), testing::HasSubstr("relationship_id=r2"));
    EXPECT_FALSE(On(options.Container));
    EXPECT_EQ(Tab().UsedRows(), 2);
    EXPECT_EQ(Friends().FriendsList()->FriendsAmount, 1);
    EXPECT_EQ(Tab().FriendsCountLabel->GetText(), "Friends: 1 of 50");
}

TEST_F(FriendsPopupTest, TheCardTakesOnlyTheShownFriendsAnswers) {
    Open(0);
    Receive({{"2", 1500}, {"3", 1200}});
    // The one-second delay keeps friend 2's answers on the way while the card changes to friend 3.
    server->Answer("/api/users/rating", {.Body = R"({"data": {"id": "2", "public_id": "111 222", "achievements_counter": 4}})", .Delay = 1});
    server->Answer("/api/users/statistics", {.Body = R"({"user_id": "2", "win_streak_max": 5, "rating_max": 1600, "games_count": 40, "division_max": 2})", .Delay = 1});
    FriendRating& card = *Tab().FriendsProfile;
    Tab().Items()[0]->OnClick();
    EXPECT_EQ(card.WinStreakValue->GetText(), "?");
    EXPECT_EQ(card.PublicId->GetText(), "000 000 000 000");
    EXPECT_EQ(card.FriendProfileTabs->Tabs[0]->IsOpen(), true);
    Advance(0.1);
    // Another friend before the answers came: the gift tab, and nothing of the first one's answers.
    server->Answer("/api/users/rating", {.Status = 500, .Body = "{}"});
    server->Answer("/api/users/statistics", {.Status = 500, .Body = "{}"});
    Tab().Items()[2]->OnClickGift();
    EXPECT_TRUE(card.FriendProfileTabs->Tabs[1]->IsOpen());
    // 1.2 seconds go past that delay, so friend 2's answers arrive under friend 3's card. The
    // placeholders checked below show that they were not taken.
    Advance(1.2);
    ASSERT_TRUE(RunUntil([&] { return Asked("/api/users/statistics") == 2 && !card.OtherUserId().empty(); }));
    Advance(0.5);
    EXPECT_EQ(card.OtherUserId(), "3") << "a failed answer still names the friend";
    EXPECT_EQ(card.WinStreakValue->GetText(), "?");
    EXPECT_EQ(card.PublicId->GetText(), "000 000 000 000");

    server->Answer("/api/users/rating", {.Body = R"({"data": {"id": "2", "public_id": "111 222", "achievements_counter": 4}})"});
    server->Answer("/api/users/statistics", {.Body = R"({"user_id": "2", "win_streak_max": 5, "rating_max": 1600, "games_count": 40, "division_max": 2})"});
    Tab().Items()[0]->OnClick();
    ASSERT_TRUE(RunUntil([&] { return card.WinStreakValue->GetText() == "5" && card.OtherUserId() == "2"; }));
    EXPECT_EQ(card.PublicId->GetText(), "111 222");
    EXPECT_EQ(card.AchievementsValue->GetText(), "4");
    // The answer's division_max of 2 is shown as 3, one higher.
    EXPECT_EQ(card.MaxRankValue->GetText(), "<color=#FFFFFF77>:</color>3");
    EXPECT_EQ(card.GamesTotalValue->GetText(), "40");
}

TEST_F(FriendsPopupTest, TheCardsGiftTabHoldsTheHistoryWithTheFriendShownAndItsWaitingCount) {
    Open(0);
    Receive({{"2", 1500}, {"3", 1200, 0, 2}});
    server->Answer("/api/relationships/msgs",
                   {.Body = R"({"data": {"list": [{"speaker_id": "3", "inserted_at": "2026-12-20T10:00:00",
                       "valuable_gift_id": "g1", "valuable_gift": {"id": "g1", "status": 3, "sender_id": "3",
                       "recipient_id": "1", "product": {"codename": "coffee_cup", "category": "coffee_cup"}}}]}})"});
    FriendRating& card = *Tab().FriendsProfile;
    ChatWithFriend* chat = card.GetGameObject().GetComponentInChildren<ChatWithFriend>(true);
    ASSERT_NE(chat, nullptr);
    Tab().Items()[2]->OnClickGift();
    // The wait asks for an active first row and not just for a filled list, since a row object can
    // exist while it is switched off.
    ASSERT_TRUE(RunUntil([&] {
        const auto& items = chat->ChatWithFriendList->Items();
        return !items.empty() && items[0]->GetGameObject().ActiveSelf();
    }));
    EXPECT_TRUE(card.FriendProfileTabs->Tabs[1]->IsOpen());
    EXPECT_EQ(Bodies("/api/relationships/msgs"), std::vector<std::string>{"relationship_id=r3"});
    ASSERT_TRUE(chat->Rel());
    EXPECT_EQ(chat->Rel()->FriendId, "3");
    // This is the relationship's gift_counter of 2; the history scripted above holds a single
    // message.
    EXPECT_EQ(chat->MarkerCountLabel->GetText(), "2");
    EXPECT_TRUE(RunUntil([&] { return chat->GetGameObject().ActiveInHierarchy(); })) << "the card shows the history";
}

TEST_F(FriendsPopupTest, ShowingTheListForcesAFreshOne) {
    server->Answer("/api/relationships/list", {.Body = ListJson({{"2", 1500}})});
    Open(0);
    // Nothing is handed to the manager here, so the two rows, friend 2 and the user's own slot,
    // have to come from the request.
    ASSERT_TRUE(RunUntil([&] { return Tab().UsedRows() == 2; }));
    EXPECT_EQ(Asked("/api/relationships/list"), 1);
    EXPECT_FALSE(On(Part<FriendsPopup>().LoadingFacebookContent));
}

// The first entry has no reward and stays pending. The second takes `reward`, which is pasted in
// as raw JSON and so must be a complete value.
std::string HistoryJson(const std::string& reward) {
    return R"({"data": {"list": [{"id": "h1", "recipient_id": "9", "recipient": {"id": "9", "username": "Kid",
        "place_1": 2, "place_2": 1, "place_3": 0, "place_4": 5}}, {"id": "h2", "recipient_id": "8", "recipient":
        {"id": "8", "username": "Bo"}, "reward_id": "w1", "reward": )" + reward + "}]}}";
}

TEST_F(FriendsPopupTest, WithoutFriendsTheInviteButtonOnlyExplains) {
    auto& sheet = static_cast<FakeShareSheet&>(Service<ShareSheet>());
    Open(1);
    Receive({});
    FriendInvitesTab& tab = Part<FriendInvitesTab>();
    Popup& info = *popups->GetPopup(PopupType::InviteRewardInfo);
    int shown = 0;
    info.OnShow.Subscribe([&](const PopupArgsPtr&) { ++shown; });
    // Three presses, because the explanation must come back each time: without friends, showing it
    // does not set the flag that would skip it.
    for (int press = 0; press < 3; ++press) {
        tab.TryToCreateInvite();
        Advance(0.3);
        EXPECT_TRUE(info.IsOpen());
        info.HideImmediately();
        Advance(0.1);
    }
    EXPECT_EQ(shown, 3);
    EXPECT_FALSE(Preferences().IsInviteInfoShowed()) << "the flag stays";
    EXPECT_EQ(Asked("/api/relationships/create_friend_invite"), 0);
    EXPECT_TRUE(sheet.Shared.empty());
}

TEST_F(FriendsPopupTest, TheFirstInviteExplainsOnceThenSharesALinkThatIsNeverLogged) {
    auto& sheet = static_cast<FakeShareSheet&>(Service<ShareSheet>());
    // The test waits for a filled list and reads Shared[0], so the sheet must start empty.
    sheet.Shared.clear();
    server->Answer("/api/relationships/create_friend_invite", {.Body = R"({"link_id": "0123456789abcdef0123456789abcdef"})"});
    Open(1);
    Receive({{"2", 1500}});
    FriendInvitesTab& tab = Part<FriendInvitesTab>();
    Popup& info = *popups->GetPopup(PopupType::InviteRewardInfo);
    ASSERT_FALSE(Preferences().IsInviteInfoShowed());
    // With a friend in the list, the first press shows the explanation and sets the flag but asks
    // for no link. CreateInvite then sends the request, and with the flag set a later press goes
    // straight to sharing.
    tab.TryToCreateInvite();
    Advance(0.3);
    EXPECT_TRUE(info.IsOpen());
    EXPECT_TRUE(Preferences().IsInviteInfoShowed());
    EXPECT_EQ(Asked("/api/relationships/create_friend_invite"), 0);

    tab.CreateInvite();
    tab.CreateInvite();
    ASSERT_TRUE(RunUntil([&] { return !sheet.Shared.empty(); }));
    Advance(0.3);
    EXPECT_EQ(Asked("/api/relationships/create_friend_invite"), 1) << "one request in flight";
    EXPECT_FALSE(info.IsOpen()) << "the link closes the info";
    EXPECT_THAT(sheet.Shared[0].Link, testing::HasSubstr("/invite_friends?data="));
    EXPECT_EQ(sheet.Shared[0].Text, Translate("Friends/DeeplinkShare/FriendInvite/Text", "Me"));
    EXPECT_TRUE(Logs.Contains("InviteFriends deeplink created"));
    EXPECT_FALSE(Logs.Contains(sheet.Shared[0].Link));
    // This is the first half of the link id, so a log line with a shortened id would fail too.
    EXPECT_FALSE(Logs.Contains("0123456789abcdef"));

    tab.TryToCreateInvite();
    ASSERT_TRUE(RunUntil([&] { return sheet.Shared.size() == 2; }));
    EXPECT_EQ(Asked("/api/relationships/create_friend_invite"), 2) << "a new link on every press";
}

TEST_F(FriendsPopupTest, HistoryRowsShowTheirStateAndAClaimDropsTheBadgesAndRefreshesTheChipsOnClose) {
    Open(1);
    Receive({{"2", 1500}});
    Friends().ReceiveFriendRewards(
        FriendRewardsHistoryList(HistoryJson(R"({"id": "w1", "reason": 2, "obtained": false, "chips_amount": 500})")),
        "1");
    FriendInvitesTab& tab = Part<FriendInvitesTab>();
    ASSERT_EQ(tab.UsedRows(), 2);
    InviteItemView& pending = *tab.Items()[0];
    InviteItemView& claimable = *tab.Items()[1];
    EXPECT_EQ(pending.MessageLabel->GetText(), Translate("Friends/TabInvites/PendingMsg", "Kid", 3));
    EXPECT_TRUE(On(pending.BonusPendingGO));
    EXPECT_FALSE(On(pending.GetRewardBtnGO));
    EXPECT_TRUE(On(claimable.GetRewardBtnGO));
    EXPECT_EQ(claimable.RewardValueLbl->GetText(), "500");
    EXPECT_TRUE(On(tab.MarkerContainer));
    EXPECT_EQ(tab.MarkerCountLabel->GetText(), "1");
    // The friend has no gifts waiting, so the overall badge and the tab's own marker both come to
    // 1, the unclaimed reward.
    EXPECT_EQ(marker->CountLabel->GetText(), "1");

    server->Answer("/api/reward/obtain", {.Body = R"({"id": "w1", "reason": 2, "obtained": true, "chips_amount": 500})"});
    claimable.ObtainReward();
    claimable.ObtainReward();
    ASSERT_TRUE(RunUntil([&] { return On(claimable.BonusObtainedGO); }));
    EXPECT_EQ(Asked("/api/reward/obtain"), 1);
    EXPECT_EQ(claimable.MessageLabel->GetText(), Translate("Friends/TabInvites/InviteBonusObtainedMsg", 500));
    EXPECT_FALSE(On(claimable.GetRewardBtnGO));
    EXPECT_FALSE(On(tab.MarkerContainer));
    EXPECT_FALSE(On(marker->Container));
    EXPECT_TRUE(Friends().FriendRewardsList()->List[1].Reward->Obtained) << "the cache took the answer";

    server->Answer("/api/users/chips", {.Body = R"({"amount": 3000})"});
    // Taken just before the popup closes, so the difference below measures the closing and no
    // earlier request for chips.
    const int before = Asked("/api/users/chips");
    popup->Hide();
    ASSERT_TRUE(RunUntil([&] { return Asked("/api/users/chips") == before + 1; }));
    // A second showing and closing without a claim must not ask for the chips again.
    Open(1);
    popup->Hide();
    Advance(0.5);
    EXPECT_EQ(Asked("/api/users/chips"), before + 1) << "once";
}

TEST_F(FriendsPopupTest, EachPrivacySwitchSendsOnceAtATimeAndHidingSwitchesTheFriendsOff) {
    Open(0);
    Receive({{"2", 1500, 0, 2}});
    UpdateFriendsSetting& switches = Part<UpdateFriendsSetting>();
    Part<FriendsPopup>().TabGroup->SwitchToTab(2);
    EXPECT_TRUE(switches.ShowInTheFriendsListToggle->IsOn());
    EXPECT_FALSE(switches.DisableFriendsFeatureToggle->IsOn());
    ASSERT_TRUE(On(marker->Container));

    // The half-second delay keeps the requests open while further clicks come. The repeated click
    // on the same switch is dropped, but the other switch has a busy state of its own, so three
    // clicks make two requests.
    server->Answer("/api/relationships/settings", {.Body = R"({"data": {}})", .Delay = 0.5});
    switches.ClickSwitchShowInTheFriendsList();
    switches.ClickSwitchShowInTheFriendsList();
    switches.ClickSwitchShowStatusOnline();
    ASSERT_TRUE(RunUntil([&] { return Asked("/api/relationships/settings") == 2; }));
    Advance(0.6);
    ASSERT_TRUE(RunUntil([&] { return !switches.IsBusy(UpdateFriendsSetting::ShowInTheFriendsList) &&
                                      !switches.IsBusy(UpdateFriendsSetting::ShowStatusOnline); }));
    // The two requests are independent, so the match ignores their order. The 0 stands for the
    // switched-off state.
    EXPECT_THAT(Bodies("/api/relationships/settings"),
                testing::UnorderedElementsAre("show_in_the_friends_list=0", "show_status_online=0"));
    const FriendSetting stored = Preferences().GetUserRating().FriendSetting;
    EXPECT_FALSE(stored.ShowInTheFriendsList);
    EXPECT_FALSE(stored.ShowStatusOnline);
    EXPECT_FALSE(switches.ShowInTheFriendsListToggle->IsOn());
    // The friend's two gifts were not collected; hiding from the lists is what turns the badge
    // off.
    EXPECT_FALSE(On(marker->Container));
    Part<FriendsPopup>().TabGroup->SwitchToTab(0);
    EXPECT_TRUE(On(Tab().ContentFrendsFeatureDisabled));
    Part<FriendsPopup>().TabGroup->SwitchToTab(1);
    EXPECT_TRUE(On(Part<FriendInvitesTab>().ContentFrendsFeatureDisabled));
    Part<FriendsPopup>().TabGroup->SwitchToTab(2);

    server->Answer("/api/relationships/settings", {.Status = 500, .Body = "{}"});
    switches.ClickSwitchDisableFriendsFeature();
    ASSERT_TRUE(RunUntil([&] { return !switches.IsBusy(UpdateFriendsSetting::DisableFriendsFeature); }));
    EXPECT_FALSE(Preferences().GetUserRating().FriendSetting.DisableFriendsFeature) << "a refusal stores nothing";
    EXPECT_FALSE(switches.DisableFriendsFeatureToggle->IsOn());
}

TEST_F(FriendsPopupTest, TheTerminalGreetsInThreeLines) {
    // The expected text is spelled out in English, so the language is fixed first.
    Service<Localization>().SetCurrentLanguage("English");
    UserRating anna(R"({"id": "1", "username": "anna", "public_id": "123 456 789 012"})");
    using namespace std::chrono;
    // 5 March 2024 is a Tuesday. The one-digit day is padded with a space to two columns, hence
    // the double gap after "Mar".
    const DateTime at = sys_days(2024y / 3 / 5) + 14h + 7min + 9s;
    EXPECT_EQ(FriendsTerminalTab::TerminalText(at, anna, "1.2.3"),
              "Current login: Tue Mar  5 14:07:09\nHello anna, public id# 123 456 789 012\nclient version: 1.2.3 Android");

    Open(0);
    FriendsTerminalTab& terminal = Part<FriendsTerminalTab>();
    // A marker text: if it outlasts UpdateContent, nothing was written over it.
    terminal.Text->SetText("old");
    Receive({});
    terminal.UpdateContent();
    EXPECT_TRUE(On(terminal.ContentNoFriends));
    EXPECT_EQ(terminal.Text->GetText(), "old") << "no friends: unchanged";
    Receive({{"2", 1500}});
    terminal.UpdateContent();
    EXPECT_TRUE(On(terminal.ContentFrendsFeatureEnabled));
    // What follows depends on the current time, so just the beginning is compared.
    EXPECT_THAT(terminal.Text->GetText(), testing::StartsWith("Current login: "));
}

TEST_F(FriendsPopupTest, GiftsGoOffAfterTheWarningAndOnAtOnce) {
    VirtualGiftsSettings& settings = *gifts->GetGameObject().GetComponent<VirtualGiftsSettings>();
    popups->ShowPopup(PopupType::GiftsSettings);
    Advance(0.3);
    EXPECT_TRUE(settings.VirtualGiftsToggle->IsOn());
    // Turning gifts off stops at a warning, and the request waits for ClickDisableVirtualGifts.
    // Turning them on needs no confirmation, so the same click further down sends its request
    // directly.
    settings.ClickSwitchAllowVirtualGifts();
    EXPECT_TRUE(On(settings.WarningContent));
    Advance(0.5);
    EXPECT_EQ(Asked("/api/users/virtual_gifts"), 0) << "nothing before the confirmation";

    server->Answer("/api/users/virtual_gifts", {.Body = R"({"data": {}})"});
    settings.ClickDisableVirtualGifts();
    settings.ClickDisableVirtualGifts();
    ASSERT_TRUE(RunUntil([&] { return !settings.IsBusy(); }));
    EXPECT_THAT(Bodies("/api/users/virtual_gifts"), testing::ElementsAre("value=0"));
    EXPECT_FALSE(Preferences().GetUserRating().IsVirtualGiftsAllowed());
    EXPECT_TRUE(On(settings.MainContent));
    EXPECT_FALSE(settings.VirtualGiftsToggle->IsOn());

    settings.ClickSwitchAllowVirtualGifts();
    ASSERT_TRUE(RunUntil([&] { return !settings.IsBusy(); }));
    EXPECT_EQ(Bodies("/api/users/virtual_gifts").back(), "value=1");
    EXPECT_TRUE(Preferences().GetUserRating().IsVirtualGiftsAllowed());
}

TEST_F(FriendsPopupTest, AtTheTableGiftsSwitchWithoutHttpAndHoldHalfASecond) {
    Quorvane* table = nullptr;
    {
        const BuildScope building;
        table = &ui::Add<Quorvane>(*canvas, "Table");
    }
    Step();
    ASSERT_TRUE(Quorvane::Instance);
    VirtualGiftsSettings& settings = *gifts->GetGameObject().GetComponent<VirtualGiftsSettings>();
    // With a table present, SetValue writes the preference itself and sends no request. After a
    // change, further ones are ignored for half a second: at 0.4 the switch back is dropped, at
    // 0.6 it is taken.
    settings.SetValue(false);
    EXPECT_FALSE(Preferences().GetUserRating().IsVirtualGiftsAllowed()) << "at once";
    Advance(0.4);
    settings.SetValue(true);
    EXPECT_FALSE(Preferences().GetUserRating().IsVirtualGiftsAllowed()) << "held";
    Advance(0.2);
    settings.SetValue(true);
    EXPECT_TRUE(Preferences().GetUserRating().IsVirtualGiftsAllowed());
    Advance(0.5);
    EXPECT_EQ(Asked("/api/users/virtual_gifts"), 0);
    // The table is taken down by hand, because its presence decides between the direct change and
    // the request.
    table->GetGameObject().DestroyImmediate();
}

TEST_F(FriendsPopupTest, TheFadeRunsOnceWhileOpenAndAHideEndsWithTheContainerOff) {
    FriendsPopupAnimations& fade = Part<FriendsPopupAnimations>();
    fade.Show();
    Advance(0.1);
    // The bounds are loose, as frame steps decide the exact value. It is kept to show that a
    // second Show leaves the running fade alone.
    const float midway = fade.Content->Alpha();
    EXPECT_GT(midway, 0.3f);
    EXPECT_LT(midway, 0.9f);
    fade.Show();
    EXPECT_FLOAT_EQ(fade.Content->Alpha(), midway) << "an open fade does not start again";
    Advance(0.2);
    EXPECT_FLOAT_EQ(fade.Content->Alpha(), 1);
    EXPECT_FLOAT_EQ(fade.Blackout->GetColor().a, 1);

    fade.Hide();
    Advance(0.1);
    // The container has to outlast the fade: switched off at the start, it would take the content
    // away at once.
    EXPECT_TRUE(fade.Container->ActiveSelf()) << "still fading";
    Advance(0.2);
    EXPECT_FALSE(fade.Container->ActiveSelf());
    EXPECT_FALSE(fade.Blackout->GetGameObject().ActiveSelf());

    // No time passes between the two calls, so HideImmediately must set the final state itself and
    // not leave it to a running fade.
    fade.Show();
    fade.HideImmediately();
    EXPECT_FALSE(fade.Container->ActiveSelf());
    EXPECT_FLOAT_EQ(fade.Blackout->GetColor().a, 0);
}

} // namespace
} // namespace qv::test
