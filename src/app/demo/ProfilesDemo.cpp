/*
 * Registers a set of scenes that put profile, gift, cup, achievement and chat views into a known
 * state without a server. Prepare loads a made-up session, rating and catalogue into the managers,
 * and Stage, TableStage or RegisterMenu then builds the surroundings. Each of them ends by giving
 * a list of steps to a ProfilesShot, which works through them over the following frames. Steps
 * find their targets through the popup controller, the menu's instance or an object path, so they
 * depend on the stage and on the steps before them. A step that returns false is tried again.
 */
#include "app/demo/ProfilesDemo.h"

#include "app/demo/FriendsDemo.h"

#include "backend/packs/DlcManager.h"
#include "core/art/GameArt.h"
#include "core/feedback/SceneDLCManager.h"
#include "core/managers/Managers.h"
#include "core/popups/PopupController.h"
#include "core/preferences/UserPreferenceManager.h"
#include "menu/navigation/ProfileMover.h"
#include "menu/scene/MainMenuScene.h"
#include "platform/scene/SceneManager.h"
#include "platform/sprites/SpriteLibrary.h"
#include "platform/ui/Builders.h"
#include "social/gifts/PickUserVirtualGiftView.h"
#include "social/gifts/UserVirtualGiftView.h"
#include "social/profile/PopupProfileArgs.h"
#include "social/scene/FriendsChatBuilders.h"
#include "social/scene/ProfileBuilders.h"
#include "store/ProductListManager.h"

#include <functional>

namespace qv {

using namespace platform;
using namespace platform::ui;

namespace {

// The store's data for these scenes. Its ids are used again below: Record refers to cups 50 to 52,
// achievements 1, 2 and 5 and booster 1, and Gifts to gifts 60 to 64, so an id must be changed in
// both places. Within the text, the tags of a gift match the codenames in "chat_tags", and a tag's
// icon is a gift's codename.
constexpr const char* Catalogue = R"({
  "boosters": [{"id": "1", "codename": "booster_counted", "size": 5, "rating_bonus": 20},
               {"id": "2", "codename": "booster_timed", "duration": 72, "rating_bonus": 10}],
  "cups": [{"id": "50", "codename": "cup_spring", "name_en": "Spring cup", "name_ru": "Весенний кубок",
            "name_ka": "გაზაფხულის თასი", "image": "/cups/cup_spring.png"},
           {"id": "51", "codename": "cup_autumn", "name_en": "Autumn cup", "name_ru": "Осенний кубок",
            "name_ka": "შემოდგომის თასი", "image": "/cups/cup_autumn.png"},
           {"id": "52", "codename": "cup_winter", "name_en": "Winter cup", "name_ru": "Зимний кубок",
            "name_ka": "ზამთრის თასი", "image": "/cups/cup_winter.png"}],
  "currency_packs": [{"id": "1", "codename": "chips_small", "chips": 1000}],
  "achievements": [{"id": "1", "codename": "first_win", "priority": 0},
                   {"id": "2", "codename": "hundred_games", "priority": 1, "has_progress": true},
                   {"id": "3", "codename": "secret", "priority": 2, "hidden": true},
                   {"id": "4", "codename": "streak_3", "priority": 3, "group": 1},
                   {"id": "5", "codename": "streak_10", "priority": 4, "group": 1, "has_progress": true}],
  "virtual_gifts": [
    {"id": "60", "codename": "gift_heart", "priority": 0, "price_chips": 20, "dlc_pack_id": "3", "duration": 72,
     "tags": ["romance"]},
    {"id": "61", "codename": "gift_flower", "priority": 1, "price_chips": 50, "dlc_pack_id": "3", "duration": 72,
     "tags": ["romance"]},
    {"id": "62", "codename": "gift_box", "priority": 2, "price_chips": 30, "dlc_pack_id": "3", "duration": 72,
     "tags": ["prizes"]},
    {"id": "63", "codename": "gift_star", "priority": 3, "price_chips": 80, "dlc_pack_id": "3", "duration": 72,
     "tags": ["prizes"]},
    {"id": "64", "codename": "gift_cup", "priority": 4, "price_chips": 500, "dlc_pack_id": "3", "duration": 72,
     "tags": ["prizes"]}],
  "chat_tags": [{"id": "6", "codename": "romance", "type": "virtual_gifts", "priority": 1, "icon": "gift_heart"},
                {"id": "7", "codename": "prizes", "type": "virtual_gifts", "priority": 2, "icon": "gift_cup"}]})";

