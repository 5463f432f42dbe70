/*
 * Registers scenes that build the menu, seed it with invented friends and then play a short script
 * on it. The data are written as JSON in the form of back-end answers and go in through the usual
 * records and managers. A script that needs an open popup runs in stages: show the popup, wait for
 * its fade, then reach for its components, with a further wait when a click opens something else.
 * The helpers find the popup through the shared popup controller, so they work only once the scene
 * has been built.
 */
#include "app/demo/FriendsDemo.h"

#include "app/demo/MenuDemo.h"
#include "backend/records/PrivateChatMessages.h"
#include "backend/records/UserFunStatisticsDTO.h"
#include "core/managers/Managers.h"
#include "core/popups/PopupController.h"
#include "core/preferences/UserPreferenceManager.h"
#include "menu/scene/MainMenuScene.h"
#include "platform/Engine.h"
#include "platform/data/Json.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/controls/ScrollView.h"
#include "social/FriendsManager.h"
#include "social/friends/FriendItemView.h"
#include "social/friends/FriendRating.h"
#include "social/friends/FriendsArgs.h"
#include "social/friends/FriendsBuilders.h"
#include "social/friends/FriendsPopup.h"
#include "social/friends/FriendsTab.h"
#include "social/friends/VirtualGiftsSettings.h"
#include "social/friends/chat/ChatWithFriend.h"
#include "social/friends/chat/ChatWithFriendList.h"

