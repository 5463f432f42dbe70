/*
 * Puts the client together from its layers. RegisterContent fills the current engine with
 * managers, art and scenes, and binds two scene names to the builders in this same code. Those
 * builders make the table or the menu from its own layer's scene and then add or swap in parts of
 * the other layers, finding some of them by object name. A builder therefore has to run its
 * layer's Build first, and the names it looks up must match the objects built there.
 */
#include "app/Content.h"

#include "accounts/handlers/VkMessageHandler.h"
#include "accounts/scenes/AuthorizationScene.h"
#include "accounts/scenes/ServerUnavailableScene.h"
#include "accounts/scenes/StartScene.h"
#include "app/RegisterManagers.h"
#include "app/TablePopups.h"
#include "app/demo/ChatDemo.h"
#include "app/demo/FriendsDemo.h"
#include "app/demo/MenuDemo.h"
#include "app/demo/NotificationsDemo.h"
#include "app/demo/OnlineDemo.h"
#include "app/demo/PacksDemo.h"
#include "app/demo/PlatformDemo.h"
#include "app/demo/PopupsDemo.h"
#include "app/demo/ProfilesDemo.h"
#include "app/demo/SignInDemo.h"
#include "app/demo/SkinsDemo.h"
#include "app/demo/StoreDemo.h"
#include "app/demo/StoreScreenDemo.h"
#include "app/demo/TablePopupsDemo.h"
#include "app/demo/TurnDemo.h"
#include "app/demo/WidgetsDemo.h"
#include "core/art/GameArt.h"
#include "core/audio/AudioContent.h"
#include "core/popups/PopupController.h"
#include "core/scenes/SceneNames.h"
#include "gameend/chat/ChatBuilders.h"
#include "gameend/chat/DlcTablePacks.h"
#include "gameend/demo/PodiumDemo.h"
#include "gameend/demo/ScoreListDemo.h"
#include "gameend/podium/PodiumScreens.h"
#include "gameend/scorelist/ScoreListPanel.h"
#include "menu/loading/LoadingScreenLogic.h"
#include "menu/loading/LoadingScreenTemplate.h"
#include "menu/notifications/NotificationsScene.h"
#include "menu/scene/MainMenuScene.h"
#include "platform/Engine.h"
#include "platform/scene/SceneManager.h"
#include "social/friends/FriendsBuilders.h"
#include "social/scene/ProfileBuilders.h"
#include "store/boosters/BoostersScreen.h"
#include "store/recharge/RechargeBuilder.h"
#include "store/scene/StoreBuilders.h"
#include "store/skins/SkinsBuilders.h"
#include "store/view/StoreScreen.h"
#include "table/Quorvane.h"
#include "table/TableContent.h"
#include "table/demo/TableDemo.h"
#include "table/scene/GamePlayScene.h"
#include "table/views/HidePopups.h"

