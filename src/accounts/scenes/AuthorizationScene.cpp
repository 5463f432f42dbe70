/*
 * Builds the sign-in scene in code and registers it under its name. Build makes the canvas, the
 * logic object, three sliding panels with their tabs, the provider handlers, a button set each for
 * iOS, Google Play and RuStore, and last the popups. The handlers live on one object and share one
 * input-blocking overlay, so buttons of different sets reach the same handler. Creation order
 * matters: the overlay must exist before the handlers, the handlers before the buttons, and what
 * is added later is drawn on top.
 */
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

constexpr Vector2 PanelSize{640, 430};
constexpr Vector2 FieldSize{460, 64};
// At a width of 640 the panels span -565 to 75, left of the button sets, whose column is 400 wide
// around 340 and so starts at 140.
constexpr float PanelX = -245;
// The registration fields stand right of the middle, so that when they step 200 to the left the country list,
// which stops 100 left of the panel's right edge, has the room they leave.
constexpr Vector2 RegistrationFieldSize{380, 64};
// After the step of 200 the centre is at -125, and a field 380 wide spans -315 to 65, still inside
// the panel's left edge at -320.
constexpr float RegistrationFieldsX = 75;

// The tab of the panel that is open stands out: registration, login, recover.
class TabsOfOpenPanel : public Component {
public:
    Ref<AuthScreenAnimator> Animator;
    // In the order registration, login, recover; the flags in LateUpdate are matched to them by
    // index.
    std::vector<Ref<Image>> Faces;

protected:
    void LateUpdate() override {
        // Nothing is coloured until all three faces are there, as the loop indexes them without a
        // further check of the size.
        if (!Animator || Faces.size() != 3)
            return;
        // Asks the animator on each pass instead of listening to it, so the tabs follow whatever
        // opened a panel.
        const bool open[] = {Animator->RegistrationIsOpen(), Animator->LoginIsOpen(), Animator->RecoverIsOpen()};
        for (int i = 0; i < 3; ++i)
            if (Faces[i])
                Faces[i]->SetColor(open[i] ? Theme::Secondary : Theme::Sunken);
    }
};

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
    // The box holds the fields alone, so they can step aside together while the title and flag
    // stay put.
    GameObject& fields = AddBox(registration, "Fields");
    AddInputField(fields, "Name", At({RegistrationFieldsX, 90}, RegistrationFieldSize),
                  Term("Scenes/Authorization/Name"));
    AddInputField(fields, "Email", At({RegistrationFieldsX, 10}, RegistrationFieldSize),
                  Term("Scenes/Authorization/Email"));
    AddInputField(fields, "Password", At({RegistrationFieldsX, -70}, RegistrationFieldSize),
                  Term("Scenes/Authorization/Password"));
    AddEmailButton(registration, "Sign Up", -160, "Scenes/Authorization/SignUp");
    // The chosen country's flag, which opens the list.
    Button& flag = AddButton(registration, "Country", At({260, 170}, {84, 56}), "", Theme::Sunken);
    Image& flagImage = AddImage(flag, "Flag", Fill(Insets::All(6)));
    animator.RegistrationContainer = registration.GetGameObject().GetRectTransform();
    animator.RegistrationFields = fields.GetRectTransform();

    Image& login = AddPanelOf(animator, "Login", "Scenes/Authorization/Login");
    AddField(login, "Email", 60, "Scenes/Authorization/Email");
    AddField(login, "Password", -20, "Scenes/Authorization/Password");
    AddEmailButton(login, "Sign In", -130, "Scenes/Authorization/SignIn");
    // Hidden at start, but still handed to the animator, which opens it when its tab is clicked.
    login.GetGameObject().SetActive(false);
    animator.LoginContainer = login.GetGameObject().GetRectTransform();

    Image& recover = AddPanelOf(animator, "Recover", "Scenes/Authorization/Recover");
    AddField(recover, "Email", 30, "Scenes/Authorization/Email");
    AddEmailButton(recover, "Send", -100, "Scenes/Authorization/Send");
    recover.GetGameObject().SetActive(false);
    animator.RecoverContainer = recover.GetGameObject().GetRectTransform();

    // Must run before animator.ChooseCountry is dereferenced below: the list has to exist by then.
    ChooseCountry& country = CountryPickers::AddChooseCountry(animator, &flagImage);
    flag.Clicked.Wire(&country, &ChooseCountry::Show);
    // Its positions count from the panel's right edge.
    RectTransform& list = *animator.ChooseCountry;
    // Both anchors sit at the middle of the right edge: x 0 is that edge, and a stop 100 left of
    // it is x -100.
    list.AnchorMin = list.AnchorMax = {1, 0.5f};

    // Three tabs of 170 with two gaps of 20 take 550 of the 560.
    auto& tabs = AddRow(canvas, "Tabs", At({PanelX, 250}, {560, 70}), 20);
    auto& look = tabs.GetGameObject().AddComponent<TabsOfOpenPanel>();
    look.Animator = animator;
    // Adds a tab and its face together, so the order of the calls below is the order of Faces.
    const auto tab = [&](const char* name, const char* term, void (AuthScreenAnimator::*show)()) {
        Button& button = AddButton(tabs, name, Sized(170, 64), Term(term), Theme::Secondary);
        button.Clicked.Wire(&animator, show);
        look.Faces.push_back(button.GetGameObject().GetComponent<Image>());
    };
    tab("Registration", "Scenes/Authorization/Registration", &AuthScreenAnimator::ShowRegistration);
    tab("Login", "Scenes/Authorization/Login", &AuthScreenAnimator::ShowLogin);
    tab("Recover", "Scenes/Authorization/Recover", &AuthScreenAnimator::ShowRecover);
}

