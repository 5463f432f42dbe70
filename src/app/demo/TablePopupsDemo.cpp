/*
 * Opens popups over a single-player table once its deal is laid out. The caller supplies the
 * function that builds the table, and every scene shares it. Each one stores a session, sets the
 * single-player preferences, builds the table and adds a shot that waits for the deal before it
 * runs. The actions then work on the live table through its instance and seats, so they must not
 * run before the build.
 */
#include "app/demo/TablePopupsDemo.h"

#include "app/demo/MenuDemo.h"
#include "core/managers/Managers.h"
#include "core/popups/PopupController.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/records/ErrorDTO.h"
#include "core/records/profile/UserRating.h"
#include "platform/Engine.h"
#include "platform/data/Json.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "social/profile/OtherUserProfile.h"
#include "social/profile/PopupProfileArgs.h"
#include "table/Quorvane.h"
#include "table/views/HidePopups.h"

namespace qv {

using namespace platform;

namespace {

// Once the deal has been laid out.
constexpr float Dealt = 11;

// Needs a built table with at least two seats; index 1 is the left one.
PlayerView& LeftSeat() {
    return *Quorvane::Instance->Players[1];
}

// Passes an error with just a code to the table's own handler, which picks the popup. The scenes
// below use 6 for missing chips and 11 for missing gems.
void RefuseGift(int code) {
    ErrorDTO error;
    error.Code = code;
    Quorvane::Instance->Error(error);
}

// The profile of the left seat's player, drawn as a fetched record draws.
void ShowProfile() {
    PlayerView& seat = LeftSeat();
    // A seat may have no user item, and then a fixed name is used. Otherwise the profile carries
    // the same name as the seat.
    const std::string name = seat.GetUserItem() ? seat.GetUserItem()->Username : "Boris";
    PopupController::Instance->ShowPopup(PopupType::UserProfile, std::make_shared<PopupProfileArgs>("2"),
                                         *seat.LeagueFrame->GetRectTransform());
    // Looked up after the popup has been shown. The record below has the id "2" that was given in
    // the arguments, so both speak of the same player.
    Popup* popup = PopupController::Instance->GetPopup(PopupType::UserProfile);
    auto* profile = popup ? popup->Container->GetComponent<OtherUserProfile>() : nullptr;
    if (!profile)
        return;
    const UserRating rating(WriteJson(Json{
        {"id", "2"},
        {"username", name},
        {"rating", 1180},
        {"league", 3},
        {"division", 2},
        {"place_1", 12},
        {"place_2", 9},
        {"place_3", 6},
        {"chat_settings",
         {{"is_game_phrases_allowed", true}, {"is_game_smiles_allowed", true}, {"is_virtual_gifts_allowed", true}}}}));
    // The view and the chat buttons are updated by separate calls; with the first alone the
    // buttons would not reflect the chat settings of this record.
    profile->UserProfileView->SetRating(rating, false);
    profile->UpdateChatButtons(rating);
}

void Register(const std::string& name, const std::function<void()>& buildTable, std::function<void()> action) {
    // Both functions are captured by value, since `buildTable` is a reference to the caller's
    // object and the scene is built later.
    Service<SceneManager>().Register(name, [buildTable, action] {
        MenuDemo::StoreSession();
        UserPreferenceManager& preferences = *Managers::Instance()->Preferences();
        // Set before the table is built, so it finds single-player enabled and a new game asked
        // for.
        preferences.SetSingleplayerGameOptions("new");
        preferences.SetSingleplayerEnabled(true);
        buildTable();
        auto& shot = GameObject::Create("Demo").AddComponent<MenuShot>();
        shot.Delay = Dealt;
        shot.Action = action;
    });
}

} // namespace

void TablePopupsDemo::Register(std::function<void()> buildTable) {
    // Qualified because a plain Register would find this method instead of the helper.
    // `buildTable` is passed on to each scene in turn and so must not be moved from.
    qv::Register("game play profile demo", buildTable, ShowProfile);
    qv::Register("game play photo viewer demo", buildTable, [] { LeftSeat().ShowPlayerAvatar(); });
    qv::Register("game play no chips demo", buildTable, [] { RefuseGift(6); });
    qv::Register("game play no gems demo", buildTable, [] { RefuseGift(11); });
    // Goes through the table's own handler, while the gifts settings below are opened on the popup
    // controller directly.
    qv::Register("game play store demo", buildTable, [] { HidePopups::Instance->ShowStore(); });
    qv::Register("game play gifts settings demo", buildTable,
                 [] { PopupController::Instance->ShowPopup(PopupType::GiftsSettings); });
}

} // namespace qv
