/*
 * Shows the custom-room screens and popups of the menu with fixed data in place of a server's.
 * JSON literals are parsed into the usual records and handed to the live views, so drawing takes
 * its normal path from there on. A scene is an action given to MenuDemo::RegisterShot, which first
 * opens a screen or popup and then fills it. Where the views must have started before they can
 * take data, the filling goes through AfterStart and so runs a frame later.
 */
#include "app/demo/MenuDemo.h"

#include "backend/records/FriendsListDTO.h"
#include "backend/records/RoomListDTO.h"
#include "backend/socket/CustomRoomChannel.h"
#include "core/managers/Managers.h"
#include "core/popups/PopupController.h"
#include "core/preferences/UserPreferenceManager.h"
#include "menu/navigation/MenuAnimator.h"
#include "menu/rooms/InviteFriendsToRoomPopup.h"
#include "menu/rooms/RoomJoin.h"
#include "menu/rooms/RoomJoinPanel.h"
#include "menu/rooms/RoomPass.h"
#include "menu/rooms/RoomPopupArgs.h"
#include "menu/rooms/RoomView.h"
#include "menu/rooms/RoomViewInviteOptions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/MethodTable.h"

namespace qv {

using namespace platform;

namespace {

// Runs its action on the frame after its own start, once the screens it acts on have started.
class Later : public Component {
public:
    // Assigned by AfterStart once the component has been added, so Act tests it and skips an empty
    // one.
    std::function<void()> Action;

protected:
    // Invoke finds its target by name, so "Act" must be listed here with the spelling that Start
    // uses. The base class adds its own methods first, which keeps them callable by name too.
    void DeclareMethods(MethodTable& methods) const override {
        Component::DeclareMethods(methods);
        methods.Add("Act", &Later::Act);
    }
    void Start() override { Invoke("Act", 0); }

private:
    void Act() {
        if (Action)
            Action();
    }
};

// Makes a new object for each call, so several delayed actions can wait side by side. The object
// stays in the scene after its action has run.
void AfterStart(std::function<void()> action) {
    GameObject::Create("Later").AddComponent<Later>().Action = std::move(action);
}

// Ann, id "1", is both the owner and a confirmed player, which makes this the user's own room;
// Vera is the guest who has not confirmed. The room_id "c7" has to agree with the id given to
// SetRoomId in ShowWaitingRoom.
constexpr const char* RoomState = R"({"type":"update_room","room_id":"c7","roomname":"Evening","room_owner":"1",
  "chips_bet":500,"roomtype":2,"gamestate":0,"action_player":0,
  "rules":{"golden_round":1,"ace_marriage":true,"auto_fall_555":true,"bids_step_5":false,"win_1001":false},
  "players":[{"id":"1","username":"Ann","country":"BEL","rating":1520,"chips":2500,"league":3,"position":1,
              "confirm":true,"place_1":4,"place_2":3,"place_3":2},
             {"id":"7","username":"Vera","country":"CHE","rating":980,"chips":1200,"position":2,
              "confirm":false,"place_1":1,"place_2":1,"place_3":1}]})";

// The waiting room of the user's own room, with a guest seated.
void ShowWaitingRoom(std::function<void()> then = nullptr) {
    MenuAnimator& menu = MenuDemo::Menu();
    // The home parts are switched off by hand and the room view is put in place directly, since no
    // menu transition is run here to do it.
    menu.Home->GetGameObject().SetActive(false);
    menu.MenuHelpButton->SetActive(false);
    menu.UserProfile->GetGameObject().SetActive(false);
    // The view gets its room before it is activated, so it already knows its id when it starts and
    // when the update for "c7" comes in.
    RoomView::Instance->SetRoomId("Evening", "1234", 500, "c7");
    menu.RoomView->AnchoredPosition = {0, 0};
    menu.RoomView->GetGameObject().SetActive(true);
    // `then` is captured by value because this function has returned by the time the closure runs.
    AfterStart([then] {
        // Raised on the channel's event as an incoming room update, so it reaches the handlers
        // subscribed by then; hence the wait for the view's start. `then` follows the raise and
        // finds the guest already seated.
        CustomRoomChannel::Lists().UpdateRoomReceived.Raise(GameCommand(JsonNode::Parse(RoomState)));
        if (then)
            then();
    });
}

// The rows cover different cases: g1 is a game the user "1" already plays in, c2 has a passcode,
// c3 has an empty name and its own rules, and c4 has a name outside ASCII. Rooms without "rules"
// or "league" show that those keys may be absent.
constexpr const char* RoomList = R"({"user_id":"1",
  "member_games":[{"server":"gameplay","id":"g1","chips_bet":100,"gamestate":8,"roomname":"Friday","room_owner":"1",
                   "passcode":false,"players":[{"id":"1","username":"Ann"},{"id":"5","username":"Oleg"},
                                               {"id":"6","username":"Mila"}]}],
  "member_rooms":[],
  "rooms":[{"server":"custom_room","id":"c2","chips_bet":500,"gamestate":0,"roomname":"Evening","room_owner":"7",
            "passcode":true,"players":[{"id":"7","username":"Vera","league":2}]},
           {"server":"custom_room","id":"c3","chips_bet":5000,"gamestate":0,"roomname":"","room_owner":"8",
            "passcode":false,"rules":{"golden_round":1,"ace_marriage":false,"auto_fall_555":true,
                                       "bids_step_5":true,"win_1001":true},
            "players":[{"id":"8","username":"Anton"},{"id":"9","username":"Dasha"}]},
           {"server":"custom_room","id":"c4","chips_bet":1000,"gamestate":0,"roomname":"Кофе и карты",
            "room_owner":"10","passcode":false,"players":[{"id":"10","username":"Kirill"}]}]})";

