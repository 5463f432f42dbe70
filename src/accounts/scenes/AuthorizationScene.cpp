#include "accounts/scenes/AuthorizationScene.h"

#include "accounts/authorization/AuthScreenAnimator.h"
#include "accounts/authorization/AuthorizationLogic.h"
#include "accounts/authorization/HandleAuthErrors.h"
#include "accounts/authorization/RecoverProfilePopup.h"
#include "accounts/scenes/AuthPopups.h"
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

// The three panels that slide; registration is open at start.
void AddPanels(Canvas& canvas, AuthScreenAnimator& animator) {
    Image& registration = AddPanelOf(animator, "Registration", "Scenes/Authorization/Registration");
    GameObject& fields = AddBox(registration, "Fields");
    AddInputField(fields, "Name", At({0, 90}, FieldSize), Term("Scenes/Authorization/Name"));
    AddInputField(fields, "Email", At({0, 10}, FieldSize), Term("Scenes/Authorization/Email"));
    AddInputField(fields, "Password", At({0, -70}, FieldSize), Term("Scenes/Authorization/Password"));
    AddButton(registration, "Sign Up", At({0, -160}, {300, 70}), Term("Scenes/Authorization/SignUp"));
    animator.RegistrationContainer = registration.GetGameObject().GetRectTransform();
    animator.RegistrationFields = fields.GetRectTransform();

    Image& login = AddPanelOf(animator, "Login", "Scenes/Authorization/Login");
    AddField(login, "Email", 60, "Scenes/Authorization/Email");
    AddField(login, "Password", -20, "Scenes/Authorization/Password");
    AddButton(login, "Sign In", At({0, -130}, {300, 70}), Term("Scenes/Authorization/SignIn"));
    login.GetGameObject().SetActive(false);
    animator.LoginContainer = login.GetGameObject().GetRectTransform();

    Image& recover = AddPanelOf(animator, "Recover", "Scenes/Authorization/Recover");
    AddField(recover, "Email", 30, "Scenes/Authorization/Email");
    AddButton(recover, "Send", At({0, -100}, {300, 70}), Term("Scenes/Authorization/Send"));
    recover.GetGameObject().SetActive(false);
    animator.RecoverContainer = recover.GetGameObject().GetRectTransform();

    // The country list itself comes with the welcome popup.
    Image& country = AddPanel(animator, "Choose Country", At({100, 0}, {300, 500}), Theme::Raised);
    AddLabel(country, "Title", At({0, 200}, {260, 50}), Term("Scenes/Authorization/Country"), TitleStyle());
    country.GetGameObject().SetActive(false);
    animator.ChooseCountry = country.GetGameObject().GetRectTransform();

    auto& tabs = AddRow(canvas, "Tabs", At({PanelX, 250}, {560, 70}), 20);
    AddButton(tabs, "Registration", Sized(170, 64), Term("Scenes/Authorization/Registration"), Theme::Secondary)
        .Clicked.Wire(&animator, &AuthScreenAnimator::ShowRegistration);
    AddButton(tabs, "Login", Sized(170, 64), Term("Scenes/Authorization/Login"), Theme::Secondary)
        .Clicked.Wire(&animator, &AuthScreenAnimator::ShowLogin);
    AddButton(tabs, "Recover", Sized(170, 64), Term("Scenes/Authorization/Recover"), Theme::Secondary)
        .Clicked.Wire(&animator, &AuthScreenAnimator::ShowRecover);
}

// A column of provider buttons; their handlers come with the providers.
struct Provider {
    const char* Name;
    const char* Term;
};

constexpr Provider Apple{"Apple", "Scenes/Authorization/WithApple"};
constexpr Provider Google{"Google", "Scenes/Authorization/WithGoogle"};
constexpr Provider Facebook{"Facebook", "Scenes/Authorization/WithFacebook"};
constexpr Provider VK{"VK", "Scenes/Authorization/WithVK"};

GameObject& AddButtonSet(Canvas& canvas, const char* name, std::initializer_list<Provider> providers) {
    auto& column = AddColumn(canvas, name, At({330, -20}, {420, 330}), 24);
    for (const Provider& provider : providers)
        AddButton(column, provider.Name, Sized(400, 80), Term(provider.Term), Theme::Secondary);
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

    logic.ButtonsIOS = AddButtonSet(canvas, "Buttons iOS", {Apple, Google, Facebook});
    logic.ButtonsAndroidGoogle = AddButtonSet(canvas, "Buttons Google Play", {Google, Facebook, VK});
    logic.ButtonsAndroidRustore = AddButtonSet(canvas, "Buttons RuStore", {VK});

    GameObject& block = AddBackdrop(canvas, "Block").GetGameObject();
    block.SetActive(false);
    logic.Block = block;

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