// Joins one gift's JSON by hand. Nothing is escaped, so the arguments must not contain quotes or
// backslashes. Ids are written as strings, while the count and the flag go in without quotes.
std::string Gift(const std::string& id, const std::string& giftId, const std::string& sender, int count, bool anon) {
    return R"({"id": ")" + id + R"(", "user_id": "1", "gift_id": ")" + giftId + R"(", "sender_id": ")" + sender +
           R"(", "count": )" + std::to_string(count) + R"(, "private": false, "anon": )" + (anon ? "true" : "false") +
           R"(, "inserted_at": "2026-12-20T10:00:00", "expires_on": "2026-12-23T10:00:00"})";
}

// Six gifts that cover the cases a list has to draw: single and multiple counts, gift 60 from two
// different senders, and one anonymous gift with sender "0". The result is a bare array, which
// Record embeds and the gifts list scene wraps in an object.
std::string Gifts() {
    return "[" + Gift("1-1", "60", "2", 2, false) + "," + Gift("1-2", "62", "0", 1, true) + "," +
           Gift("1-3", "61", "3", 1, false) + "," + Gift("1-4", "63", "2", 3, false) + "," +
           Gift("1-5", "64", "4", 1, false) + "," + Gift("1-6", "60", "3", 5, false) + "]";
}

// `more` is placed right after the gift array and before the closing brace, so it must be empty or
// begin with a comma, as in `, "league": 6`. It may repeat a key that is already present, and the
// view then shows whichever value the parser keeps.
std::string Record(const std::string& id, const std::string& name, const std::string& more) {
    return R"({"id": ")" + id + R"(", "username": ")" + name + R"(", "chips": 2500, "gems": 35, "rating": 1180,
      "rating_diff": 14, "league": 3, "division": 2, "division_rank": 4, "total_rank": 57,
      "division_details": {"min": 1100, "max": 1199}, "place_1": 12, "place_2": 9, "place_3": 6, "place_4": 5,
      "selected_cup_id": "0",
      "user_cups": [{"cup_id": "50", "obtained_at": "2026-05-03T09:00:00"},
                    {"cup_id": "51", "obtained_at": "2026-03-01T09:00:00"},
                    {"cup_id": "52", "obtained_at": "2026-05-03T18:00:00"}],
      "user_achievements": [{"achievement_id": "1", "size": 3}, {"achievement_id": "5", "size": 1}],
      "achievement_counters": [{"achievement_id": "2", "progress": 40}, {"achievement_id": "5", "progress": 70}],
      "user_boosters": [{"id": "b1", "booster_id": "1", "size": 1, "active": 1}],
      "chat_settings": {"is_game_phrases_allowed": true, "is_game_smiles_allowed": true,
                        "is_virtual_gifts_allowed": true}, "user_gifts": )" +
           Gifts() + more + "}";
}

// Built on the first call and kept, so the reference stays valid for the whole run. The id "1" is
// the same as the session's user in Prepare, which makes this the player's own profile.
const std::string& OwnRecord() {
    static const std::string record = Record("1", "Ann", "");
    return record;
}

// Runs its steps one after another, `Frames` frames apart; a step may wait until it returns true.
class ProfilesShot : public Component {
public:
    // A step returns true when it is finished; false makes it run again after the same pause.
    std::vector<std::function<bool()>> Steps;
    int Frames = 3;

protected:
    void Update() override {
        // With Frames at 3, two updates only count and the third runs the step. The pause gives
        // components time to start and lists time to fill before the next step touches them. Once
        // the steps run out, the first test ends the method and the counter stands still.
        if (_next >= Steps.size() || ++_waited < Frames)
            return;
        if (Steps[_next]())
            ++_next;
        // Reset after a failed try as well, so a waiting step is polled every third frame and not
        // on each one.
        _waited = 0;
    }

private:
    std::size_t _next = 0;
    int _waited = 0;
};

// Has to run before any view is built, because views read the session, the rating and the
// catalogue from these managers. The flag is set after the rating, so whoever sees it finds the
// data in place.
void Prepare() {
    Managers& managers = *Managers::Instance();
    UserPreferenceManager& preferences = *managers.Preferences();
    QSession session;
    session.UserId = "1";
    session.AccessToken = "demo";
    preferences.SetSession(session);
    preferences.SetUserRating(UserRating(OwnRecord()));
    preferences.SetHasUserRating(true);
    managers.Products()->SetCatalogue(ServerProductList(Catalogue));
}