namespace qv {

namespace {

// Binds the name to BuildGamePlay rather than to GamePlayScene::Build, so that opening the scene
// by name brings the chat, the packs and the popups with it.
void RegisterGamePlayChat() {
    platform::Service<platform::SceneManager>().Register(std::string(SceneNames::GamePlay), BuildGamePlay);
}

// The main menu with the store's no-gems popup, which a purchase with gems opens when the gems run short, and the
// free-chips button on the home screen, whose chips fly to the mini profile's balance.
void RegisterMainMenuStore() {
    MainMenuScene::Register();
    // The menu's name leads to BuildMainMenu, which adds the store, profile and friends parts to
    // what MainMenuScene::Build makes.
    platform::Service<platform::SceneManager>().Register(std::string(SceneNames::MainMenu), BuildMainMenu);
}

} // namespace

// The scene "game play" with the real chat, the downloaded packs and the menu's loading screen in the place of the
// table's stand-ins; gifts fly over the seats' canvas.
void BuildGamePlay() {
    // The table gets its score list and its podium through these two functions. The lambda spells
    // out its return type so that the panel's address is passed on as the TableScoreList
    // interface.
    Quorvane& table =
        GamePlayScene::Build([](platform::Canvas& canvas) -> TableScoreList* { return &ScoreListPanel::Build(canvas); },
                             &PodiumScreens::BuildForTable);
    // The object is fetched before its component is destroyed, because table.Packs can no longer
    // be used afterwards. The new component goes on the same object, and the field is set again at
    // once so that the table is not left with a dead pointer.
    platform::GameObject& packsObject = table.Packs->GetGameObject();
    table.Packs->DestroyImmediate();
    table.Packs = packsObject.AddComponent<DlcTablePacks>();
    // When the template gives nothing, the table keeps the loading screen it was built with; the
    // old one is destroyed only once a replacement is in hand.
    if (LoadingScreenLogic* loading = LoadingScreenTemplate::Instantiate()) {
        if (table.LoadingScreen)
            table.LoadingScreen->DestroyImmediate();
        table.LoadingScreen = loading;
    }
    // The canvas is a precondition: the result is used without a test, so its name must stay the
    // same as in the table scene. "HidePopups" is optional, and the chat then gets a null pointer
    // for it.
    platform::GameObject& seats = *platform::GameObject::FindInScene("Table Canvas");
    platform::GameObject* overlays = table.GetGameObject().Find("HidePopups");
    chat::InstallTableChat(table, *seats.GetComponent<platform::RectTransform>(),
                           overlays ? overlays->GetComponent<HidePopups>() : nullptr);
    NotificationsScene::InstallInTable();
    InstallTablePopups(table);
}

// The scene is built first because the steps after it install into what stands there. Without
// "Canvas/Popups" or its controller the no-gems popup is left out and the remaining steps still
// run.
void BuildMainMenu() {
    MainMenuScene::Build();
    platform::GameObject* popups = platform::GameObject::FindInScene("Canvas/Popups");
    if (PopupController* controller = popups ? popups->GetComponent<PopupController>() : nullptr)
        StoreBuilders::AddNoGemsPopup(*controller);
    ProfileBuilders::InstallInMenu();
    FriendsBuilders::InstallInMenu();
    RechargeBuilder::AddToMenu();
    StoreScreen::AddToMenu();
    BoostersScreen::AddToMenu();
    SkinsBuilders::InstallInMenu();
}

// Must run before a scene is looked up or the managers are initialised. PrintUsage calls it on an
// engine that InstallBackends has not touched, so a step added here has to manage with the
// headless defaults.
void RegisterContent() {
    RegisterManagers();
    RegisterAudioContent();
    GameArt::Register();
    RegisterTableContent();
    StartScene::Register();
    VkMessageHandler::InstallOnFirstScene();
    AuthorizationScene::Register();
    RegisterGamePlayChat();
    RegisterMainMenuStore();
    ServerUnavailableScene::Register();
    // The demos are registered in every run, so that --scene can open them and the usage text can
    // list them.
    PlatformDemo::Register();
    PopupsDemo::Register();
    WidgetsDemo::Register();
    TableDemo::Register();
    ScoreListDemo::Register();
    ChatDemo::Register();
    PacksDemo::Register();
    OnlineDemo::Register();
    PodiumDemo::Register();
    SignInDemo::Register();
    MenuDemo::Register();
    StoreDemo::Register();
    StoreScreenDemo::Register();
    SkinsDemo::Register();
    ProfilesDemo::Register();
    FriendsDemo::Register();
    TurnDemo::Register();
    // These two demos are handed the full table builder, so they can work on the same table as the
    // client's.
    NotificationsDemo::Register(BuildGamePlay);
    TablePopupsDemo::Register(BuildGamePlay);
}

// Callers turn the pointer into a std::string, so Name has to end with a zero, as a whole string
// literal does.
const char* FirstScene() {
    return StartScene::Name.data();
}

} // namespace qv
