/*
 * Adds the provider links and the welcome popup to a menu that already has a canvas and a popup
 * controller. Each provider gets a button in the caller's row and a handler on one separate
 * object; a click runs the handler's Append. The welcome popup is a card whose widgets are both
 * wired to WelcomeSettings and stored in its fields, so events go in one direction and display
 * updates in the other. The references returned at the end point to components owned by the scene
 * objects, so they must not be kept beyond the scene.
 */
#include "accounts/scenes/MenuSignIn.h"

#include "accounts/handlers/HandleFacebook.h"
#include "accounts/handlers/HandleGoogle.h"
#include "accounts/handlers/HandleVKontakte.h"
#include "accounts/welcome/WelcomeSettings.h"
#include "core/images/AvatarPicture.h"
#include "core/popups/Popup.h"
#include "core/selection/SelectionBuilders.h"
#include "core/text/widgets/SameTextSize.h"

namespace qv::accounts {

using namespace platform;
using namespace platform::ui;

namespace {

constexpr Vector2 CardSize{760, 540};
constexpr Vector2 AvatarSize{180, 180};

// The popup and its settings sit on the outer box, and only the card inside is switched off. The
// components therefore stay on while the card is hidden.
WelcomeSettings& AddWelcomePopup(PopupController& controller) {
    auto& popup = AddBox(controller, "Guest Auth").AddComponent<Popup>(PopupType::GuestAuth);
    // The controller's list is filled by hand here, so a popup built this way has to be added to
    // it.
    controller.popups.push_back(popup);
    Image& face = AddPanel(popup, "Card", At({}, CardSize));
    face.GetGameObject().SetActive(false);
    popup.Container = face.GetGameObject().GetRectTransform();
    auto& welcome = popup.GetGameObject().AddComponent<WelcomeSettings>();
    // Show runs on the popup's OnShow, by which time all the widget fields set below are filled.
    popup.OnShow.Wire(&welcome, &WelcomeSettings::Show);

    AddLabel(face, "Title", At({0, 225}, {700, 60}), Term("Popup/Welcome/Title"), TitleStyle());

    Image& frame = AddImage(face, "Avatar", At({-220, 40}, AvatarSize), WidgetSprites::Button, Theme::Sunken);
    // The inset of 8 on each side leaves 180 - 16 = 164 units each way, and this box is the
    // bounding box the avatar is inscribed in.
    GameObject& pictureBox = AddBox(frame, "Picture", Fill(Insets::All(8)));
    auto& avatar = pictureBox.AddComponent<SpriteNormalizer>();
    avatar.typeOfNormalize = SpriteNormalizer::TypeOfNormalize::inscribe;
    avatar.BoundingBox = pictureBox.GetComponent<RectTransform>();
    AvatarPicture::AddDefault(pictureBox, "Default", Fill());
    avatar.Image = AddImage(pictureBox, "Image", Fill(), {}, Color::White());
    // Starts off, so the default picture is what shows until an avatar image is switched on.
    avatar.Image->GetGameObject().SetActive(false);
    welcome.AvatarRegistration = avatar;
    AddButton(face, "Load Avatar", At({-220, -100}, {220, 60}), Term("Popup/Welcome/Avatar"), Theme::Secondary)
        .Clicked.Wire(&welcome, &WelcomeSettings::LoadAvatar);

    welcome.UsernameText = AddLabel(face, "Username", At({110, 150}, {420, 50}), "",
                                    {.Size = Theme::TitleSize, .Font = Theme::BoldFont, .Shrink = true});
    welcome.UserIdText = AddLabel(face, "User Id", At({110, 105}, {420, 40}), "", {.Ink = Theme::MutedText});
    auto& input = AddInputField(face, "Username Input", At({110, 40}, {420, 64}), Term("Popup/Welcome/Name"));
    // The input's events carry the text, while the handlers take no argument. The small lambdas
    // drop it.
    input.ValueChanged.Wire(&welcome, [](WelcomeSettings& self, const std::string&) { self.OnChangedUserName(); });
    input.EndEdit.Wire(&welcome, [](WelcomeSettings& self, const std::string&) { self.OnEndEditingUserName(); });
    welcome.UsernameInput = input;
    Text& hint = AddLabel(face, "Hint", At({110, -12}, {420, 36}), Term("Popup/Welcome/Hint"), {.Size = 22});
    hint.SetColor(WelcomeSettings::NeutralHint);
    welcome.ProfaneUsernameHint = hint;

    AddLabel(face, "Language Title", At({20, -80}, {180, 50}), Term("Popup/Welcome/Language"),
             {.Alignment = Align::Left});
    // The numbers are the option ids paired with the captions, so ChangeLanguage and this list
    // have to agree on them.
    auto& language = AddGameDropdown(face, "Language", At({230, -80}, {200, 60}), GameDropdown::PickType::languge,
                                     {{0, "RU"}, {1, "EN"}, {2, "KA"}});
    language.OnValueChanged.Wire(&welcome, &WelcomeSettings::ChangeLanguage);
    welcome.LanguageDropdown = language;

    AddButton(face, "Confirm", At({0, -205}, {300, 70}), Term("Popup/Welcome/Confirm"))
        .Clicked.Wire(&welcome, &WelcomeSettings::Confirm);
    return welcome;
}

// The handlers live apart from the buttons, since a link hides its button.
template <class Handler>
Handler& AddLinkButton(GameObject& handlers, Transform& parent, const char* name, const char* term,
                       GameObject& blockScreen, void (Handler::*append)()) {
    // Only the button goes under the row; the handler goes on the shared object, so hiding the
    // button leaves the handler running.
    Button& button = AddButton(parent.GetGameObject(), name, Sized(130, 64), Term(term), Theme::Secondary);
    auto& handler = handlers.AddComponent<Handler>();
    handler.Block = blockScreen;
    button.Clicked.Wire(&handler, append);
    return handler;
}

} // namespace

MenuSignIn InstallMenuSignIn(Canvas& canvas, PopupController& popups, GameObject& blockScreen,
                             Transform& linkButtonsParent) {
    GameObject& handlers = AddBox(canvas, "Sign-In Links");
    auto& facebook =
        AddLinkButton<HandleFacebook>(handlers, linkButtonsParent, "Link Facebook", "Scenes/MainMenu/LinkFacebook",
                                      blockScreen, &HandleFacebook::Append);
    // Finds the button by the name given to AddLinkButton just above, so the two strings must stay
    // the same. The group is put on the button itself and kept by the handler.
    facebook.ButtonFbLogIn = linkButtonsParent.GetGameObject().Find("Link Facebook")->AddComponent<CanvasGroup>();
    auto& google = AddLinkButton<HandleGoogle>(handlers, linkButtonsParent, "Link Google", "Scenes/MainMenu/LinkGoogle",
                                               blockScreen, &HandleGoogle::Append);
    auto& vk = AddLinkButton<HandleVKontakte>(handlers, linkButtonsParent, "Link VK", "Scenes/MainMenu/LinkVK",
                                              blockScreen, &HandleVKontakte::Append);
    // Comes after all three buttons are in the row, so that their captions are sized together,
    // between half the normal text size and the full one.
    SameTextSize::ForButtonsIn(linkButtonsParent.GetGameObject(), Theme::TextSize, Theme::TextSize / 2);
    // The values fill the struct by position, so their order must follow the order of its fields.
    return {facebook, google, vk, AddWelcomePopup(popups)};
}

} // namespace qv::accounts