// Used as a step, this holds back all later ones until the download is done and the gift atlases
// exist. While it returns false the scene stays at its first state.
bool PacksReady() {
    const DlcManager* dlc = Managers::Instance()->DLC();
    return dlc && dlc->IsDone() && dlc->Gifts();
}

// A canvas with the profiles' popups; `steps` run on it.
void Stage(std::vector<std::function<bool()>> steps) {
    Prepare();
    AddCamera();
    Canvas& canvas = AddCanvas("Canvas");
    AddBackdrop(canvas, "Background", Theme::Background);
    auto& blackout = Add<BlackoutAnimator>(canvas, "Blackout");
    blackout.Blackout = AddBackdrop(blackout, "Image");
    blackout.Blackout->GetGameObject().SetActive(false);
    auto& popups = Add<PopupController>(canvas, "Popups");
    popups.black1Animator = blackout;
    // Both animator fields share one blackout, so the scene has a single dimming image for either
    // use.
    popups.black2Animator = blackout;
    ProfileBuilders::AddPopups(popups);
    auto& frames = GameObject::Create("Scene DLC").AddComponent<SceneDLCManager>();
    frames.LeagueAtlas = Service<SpriteLibrary>().GetAtlas(GameArt::Leagues);
    // The steps are not run here: the first gets its turn on the third update, when the scene has
    // been built completely.
    GameObject::Create("Shot").AddComponent<ProfilesShot>().Steps = std::move(steps);
}

// The game scene's form of the profile popups over a table-coloured backdrop; `steps` run on it.
void TableStage(std::vector<std::function<bool()>> steps) {
    Prepare();
    AddCamera();
    Canvas& canvas = AddCanvas("Canvas");
    AddBackdrop(canvas, "Table", Color::FromRgb(0x1d5b3a));
    auto& blackout = Add<BlackoutAnimator>(canvas, "Blackout");
    blackout.Blackout = AddBackdrop(blackout, "Image");
    blackout.Blackout->GetGameObject().SetActive(false);
    auto& popups = Add<PopupController>(canvas, "Popups");
    popups.black1Animator = blackout;
    popups.black2Animator = blackout;
    // Just two popups are added here, the profile in its game form and the gift popup, where Stage
    // adds the full set. Steps for this stage must therefore keep to these two.
    ProfileBuilders::AddProfilePopup(popups, true);
    ProfileBuilders::AddGiftPopup(popups);
    auto& frames = GameObject::Create("Scene DLC").AddComponent<SceneDLCManager>();
    frames.LeagueAtlas = Service<SpriteLibrary>().GetAtlas(GameArt::Leagues);
    GameObject::Create("Shot").AddComponent<ProfilesShot>().Steps = std::move(steps);
}

// Reaches the profile through the popup's container, and checks neither pointer, so it may be
// called only after a step has shown the popup.
OtherUserProfile& Profile() {
    Popup* popup = PopupController::Instance->GetPopup(PopupType::UserProfile);
    return *popup->Container->GetGameObject().GetComponent<OtherUserProfile>();
}

// The profile popup of `record`, drawn as a fetched record draws.
std::function<bool()> OpenProfile(std::string record) {
    // The step owns a copy of the record, as it runs long after the caller has returned and again
    // whenever the scene is reopened.
    return [record] {
        const UserRating rating(record);
        PopupController::Instance->ShowPopup(PopupType::UserProfile, std::make_shared<PopupProfileArgs>(rating.Id));
        // The popup is given just the id, so the data is put into the view directly here instead
        // of waiting for a fetch. An empty record skips this and leaves the popup as it looks
        // before any data arrives.
        if (!record.empty()) {
            Profile().UserProfileView->SetRating(rating, false);
            Profile().UpdateChatButtons(rating);
        }
        return true;
    };
}

