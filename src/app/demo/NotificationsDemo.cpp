/*
 * Registers scenes that show toasts, a reward popup, the mini wallet and the recharge button with
 * fixed data. All but the last scene build the menu with a stored session and the recharge button,
 * then hand their action to a MenuShot that runs it after the components have started. The last
 * one prepares a single-player game, calls the table builder it was given and raises its toast
 * after a delay.
 */
#include "app/demo/NotificationsDemo.h"

#include "app/demo/MenuDemo.h"
#include "backend/records/CurrencyDTO.h"
#include "backend/records/NotificationData.h"
#include "core/managers/Managers.h"
#include "core/popups/PopupController.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/records/QSession.h"
#include "core/records/profile/UserRating.h"
#include "menu/notifications/NotificationsPanel.h"
#include "menu/rewards/MiniWallet.h"
#include "menu/rewards/ObtainRewardArgs.h"
#include "menu/scene/MainMenuScene.h"
#include "platform/Engine.h"
#include "platform/data/Json.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/MethodTable.h"
#include "platform/scene/SceneManager.h"
#include "store/recharge/RechargeBuilder.h"
#include "store/recharge/RechargeButton.h"

#include <string>

namespace qv {

using namespace platform;

namespace {

// Every toast gets the same record shape, whatever its type; callers give each a different `ref`,
// from 1 to 4.
NotificationData Sender(const char* type, int ref, const char* name) {
    return NotificationData(
        WriteJson(Json{{"type", type}, {"ref", ref}, {"sender_username", name}, {"room_id", "R1"}}));
}

void Menu(const std::string& name, std::function<void()> action) {
    Service<SceneManager>().Register(name, [action] {
        MenuDemo::StoreSession();
        MainMenuScene::Build();
        // Added after the build, into the finished menu; ShowChips later looks for the button by
        // its path under Canvas/Home.
        RechargeBuilder::AddToMenu();
        GameObject::Create("Demo").AddComponent<MenuShot>().Action = action;
    });
}

void ShowChips(const char* state) {
    // If the button is not at this path, the scene simply stays as built.
    if (GameObject* button = GameObject::FindInScene("Canvas/Home/Recharge Button"))
        button->GetComponent<RechargeButton>()->TryShowChips(CurrencyDTO(state));
}

} // namespace

void NotificationsDemo::Register(std::function<void()> buildTable) {
    Menu("toasts demo", [] {
        // Dereferenced unchecked: this scene relies on the built menu to provide the panel.
        NotificationsPanel& panel = *NotificationsPanel::Instance;
        panel.AddFriendInviteAcceptedItem(Sender("friend_invite_accepted", 1, "Vera"), nullptr, false);
        panel.AddValuableGiftReceivedItem(Sender("valuable_gift", 2, "Oleg"), nullptr, false);
        panel.AddInviteToFreeGameItem(Sender("invite_to_free_game", 3, "Mila"), nullptr, nullptr);
    });
    Menu("obtain reward demo", [] {
        Reward reward(R"({"id":"1","reason":1,"obtained":false,"chips_amount":500})");
        PopupController::Instance->ShowPopup(PopupType::ObtainReward, std::make_shared<ObtainRewardArgs>(reward));
    });
    Menu("mini wallet demo", [] {
        if (MiniWallet::Instance)
            MiniWallet::Instance->Show(nullptr, 500);
    });
    Menu("recharge title demo", [] { ShowChips(R"({"amount":950,"diff":0,"seconds":10,"refill":100,"max":1000})"); });
    Menu("recharge countdown demo",
         [] { ShowChips(R"({"amount":400,"diff":0,"seconds":3725,"refill":100,"max":1000})"); });
    Service<SceneManager>().Register("toast invite table demo", [buildTable] {
        UserPreferenceManager& preferences = *Managers::Instance()->Preferences();
        // The options are stored before buildTable runs, so that they are already in the
        // preferences while the table is being built.
        preferences.SetSingleplayerGameOptions("new");
        preferences.SetSingleplayerEnabled(true);
        buildTable();
        auto& action = GameObject::Create("Demo").AddComponent<MenuShot>();
        // Once the cards are dealt, a second before the picture.
        action.Delay = 11;
        // The panel is looked up when the delay has passed and not captured now, and the toast is
        // skipped if there is none by then.
        action.Action = [] {
            if (NotificationsPanel::Instance)
                NotificationsPanel::Instance->AddInviteToFreeGameItem(Sender("invite_to_free_game", 4, "Kirill"),
                                                                      nullptr, nullptr);
        };
    });
}

} // namespace qv