namespace qv {

using namespace platform;

namespace {

// Ten friends around the user's 1300, one of them with two gifts waiting, and a request.
std::string FriendsJson(int count) {
    static constexpr const char* Names[] = {"Boris", "Vera", "Dmitri", "Lev", "Mira",
                                            "Oleg",  "Nino", "Ira",    "Gia", "Tom"};
    static constexpr const char* States[] = {"lobby", "roomtype_1", "offline", "none"};
    Json list = Json::array();
    // The user is "1", so friend i has the user id 2 + i and the record id 10 + i. For i = 1 that
    // is Vera, user "3" in record "11", with a rating of 1700 - 60 = 1640 and the two waiting
    // gifts. With ten friends the ratings run down to 1160, and the user's 1300 falls between 1340
    // and 1280.
    for (int i = 0; i < count; ++i)
        list.push_back({{"id", std::to_string(10 + i)},
                        {"status", 2},
                        {"gift_counter", i == 1 ? 2 : 0},
                        {"friend_id", std::to_string(2 + i)},
                        {"friend",
                         {{"id", std::to_string(2 + i)},
                          {"username", Names[i % 10]},
                          {"rating", 1700 - 60 * i},
                          {"rating_diff", i == 2   ? -7
                                          : i == 4 ? 12
                                                   : 0},
                          {"chips", 1000 + 250 * i},
                          {"league", i % 8},
                          {"place_1", 3 + i},
                          {"place_2", 1},
                          {"place_3", i},
                          {"place_4", 4},
                          {"online_status", States[i % 4]}}}});
    // The request has status 1 where friends have 2. It is added whatever `count` is and is not
    // included in friends_amount; its ids lie outside the ranges used above.
    list.push_back({{"id", "99"}, {"status", 1}, {"friend_id", "30"}, {"friend", {{"id", "30"}, {"username", "Eka"}}}});
    return WriteJson(Json{{"data", {{"list", list}, {"friends_amount", count}, {"friends_amount_max", 50}}}});
}

// Three invited users: one still playing, one whose reward waits, one collected.
std::string HistoryJson() {
    // The games are all put into place_1 with the other places at 0, so their sum is `games`.
    const auto item = [](const char* id, const char* name, int games, const Json& reward) {
        Json entry = {
            {"id", id},
            {"recipient_id", id},
            {"recipient", {{"id", id}, {"username", name}, {"place_1", games}, {"place_2", 0}, {"place_3", 0}}}};
        // Without a reward both keys are left out of the entry instead of being written as null.
        if (!reward.is_null()) {
            entry["reward_id"] = reward["id"];
            entry["reward"] = reward;
        }
        return entry;
    };
    const Json list =
        Json::array({item("40", "Sasha", 2, nullptr),
                     item("41", "Kira", 3, {{"id", "w1"}, {"reason", 2}, {"obtained", false}, {"chips_amount", 500}}),
                     item("42", "Pavel", 5, {{"id", "w2"}, {"reason", 2}, {"obtained", true}, {"chips_amount", 500}})});
    return WriteJson(Json{{"data", {{"list", list}}}});
}

void Seed(int count) {
    UserPreferenceManager& preferences = *Managers::Instance()->Preferences();
    preferences.SetUserRating(UserRating(
        R"({"id":"1","username":"Ann","public_id":"123 456 789 012","chips":2500,"rating":1300,"league":3,"place_1":5,"place_2":3,"place_3":2,"place_4":2})"));
    FriendsManager& friends = *Managers::Instance()->GetFriendsManager();
    // The "1" given with both lists is the id in the profile stored just above.
    friends.ReceiveFriends(FriendsListDTO(FriendsJson(count)), "1");
    friends.ReceiveFriendRewards(FriendRewardsHistoryList(HistoryJson()), "1");
}

// Each step is dereferenced at once, so the friends popup must already be installed in the menu.
FriendsTab& ListTab() {
    return *PopupController::Instance->GetPopup(PopupType::Friends)
                ->GetGameObject()
                .GetComponentInChildren<FriendsTab>(true);
}

// The menu with the friends popup installed, `action` once it has started.
void RegisterShot(const std::string& name, int friends, std::function<void()> action) {
    // This runs when the scene is loaded, long after RegisterShot has returned, so the count and
    // the action are captured by value. The session is stored before the menu is built, and the
    // popup is installed once there is a menu to take it.
    Service<SceneManager>().Register(name, [friends, action] {
        MenuDemo::StoreSession();
        MainMenuScene::Build();
        FriendsBuilders::InstallInMenu();
        Seed(friends);
        GameObject::Create("Shot").AddComponent<MenuShot>().Action = action;
    });
}

// The popup reads the tab from its arguments: 0 is the list and 1 the invites. Tabs 2 and 3 are
// reached through Tabs() after the popup has opened.
void ShowFriends(int tab) {
    PopupController::Instance->ShowPopup(PopupType::Friends, std::make_shared<FriendsArgs>(tab));
}

// After the popup's fade, `action`.
// The card's gift history with the demo's gifts (the demo has no back end to ask).
void FillCardHistory() {
    FriendRating& card = *ListTab().GetGameObject().GetComponentInChildren<FriendRating>(true);
    // The card must already be open on a friend, as the history is made for the id in its
    // relation. Without a chat, a relation or a list nothing is filled.
    ChatWithFriend* chat = card.GetGameObject().GetComponentInChildren<ChatWithFriend>(true);
    if (chat && chat->Rel() && chat->ChatWithFriendList)
        chat->ChatWithFriendList->SetData(PrivateChatMessages(FriendsDemo::GiftHistoryJson(chat->Rel()->FriendId)),
                                          *chat->Rel());
}

// The friend's profile and figures as the back end would answer them (the demo has none to ask).
void FillCardFigures() {
    FriendRating& card = *ListTab().GetGameObject().GetComponentInChildren<FriendRating>(true);
    // The id, name and rating repeat the second seeded friend, Vera, with 1640, and the division's
    // 1500 to 1800 encloses that rating. Another friend's card would need other figures.
    card.SetRating(UserRating(R"({"id":"3","username":"Vera","public_id":"482 915 306 774","rating":1640,
        "league":2,"division":1,"division_details":{"min":1500,"max":1800},"division_rank":3,
        "achievements_counter":7})"));
    card.SetStatistics(UserFunStatisticsDTO(
        R"({"user_id":"3","rating":1712,"league_max":3,"division_max":2,"games_count":264,"win_streak_max":9})"));
}

// Waits 0.3 seconds from the moment it is called. A nested call starts its wait when the outer
// action runs, so two of them put the inner action at about 0.6 seconds.
void Later(std::function<void()> action) {
    auto& shot = GameObject::Create("Later").AddComponent<MenuShot>();
    shot.Delay = 0.3f;
    shot.Action = std::move(action);
}

TabGroup& Tabs() {
    return *PopupController::Instance->GetPopup(PopupType::Friends)
                ->GetGameObject()
                .GetComponentInChildren<FriendsPopup>(true)
                ->TabGroup;
}

} // namespace

std::string FriendsDemo::GiftHistoryJson(const std::string& friendId) {
    // `from` fills both speaker_id and sender_id, and `id` both the reference and the gift itself,
    // so that the two levels of a message agree. `day` completes a date and needs two digits.
    const auto gift = [](const char* id, const std::string& from, int status, const char* category,
                         const char* codename, const char* day) {
        return std::string(R"({"speaker_id": ")") + from + R"(", "inserted_at": "2026-12-)" + day +
               R"(T10:00:00", "valuable_gift_id": ")" + id + R"(", "valuable_gift": {"id": ")" + id +
               R"(", "status": )" + std::to_string(status) + R"(, "sender_id": ")" + from +
               R"(", "product": {"codename": ")" + codename + R"(", "category": ")" + category + R"("}}})";
    };
    // The first and third gifts come from the friend and the second from the user, "1", so both
    // sides of the conversation appear.
    return std::string(R"({"data": {"list": [)") + gift("1", friendId, 4, "booster", "booster_counted", "18") + "," +
           gift("2", "1", 4, "coffee_cup", "coffee_cup", "21") + "," +
           gift("3", friendId, 3, "currency_pack", "chips_small", "27") + "]}}";
}