void RegisterMenu(const std::string& name, std::vector<std::function<bool()>> steps) {
    // The steps are captured by copy and copied again inside, not moved, so the same scene can be
    // opened more than once.
    Service<SceneManager>().Register(name, [steps] {
        Prepare();
        MainMenuScene::Build();
        // Comes after Build, since it adds to the menu that Build has created.
        ProfileBuilders::InstallInMenu();
        // The first step slides the profile in, so the caller's steps, which are appended after
        // it, can count on an open profile.
        std::vector<std::function<bool()>> all = {[] {
            GameObject::FindInScene("Canvas/User Profile")->GetComponent<ProfileMover>()->Show();
            return true;
        }};
        all.insert(all.end(), steps.begin(), steps.end());
        GameObject::Create("Shot").AddComponent<ProfilesShot>().Steps = std::move(all);
    });
}

// Valid only once the menu scene stands, which is why it is called inside steps and not during
// registration.
OtherUserProfileView& MenuView() {
    return *UserProfileMenu::Instance->UserProfileView;
}

} // namespace

void ProfilesDemo::Register() {
    auto& scenes = Service<SceneManager>();
    RegisterMenu("menu profile demo", {[] {
                     UserProfileMenu::Instance->UpdateProfileFromCache();
                     return true;
                 }});
    RegisterMenu("menu achievements open demo", {[] {
                     UserProfileMenu::Instance->AchievementsAnimation->Show();
                     // The list is reloaded after its panel has been told to show, not before.
                     MenuView().UserAchievementsList->ReloadData();
                     return true;
                 }});
    RegisterMenu("achievement detail demo", {[] {
                     // Opens the second small achievement view, so the panel must already hold at
                     // least two.
                     MenuView().UserAchievementsPanel->AchievementMiniViews[1]->OnClick();
                     return true;
                 }});
    // PacksReady comes first because the record contains gifts, whose pictures come from the
    // packs.
    scenes.Register("profile own demo", [] { Stage({PacksReady, OpenProfile(OwnRecord())}); });
    scenes.Register("profile other promo demo", [] {
        // The extra fields turn the common record into one with a promotion under way and a
        // falling rating. The id "2" differs from the session's user, so this is someone else's
        // profile.
        Stage({PacksReady, OpenProfile(Record("2", "Boris", R"(, "league": 6, "promo_game": true, "promo_size": 5,
                  "promo_type": 1, "promo_win_count": 3, "promo_history": [1, 0, 1], "rating_diff": -30)"))});
    });
    scenes.Register("profile placeholder demo", [] { Stage({OpenProfile({})}); });
    scenes.Register("achievements list demo", [] {
        // Needs no popup: the list is built on a card of its own and filled from the player's
        // record. SetData must come before ReloadData, which has nothing to draw until then.
        Stage({[] {
            GameObject& canvas = *GameObject::FindInScene("Canvas");
            Image& card = AddPanel(canvas, "List Card", At({}, {900, 640}));
            UserAchievementsList& list = ProfileBuilders::BuildAchievementsList(card, Fill(Insets::All(20)));
            list.SetData(UserRating(OwnRecord()));
            list.ReloadData();
            return true;
        }});
    });
    scenes.Register("achievement popup demo", [] {
        // Two steps and not one, so that the profile has three frames to create its small views
        // before the first is clicked.
        Stage({OpenProfile(OwnRecord()), [] {
                   Profile().UserProfileView->UserAchievementsPanel->AchievementMiniViews[0]->OnClick();
                   return true;
               }});
    });
    scenes.Register("cups list demo", [] {
        Stage({OpenProfile(OwnRecord()), [] {
                   Profile().UserProfileView->ProfileCups->CupsScroller->Reload();
                   return true;
               }});
    });
    scenes.Register("gifts list demo", [] {
        Stage({PacksReady, OpenProfile(OwnRecord()), [] {
                   OtherUserProfileView& view = *Profile().UserProfileView;
                   view.ShowAllUserVirtualGifts();
                   // Reuses the six gifts of the record in the wrapped form that the transfer
                   // object reads. The list is shown first and then filled by hand, so no request
                   // has to be answered.
                   view.UserVirtualGiftsView->Fill(UserVirtualGiftsDTO(R"({"data": )" + Gifts() + "}"));
                   return true;
               }});
    });
    scenes.Register("gift detail demo", [] {
        Stage({PacksReady, OpenProfile(OwnRecord()), [] {
                   Profile().UserProfileView->UserProfileGiftRowCellViews[0]->OnClick();
                   return true;
               }});
    });
    // Shared by the two scenes below, which copy it, since it is a local of Register and the
    // scenes run later. The "2" is the id used for Boris in the other records.
    const auto pick = [] {
        PopupController::Instance->ShowPopup(PopupType::PickUserVirtualGift,
                                             std::make_shared<PickUserVirtualGiftArgs>("2", nullptr));
        return true;
    };
    scenes.Register("pick gift demo", [pick] { Stage({PacksReady, pick}); });
    scenes.Register("pick gift purchase demo", [pick] {
        Stage({PacksReady, pick, [] {
                   Popup* popup = PopupController::Instance->GetPopup(PopupType::PickUserVirtualGift);
                   auto& view = *popup->Container->GetGameObject().GetComponent<PickUserVirtualGiftView>();
                   const auto& cells = view.PickUserVirtualGiftScroller->Cells();
                   // The scroller may still be without cells three frames after the popup was
                   // shown. Returning false repeats the step until there is one to click.
                   if (cells.empty())
                       return false;
                   view.OnClick(cells[0], nullptr);
                   // The click chooses the gift for the purchase panel, so the count is set after
                   // it; 3 shows a price for several pieces.
                   view.PurchaseUserVirtualGift->CountSlider->SetValue(3);
                   return true;
               }});
    });
    // Builds the view straight on the canvas, outside any popup, and fills it at once.
    const auto wide = [] {
        GameObject& canvas = *GameObject::FindInScene("Canvas");
        UserProfileView& view = ProfileBuilders::BuildUserProfileView(canvas);
        view.SetRating(UserRating(OwnRecord()), false);
        return true;
    };
    scenes.Register("profile wide demo", [wide] { Stage({wide}); });
    scenes.Register("achievement description demo", [wide] {
        Stage({wide, [] {
                   // Finds the view that the `wide` step has built by its path, so this step
                   // cannot come first and the object's name must stay as it is.
                   auto* view = GameObject::FindInScene("Canvas/User Profile View")->GetComponent<UserProfileView>();
                   GameObject* row = view->AchivmentsProfileRoot.Get();
                   // While the row has no object or no children yet, the step asks for another
                   // try.
                   if (!row || row->ChildCount() == 0)
                       return false;
                   row->GetChild(1)->GetComponent<AchivmentView>()->ShowDescription();
                   return true;
               }});
    });
    // Copied into each lambda below, because this string ends with Register while the scenes can
    // be opened at any later time.
    const std::string boris = Record("2", "Boris", R"(, "rating_diff": -30)");
    scenes.Register("profile gameplay demo", [boris] { TableStage({PacksReady, OpenProfile(boris)}); });
    scenes.Register("profile gameplay 53 demo", [boris] {
        TableStage({PacksReady, OpenProfile(boris), [] {
                        // Clicks the second gift, where the gift detail scene takes the first, so
                        // the two scenes show different gifts.
                        Profile().UserProfileView->UserProfileGiftRowCellViews[1]->OnClick();
                        return true;
                    }});
    });
    scenes.Register("friends chat demo", [] {
        Stage({[] {
            GameObject& canvas = *GameObject::FindInScene("Canvas");
            Image& card = AddPanel(canvas, "Friend Card", At({}, {960, 660}));
            ChatWithFriend& tab = FriendsChatBuilders::BuildChatWithFriend(card, Fill(Insets::All(20)));
            // A minimal relationship: its own id is "7", while the friend is "2". The gift history
            // below is made for the same "2", and the tab and its message list receive the same
            // relationship, so all three agree on who the friend is.
            const Relationship rel(JsonNode::Parse(R"({"id": "7", "status": 2, "friend_id": "2", "gift_counter": 1,
                "friend": {"id": "2", "username": "Boris"}})"));
            // The tab learns its relationship before the messages are set, so the list is filled
            // in a tab that already knows its friend.
            tab.SetState(rel);
            tab.ChatWithFriendList->SetData(PrivateChatMessages(FriendsDemo::GiftHistoryJson("2")), rel);
            return true;
        }});
    });
    scenes.Register("delete profile demo", [] {
        // Needs neither packs nor a record; the popup is already part of the stage and is merely
        // shown. The scene after it works in the same way.
        Stage({[] {
            PopupController::Instance->ShowPopup(PopupType::DeleteProfile);
            return true;
        }});
    });
    scenes.Register("profile deleted demo", [] {
        Stage({[] {
            PopupController::Instance->ShowPopup(PopupType::ProfileDeleted);
            return true;
        }});
    });
}

} // namespace qv