void ShowRoomList() {
    MenuDemo::ShowSelectGame(0);
    // The transition starts from the select-game screen, so ShowSelectGame has to come first.
    MenuDemo::Menu().SelectGameToRoomList();
    AfterStart([] {
        // Found by its scene path, so the names of the canvas and the list object must stay in
        // step with this string.
        RoomJoin* join = GameObject::FindInScene("Canvas/Rooms List")->GetComponent<RoomJoin>();
        const UserRating rating = Managers::Instance()->Preferences()->GetUserRating();
        // The cells are made by the same static function of RoomJoin from the parsed list and the
        // user's rating, then go straight to the panel without a request.
        join->JoinPanel->ReloadData(RoomJoin::Cells(RoomListDTO(RoomList), rating, nullptr));
        // Filling the panel directly goes past RoomJoin itself, so its empty state is switched off
        // here.
        join->EmptyState->SetActive(false);
    });
}

// Three friends with three different values of online_status: "lobby", "roomtype_2" and an empty
// one. All of them allow invites, and none is the user "1", the one player named in the invite
// arguments below.
constexpr const char* Friends = R"({"data":{"friends_amount":3,"friends_amount_max":100,"list":[
  {"id":"1","status":2,"friend_id":"7","friend":{"id":"7","username":"Vera","chips":1200,"rating":980,
   "online_status":"lobby","allow_game_invites":true}},
  {"id":"2","status":2,"friend_id":"8","friend":{"id":"8","username":"Anton","chips":640,"rating":1210,
   "online_status":"roomtype_2","allow_game_invites":true}},
  {"id":"3","status":2,"friend_id":"9","friend":{"id":"9","username":"Dasha","chips":90,"rating":700,
   "online_status":"","allow_game_invites":true}}]}})";

// Needs the popup controller of a built menu, so it is called from within the shots' actions and
// not while they are being registered.
void ShowPopup(PopupType type, PopupArgsPtr args) {
    PopupController::Instance->ShowPopup(type, std::move(args));
}

} // namespace

void RoomsDemo::Register() {
    MenuDemo::RegisterShot("room create demo", [] {
        MenuDemo::ShowSelectGame(0);
        MenuDemo::Menu().SelectGameToRoomCreate();
    });
    MenuDemo::RegisterShot("room list demo", [] { ShowRoomList(); });
    MenuDemo::RegisterShot("room waiting owner demo", [] { ShowWaitingRoom(); });
    // The options are opened from `then`, after the room update, so they lie over a room that
    // already shows its players.
    MenuDemo::RegisterShot("invite options demo",
                           [] { ShowWaitingRoom([] { RoomView::Instance->RoomViewInviteOptions->ShowOptions(); }); });
    MenuDemo::RegisterShot("pin pad demo", [] {
        auto args = std::make_shared<RoomPassArgs>();
        args->Type = 1;
        ShowPopup(PopupType::NewRoomPass, args);
        // The pad is looked up after its popup has been shown. Adding 4 and then 2 pictures it
        // with digits entered.
        RoomPass* pad = GameObject::FindInScene("Canvas/Popups/Room Pass/Card")->GetComponent<RoomPass>();
        pad->Add(4);
        pad->Add(2);
    });
    MenuDemo::RegisterShot("room rules demo", [] {
        // Two rules are set; the others keep the defaults of GameRules.
        GameRules rules;
        rules.GoldenRound = 1;
        rules.Win1001 = true;
        ShowPopup(PopupType::RoomRules, std::make_shared<RoomRulesArgs>(rules));
    });
    MenuDemo::RegisterShot("room join error demo",
                           [] { ShowPopup(PopupType::RoomJoinError, std::make_shared<RoomErrorArgs>(6)); });
    MenuDemo::RegisterShot("invite friends demo", [] {
        auto args = std::make_shared<InviteFriendsToRoomArgs>();
        args->RoomId = "c7";
        args->PassCode = "1234";
        // The room holds its owner alone, so no friend in the list is already seated in it.
        args->Players = {"1"};
        ShowPopup(PopupType::FreeRoomInvite, args);
        // The popup is shown first and then given the parsed list by hand, in the place of a
        // fetched one.
        GameObject::FindInScene("Canvas/Popups/Invite Friends/Card")
            ->GetComponent<InviteFriendsToRoomPopup>()
            ->UpdateFriendsList(FriendsListDTO(Friends));
    });
}

} // namespace qv