void FriendsDemo::Register() {
    RegisterShot("friends list demo", 10, [] {
        ShowFriends(0);
        // The own slot a little below the pinned area's bottom.
        auto& shot = GameObject::Create("Scroll").AddComponent<MenuShot>();
        // The scroll view is looked up after the wait, when the popup is open and its list can
        // take an offset.
        shot.Delay = 0.3f;
        shot.Action = [] {
            ScrollView& scroll = *ListTab().GetGameObject().GetComponentInChildren<ScrollView>(true);
            scroll.SetOffset({0, 30});
        };
    });
    RegisterShot("friends card demo", 10, [] {
        ShowFriends(0);
        // The first wait is for the popup, the second for the card that the click opens; the
        // figures go in last, into that open card.
        Later([] {
            ListTab().Items()[1]->OnClick();
            Later(FillCardFigures);
        });
    });
    RegisterShot("friend card history demo", 10, [] {
        ShowFriends(0);
        Later([] {
            // The card is opened through the item's gift button here. Its chat must have its
            // relation before the history can be filled, hence the second wait.
            ListTab().Items()[1]->OnClickGift();
            Later([] {
                FillCardFigures();
                FillCardHistory();
            });
        });
    });
    RegisterShot("friend options demo", 10, [] {
        ShowFriends(0);
        // The index needs at least three items in the list, which the ten seeded friends provide.
        Later([] { ListTab().Items()[2]->OnClickOptions(); });
    });
    RegisterShot("friends invites demo", 10, [] { ShowFriends(1); });
    RegisterShot("invite info demo", 10, [] {
        ShowFriends(1);
        // Shown over the invites tab, so it waits until the friends popup has opened.
        Later([] { PopupController::Instance->ShowPopup(PopupType::InviteRewardInfo); });
    });
    RegisterShot("friends privacy demo", 10, [] {
        ShowFriends(0);
        Later([] { Tabs().SwitchToTab(2); });
    });
    RegisterShot("friends terminal demo", 10, [] {
        ShowFriends(0);
        Later([] { Tabs().SwitchToTab(3); });
    });
    RegisterShot("gifts settings demo", 10, [] { PopupController::Instance->ShowPopup(PopupType::GiftsSettings); });
    RegisterShot("gifts settings warning demo", 10, [] {
        PopupController::Instance->ShowPopup(PopupType::GiftsSettings);
        // The switch is clicked rather than set, so the warning appears by the same path as for a
        // player.
        Later([] {
            PopupController::Instance->GetPopup(PopupType::GiftsSettings)
                ->GetGameObject()
                .GetComponent<VirtualGiftsSettings>()
                ->ClickSwitchAllowVirtualGifts();
        });
    });
    // A count of 0 empties the friends alone: the request and the three invited users are still
    // seeded.
    RegisterShot("friends empty demo", 0, [] { ShowFriends(0); });
    // No action is needed, as the menu itself is the picture. Three friends are enough to include
    // the one with two waiting gifts, and the request is there as well.
    RegisterShot("menu friends badge demo", 3, [] {});
}

} // namespace qv
