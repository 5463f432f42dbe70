#include "social/FriendsManager.h"
#include "social/friends/FriendItemChain.h"
#include "social/friends/FriendItemOptions.h"
#include "social/friends/FriendItemView.h"
#include "social/friends/FriendRating.h"
#include "social/friends/FriendsArgs.h"
#include "social/friends/FriendsBuilders.h"
#include "social/friends/FriendsEventsMarker.h"
#include "social/friends/FriendsPopup.h"
#include "social/friends/FriendsTab.h"

#include "accounts/AuthManager.h"
#include "core/popups/PopupController.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/selection/tabs/TabSwitcher.h"
#include "platform/data/Json.h"
#include "platform/ui/Builders.h"
#include "server/ServerHarness.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using namespace platform;

struct Friend {
    std::string Id;
    int Rating;
    int Diff = 0;
    int Gifts = 0;
    int Status = 2;
};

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
    FriendsPopupTest() {
        ChangeSettings({{"DebugLog", true}});
        SignInDevice("friends-popup");
        StoreOwn(1300, true);
        const BuildScope building;
        canvas = &ui::AddCanvas("Canvas");
        popups = &ui::Add<PopupController>(*canvas, "Popups");
        popup = &FriendsBuilders::AddFriendsPopup(*popups);
        marker = &FriendsBuilders::AddEventsMarker(*canvas);
    }

    void StoreOwn(int rating, bool shown) {
        UserRating own(R"({"id": "1", "username": "Me", "rating": )" + std::to_string(rating) + "}");
        own.FriendSetting.ShowInTheFriendsList = shown;
        Preferences().SetUserRating(own);
        Preferences().SetHasUserRating(true);
    }

    FriendsManager& Friends() { return *Registry().GetFriendsManager(); }
    void Receive(const std::vector<Friend>& friends) { Friends().ReceiveFriends(FriendsListDTO(ListJson(friends)), "1"); }

    void Open(int tab) {
        popups->ShowPopup(PopupType::Friends, std::make_shared<FriendsArgs>(tab));
        Advance(0.3);
    }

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

    static bool On(const Ref<GameObject>& object) { return object && object->ActiveSelf(); }

    static HttpResponseResult Result(int status) {
        return HttpResponseResult({"/api/users/append", HttpRequestState::Finished}, HttpResponseResult::Response{status, {}});
    }

    int Asked(std::string_view path) const { return static_cast<int>(RequestsTo(path).size()); }

    Canvas* canvas = nullptr;
    PopupController* popups = nullptr;
    Popup* popup = nullptr;
    FriendsEventsMarker* marker = nullptr;
};

TEST_F(FriendsPopupTest, TheArgumentPicksTheFirstTwoTabsAndAnAccountLinkGoesBackToTheList) {
    Open(1);
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_EQ(OpenTab(), 1);
    popup->Hide();
    Advance(0.3);
    Open(2);
    EXPECT_EQ(OpenTab(), 1) << "tab 2 switches nothing";

    Registry().Auth()->AppendResult.Raise(Result(500));
    EXPECT_EQ(OpenTab(), 1) << "a failed link";
    Registry().Auth()->AppendResult.Raise(Result(200));
    EXPECT_EQ(OpenTab(), 0);

    popup->Hide();
    Advance(0.3);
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
    StoreOwn(1300, false);
    Friends().SettingChanged();
    EXPECT_FALSE(On(marker->Container)) << "the feature is off";
}

TEST_F(FriendsPopupTest, TheListRanksTheUserAmongTheFriendsAndPinsTheOwnRow) {
    Open(0);
    Receive({{"2", 1500, -7}, {"3", 1200, 12}, {"4", 1700, 0, 0, 1}});
    ASSERT_EQ(Tab().UsedRows(), 3) << "the request is no row";
    const auto& rows = Tab().Items();
    EXPECT_EQ(rows[0]->Relationship()->FriendId, "2");
    EXPECT_TRUE(On(rows[0]->FirstPlace));
    EXPECT_FALSE(On(rows[0]->SecondPlace));
    EXPECT_EQ(rows[0]->RatingLabel->GetText(), "1500 <color=#FF0F0F>(-7)</color>");
    EXPECT_EQ(rows[0]->WinsLabel->GetText(), "38%");
    EXPECT_TRUE(On(rows[0]->GiftsButton));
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

    slot.GetComponent<RectTransform>()->AnchoredPosition = {0, -500};
    chain.Follow();
    EXPECT_NEAR(row.Size().y, 64, 1e-3);
}

TEST_F(FriendsPopupTest, RemovingAFriendTakesItsRowAndCountAtOnceOnlyAfterTheBackEndAgreed) {
    Open(0);
    Receive({{"2", 1500}, {"3", 1200}});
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
    EXPECT_THAT(Bodies("/api/relationships/decline").back(), testing::HasSubstr("relationship_id=r2"));
    EXPECT_FALSE(On(options.Container));
    EXPECT_EQ(Tab().UsedRows(), 2);
    EXPECT_EQ(Friends().FriendsList()->FriendsAmount, 1);
    EXPECT_EQ(Tab().FriendsCountLabel->GetText(), "Friends: 1 of 50");
}

TEST_F(FriendsPopupTest, TheCardTakesOnlyTheShownFriendsAnswers) {
    Open(0);
    Receive({{"2", 1500}, {"3", 1200}});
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
    EXPECT_EQ(card.MaxRankValue->GetText(), "<color=#FFFFFF77>:</color>3");
    EXPECT_EQ(card.GamesTotalValue->GetText(), "40");
}

TEST_F(FriendsPopupTest, ShowingTheListForcesAFreshOne) {
    server->Answer("/api/relationships/list", {.Body = ListJson({{"2", 1500}})});
    Open(0);
    ASSERT_TRUE(RunUntil([&] { return Tab().UsedRows() == 2; }));
    EXPECT_EQ(Asked("/api/relationships/list"), 1);
    EXPECT_FALSE(On(Part<FriendsPopup>().LoadingFacebookContent));
}

} // namespace
} // namespace qv::test