// The provider buttons of each set call the scene's one handler of their provider.
struct Handlers {
    HandleApple& Apple;
    HandleGoogle& Google;
    HandleFacebook& Facebook;
    HandleVKontakte& VK;
    HandleGuestIOS& Guest;
};

// All five handlers sit on one object and get the same overlay. The braces fill the references in
// the order of the struct's members, so both lists must change together.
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
    // A plain function pointer: the lambdas below capture nothing, which lets the entries be
    // constexpr, and get the handlers as an argument.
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

// Each set is built at the same place, so two visible at once would overlap; the logic receives
// all three.
GameObject& AddButtonSet(Canvas& canvas, const char* name, Handlers& handlers,
                         std::initializer_list<Provider> providers) {
    auto& column = AddColumn(canvas, name, At({340, -20}, {400, 330}), 24);
    for (const Provider& provider : providers)
        provider.Wire(AddButton(column, provider.Name, Sized(390, 80), Term(provider.Term), Theme::Secondary),
                      handlers);
    return column.GetGameObject();
}

void AddRecoverPopup(PopupController& controller) {
    const AuthPopups::Card card = AuthPopups::AddCard(controller, PopupType::RecoverProfile, "Recover Profile",
                                                      "Popup/RecoverProfile/Title", "Popup/RecoverProfile/Message");
    // Sits on the popup's own object, which stays active, and not on the face, which is switched
    // off while closed.
    auto& recover = card.Dialog.GetGameObject().AddComponent<RecoverProfilePopup>();
    AuthPopups::AddCardButton(card, "Cancel", "Popup/RecoverProfile/Cancel", -140, Theme::Secondary)
        .Clicked.Wire(&recover, &RecoverProfilePopup::Cancel);
    AuthPopups::AddCardButton(card, "Recover", "Popup/RecoverProfile/Recover", 140)
        .Clicked.Wire(&recover, &RecoverProfilePopup::Recover);
}

void AddBannedPopup(PopupController& controller) {
    const AuthPopups::Card card = AuthPopups::AddCard(controller, PopupType::AuthError10, "Auth Error 10",
                                                      "Popup/AuthError10/Title", "Popup/AuthError10/Message");
    // Dialog is a reference, so this is the address of the popup itself and stays valid after the
    // local card is gone.
    AuthPopups::AddCardButton(card, "OK", "Popup/AuthError10/OK", 0).Clicked.Wire(&card.Dialog, &Popup::Hide);
}

void BuildScene() {
    AddCamera();
    Canvas& canvas = AddCanvas("Canvas");
    AddBackdrop(canvas, "Background", Theme::Background);
    AddLabel(canvas, "Title", At({0, 320}, {1000, 80}), Term("Scenes/Authorization/Title"), TitleStyle());

    GameObject& logicObject = AddBox(canvas, "Authorization");
    // Its overlay and button sets are filled in further down, once they exist.
    auto& logic = logicObject.AddComponent<AuthorizationLogic>();
    logicObject.AddComponent<HandleAuthErrors>();

    auto& animator = Add<AuthScreenAnimator>(canvas, "Panels", At({PanelX, -20}, PanelSize));
    AddPanels(canvas, animator);

    // Made early because the handlers take it, then moved up again below, since the button sets
    // are added after it.
    GameObject& block = AddBackdrop(canvas, "Block").GetGameObject();
    block.SetActive(false);
    logic.Block = block;
    Handlers handlers = AddHandlers(canvas, block);

    logic.ButtonsIOS = AddButtonSet(canvas, "Buttons iOS", handlers, {Apple, Google, Facebook, Guest});
    // Kept in a variable because its Facebook button is looked up by name below; the set must hold
    // that provider, and the name must match the one in its entry.
    GameObject& storeSet = AddButtonSet(canvas, "Buttons Google Play", handlers, {Google, Facebook, VK});
    logic.ButtonsAndroidGoogle = storeSet;
    logic.ButtonsAndroidRustore = AddButtonSet(canvas, "Buttons RuStore", handlers, {VK});
    // The set of the store builds carries the button that fades during a Facebook sign-in.
    handlers.Facebook.ButtonFbLogIn = storeSet.Find("Facebook")->AddComponent<CanvasGroup>();
    // The overlay stays on top of the buttons.
    block.SetAsLastSibling();

    // Comes after the overlay has been moved up, so the popups lie above it.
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
    // Hands over the function without calling it: building is left to the scene manager.
    Service<SceneManager>().Register(std::string(SceneNames::Authorization), Build);
}

} // namespace qv::AuthorizationScene
