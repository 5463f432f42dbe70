#include "accounts/scenes/AuthorizationScene.h"

#include "accounts/authorization/AuthScreenAnimator.h"
#include "accounts/authorization/AuthorizationLogic.h"
#include "accounts/authorization/HandleAuthErrors.h"
#include "accounts/authorization/RecoverProfilePopup.h"
#include "accounts/handlers/HandleApple.h"
#include "accounts/handlers/HandleFacebook.h"
#include "accounts/handlers/HandleGoogle.h"
#include "accounts/handlers/HandleGuestIOS.h"
#include "accounts/handlers/HandleVKontakte.h"
#include "accounts/scenes/AuthPopups.h"
#include "accounts/scenes/CountryPickers.h"
#include "accounts/welcome/ChooseCountry.h"
#include "core/scenes/SceneNames.h"
#include "platform/Engine.h"
#include "platform/scene/SceneManager.h"

#include <string>

namespace qv::AuthorizationScene {

using namespace platform;
using namespace platform::ui;

namespace {

constexpr Vector2 PanelSize{560, 430};
constexpr Vector2 FieldSize{460, 64};
constexpr float PanelX = -300;

// The panels' own x positions are 0 where they show; the animator's rectangle puts them on the left.
Image& AddPanelOf(Parent parent, const char* name, const char* title) {
    Image& panel = AddPanel(parent, name, At({}, PanelSize));
    AddLabel(panel, "Title", At({0, 170}, {500, 60}), Term(title), TitleStyle());
    return panel;
}

void AddField(Image& panel, const char* name, float y, const char* placeholder) {
    AddInputField(panel, name, At({0, y}, FieldSize), Term(placeholder));
}

// No screen signs in by e-mail, so the panels' own buttons would do nothing: they stay hidden.
void AddEmailButton(Image& panel, const char* name, float y, const char* term) {
    AddButton(panel, name, At({0, y}, {300, 70}), Term(term)).GetGameObject().SetActive(false);
}

// The three panels that slide; registration is open at start.
void AddPanels(Canvas& canvas, AuthScreenAnimator& animator) {
    Image& registration = AddPanelOf(animator, "Registration", "Scenes/Authorization/Registration");
    GameObject& fields = AddBox(registration, "Fields");
    AddInputField(fields, "Name", At({0, 90}, FieldSize), Term("Scenes/Authorization/Name"));
    AddInputField(fields, "Email", At({0, 10}, FieldSize), Term("Scenes/Authorization/Email"));
    AddInputField(fields, "Password", At({0, -70}, FieldSize), Term("Scenes/Authorization/Password"));
    AddEmailButton(registration, "Sign Up", -160, "Scenes/Authorization/SignUp");
    // The chosen country's flag, which opens the list.
    Button& flag = AddButton(registration, "Country", At({220, 170}, {84, 56}), "", Theme::Sunken);
    Image& flagImage = AddImage(flag, "Flag", Fill(Insets::All(6)));
    animator.RegistrationContainer = registration.GetGameObject().GetRectTransform();
    animator.RegistrationFields = fields.GetRectTransform();

    Image& login = AddPanelOf(animator, "Login", "Scenes/Authorization/Login");
    AddField(login, "Email", 60, "Scenes/Authorization/Email");
    AddField(login, "Password", -20, "Scenes/Authorization/Password");
    AddEmailButton(login, "Sign In", -130, "Scenes/Authorization/SignIn");
    login.GetGameObject().SetActive(false);
    animator.LoginContainer = login.GetGameObject().GetRectTransform();

    Image& recover = AddPanelOf(animator, "Recover", "Scenes/Authorization/Recover");
    AddField(recover, "Email", 30, "Scenes/Authorization/Email");
    AddEmailButton(recover, "Send", -100, "Scenes/Authorization/Send");
    recover.GetGameObject().SetActive(false);
    animator.RecoverContainer = recover.GetGameObject().GetRectTransform();

    ChooseCountry& country = CountryPickers::AddChooseCountry(animator, &flagImage);
    flag.Clicked.Wire(&country, &ChooseCountry::Show);

    auto& tabs = AddRow(canvas, "Tabs", At({PanelX, 250}, {560, 70}), 20);
    AddButton(tabs, "Registration", Sized(170, 64), Term("Scenes/Authorization/Registration"), Theme::Secondary)
        .Clicked.Wire(&animator, &AuthScreenAnimator::ShowRegistration);
    AddButton(tabs, "Login", Sized(170, 64), Term("Scenes/Authorization/Login"), Theme::Secondary)
        .Clicked.Wire(&animator, &AuthScreenAnimator::ShowLogin);
    AddButton(tabs, "Recover", Sized(170, 64), Term("Scenes/Authorization/Recover"), Theme::Secondary)
        .Clicked.Wire(&animator, &AuthScreenAnimator::ShowRecover);
}

// The provider buttons of each set call the scene's one handler of their provider.
struct Handlers {
    HandleApple& Apple;
    HandleGoogle& Google;
    HandleFacebook& Facebook;
    HandleVKontakte& VK;
    HandleGuestIOS& Guest;
};

Handlers AddHandlers(Canvas& canvas, GameObject& block) {
    GameObject& object = AddBox(canvas, "Providers");
    Handlers handlers{object.AddComponent<HandleApple>(), object.AddComponent<HandleGoogle>(),
                      object.AddComponent<HandleFacebook>(), object.AddComponent<HandleVKontakte>(),
                      object.AddComponent<HandleGuestIOS>()};
    for (SignInHandler* handler : std::initializer_list<SignInHandler*>{
             &handlers.Apple, &handlers.Google, &handlers.Facebook, &handlers.VK, &handlers.Guest})
        handler->Block = block;
    return handlers;
}

struct Provider {
    const char* Name;
    const char* Term;
    void (*Wire)(Button& button, Handlers& handlers);
};

constexpr Provider Apple{"Apple", "Scenes/Authorization/WithApple",
                         [](Button& b, Handlers& h) { b.Clicked.Wire(&h.Apple, &HandleApple::LogIn); }};
constexpr Provider Google{"Google", "Scenes/Authorization/WithGoogle",
                          [](Button& b, Handlers& h) { b.Clicked.Wire(&h.Google, &HandleGoogle::Auth); }};
constexpr Provider Facebook{"Facebook", "Scenes/Authorization/WithFacebook",
                            [](Button& b, Handlers& h) { b.Clicked.Wire(&h.Facebook, &HandleFacebook::LogIn); }};
constexpr Provider VK{"VK", "Scenes/Authorization/WithVK",
                      [](Button& b, Handlers& h) { b.Clicked.Wire(&h.VK, &HandleVKontakte::Auth); }};
constexpr Provider Guest{"Guest", "Scenes/Authorization/AsGuest",
                         [](Button& b, Handlers& h) { b.Clicked.Wire(&h.Guest, &HandleGuestIOS::Check); }};

GameObject& AddButtonSet(Canvas& canvas, const char* name, Handlers& handlers,
                         std::initializer_list<Provider> providers) {
    auto& column = AddColumn(canvas, name, At({330, -20}, {420, 330}), 24);
    for (const Provider& provider : providers)
        provider.Wire(AddButton(column, provider.Name, Sized(400, 80), Term(provider.Term), Theme::Secondary),
                      handlers);
    return column.GetGameObject();
}

void AddRecoverPopup(PopupController& controller) {
    const AuthPopups::Card card = AuthPopups::AddCard(controller, PopupType::RecoverProfile, "Recover Profile",
                                                      "Popup/RecoverProfile/Title", "Popup/RecoverProfile/Message");
    auto& recover = card.Dialog.GetGameObject().AddComponent<RecoverProfilePopup>();
    AuthPopups::AddCardButton(card, "Cancel", "Popup/RecoverProfile/Cancel", -140, Theme::Secondary)
        .Clicked.Wire(&recover, &RecoverProfilePopup::Cancel);
    AuthPopups::AddCardButton(card, "Recover", "Popup/RecoverProfile/Recover", 140)
        .Clicked.Wire(&recover, &RecoverProfilePopup::Recover);
}

void AddBannedPopup(PopupController& controller) {
    const AuthPopups::Card card = AuthPopups::AddCard(controller, PopupType::AuthError10, "Auth Error 10",
                                                      "Popup/AuthError10/Title", "Popup/AuthError10/Message");
    AuthPopups::AddCardButton(card, "OK", "Popup/AuthError10/OK", 0).Clicked.Wire(&card.Dialog, &Popup::Hide);
}

void BuildScene() {
    AddCamera();
    Canvas& canvas = AddCanvas("Canvas");
    AddBackdrop(canvas, "Background", Theme::Background);
    AddLabel(canvas, "Title", At({0, 320}, {1000, 80}), Term("Scenes/Authorization/Title"), TitleStyle());

    GameObject& logicObject = AddBox(canvas, "Authorization");
    auto& logic = logicObject.AddComponent<AuthorizationLogic>();
    logicObject.AddComponent<HandleAuthErrors>();

    auto& animator = Add<AuthScreenAnimator>(canvas, "Panels", At({PanelX, -20}, PanelSize));
    AddPanels(canvas, animator);

    GameObject& block = AddBackdrop(canvas, "Block").GetGameObject();
    block.SetActive(false);
    logic.Block = block;
    Handlers handlers = AddHandlers(canvas, block);

    logic.ButtonsIOS = AddButtonSet(canvas, "Buttons iOS", handlers, {Apple, Google, Facebook, Guest});
    GameObject& storeSet = AddButtonSet(canvas, "Buttons Google Play", handlers, {Google, Facebook, VK});
    logic.ButtonsAndroidGoogle = storeSet;
    logic.ButtonsAndroidRustore = AddButtonSet(canvas, "Buttons RuStore", handlers, {VK});
    // The set of the store builds carries the button that fades during a Facebook sign-in.
    handlers.Facebook.ButtonFbLogIn = storeSet.Find("Facebook")->AddComponent<CanvasGroup>();
    // The overlay stays on top of the buttons.
    block.SetAsLastSibling();

    PopupController& popups = AuthPopups::AddController(canvas);
    AddRecoverPopup(popups);
    AddBannedPopup(popups);
    AuthPopups::AddUpdateClient(popups);
}

} // namespace

void Build() {
    BuildScene();
}

void Register() {
    Service<SceneManager>().Register(std::string(SceneNames::Authorization), Build);
}

} // namespace qv::AuthorizationScene
