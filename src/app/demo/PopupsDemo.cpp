/*
 * Assembles a scene around one PopupController with three popups, each a closed card that its own
 * function fills and wires. BuildScene creates the table, the blur, the controller, the popups and
 * the bar in that order, because later steps take references to what earlier ones made.
 * OpenAtStart is added last and shows the popups from its Start. After that, clicks drive
 * everything: openers go through PopupShow or ShowMessage, and the buttons on the cards call
 * methods of their popups.
 */
#include "app/demo/PopupsDemo.h"

#include "core/art/GameArt.h"
#include "core/feedback/ButtonCooldown.h"
#include "core/feedback/ConnectionIcon.h"
#include "core/feedback/RotationAnim.h"
#include "core/feedback/SceneDLCManager.h"
#include "core/images/ImagesLoader.h"
#include "core/popups/PopupController.h"
#include "core/popups/PopupShow.h"
#include "core/popups/animations/BlurPopupAnim.h"
#include "core/popups/animations/WarningPopupAnimation.h"
#include "core/popups/small/EnterUsernamePopup.h"
#include "core/popups/small/PopupRateUs.h"
#include "core/popups/small/SmallMessagePopup.h"
#include "platform/scene/SceneManager.h"
#include "platform/sprites/SpriteLibrary.h"
#include "platform/text/Localization.h"
#include "platform/ui/Builders.h"

namespace qv {

using namespace platform;
using namespace platform::ui;

namespace {

constexpr Vector2 CardSize{400, 320};
constexpr Vector2 ButtonSize{170, 60};
constexpr float CardY = 70;
// Cards are 400 wide, so a distance of 430 leaves 30 units between neighbours; the three together
// span -630 to 630.
constexpr float CardsApart = 430;

void AddTable(Canvas& canvas) {
    // The table has to cover the whole canvas, so it is stretched and gives up its proportions.
    AddImage(canvas, "Table", Fill(), "table_standard").PreserveAspect = false;
    auto& row = AddRow(canvas, "Cards", At({0, 225}, {1300, 265}), 30);
    for (const char* code : {"rank_9 suit_S", "rank_J suit_D", "rank_Q suit_H", "rank_K suit_H", "rank_A suit_C"})
        AddImage(row, code, Sized(180, 265), code);
}

BlurHelper& AddBlur(Canvas& canvas, Camera& camera) {
    auto& helper = Add<BlurHelper>(canvas, "Blur");
    auto& glass = Add<TranslucentImage>(helper, "Glass");
    // The source sits on the camera, whose picture is to be blurred, while the glass sits on the
    // canvas. It must be set first, as the helper takes both the source and its config from the
    // glass below.
    glass.Source = camera.GetGameObject().AddComponent<TranslucentImageSource>();
    helper.TranslucentImageSource = glass.Source;
    helper.BlurConfig = glass.Source->Config;
    helper.BlurGO = glass.GetGameObject();
    helper.BlackoutImage = AddBackdrop(helper, "Dimming");
    return helper;
}

PopupController& AddController(Canvas& canvas) {
    auto& blackout = Add<BlackoutAnimator>(canvas, "Blackout");
    blackout.Blackout = AddBackdrop(blackout, "Image");
    // The dimming image starts inactive, so nothing is darkened while no popup is open.
    blackout.Blackout->GetGameObject().SetActive(false);
    auto& controller = Add<PopupController>(canvas, "Popups");
    controller.black1Animator = blackout;
    return controller;
}

// Lists `popup` and gives it a closed card with a title.
GameObject& AddCard(PopupController& controller, Popup& popup, const Caption& title) {
    // The controller's list is filled here, so a popup built without this function is not in it.
    // The label must keep the name "Title", because AddMessagePopup finds it by that name.
    controller.popups.push_back(popup);
    GameObject& card = AddPanel(popup, "Card", At({}, CardSize)).GetGameObject();
    card.SetActive(false);
    AddLabel(card, "Title", At({0, 110}, {360, 56}), title, TitleStyle());
    return card;
}

Button& AddCardButton(GameObject& card, const char* name, const char* term, float x, Color color = Theme::Primary) {
    // Buttons share one line near the card's lower edge, and callers choose just x. A pair at -95
    // and 95, each 170 wide, spans -180 to 180 with a gap of 20 and fits the 400 units of the
    // card.
    return AddButton(card, name, At({x, -105}, ButtonSize), Term(term), color);
}

template <std::derived_from<ZoomCard> Anim>
Anim& AddZoom(Popup& popup, GameObject& card) {
    // The animation belongs to the popup's own object and not to the card, since the card starts
    // inactive. It gets the card's rectangle and a new CanvasGroup to work on, and the caller
    // stores the result in whichever field its popup uses.
    auto& anim = popup.GetGameObject().AddComponent<Anim>();
    anim.ContentRect = card.GetRectTransform();
    anim.ContentGroup = card.AddComponent<CanvasGroup>();
    return anim;
}

void AddUsernamePopup(PopupController& controller, BlurHelper& blur) {
    auto& popup = Add<EnterUsernamePopup>(controller, "Username", At({-CardsApart, CardY}, {}));
    GameObject& card = AddCard(controller, popup, Term("Popup/Welcome/Name"));
    popup.UserNameInputField = AddInputField(card, "Name", At({0, 10}, {340, 64}), Term("Demo/Popups/NameHint"));
    // ValidateName takes no argument, so the lambda drops the text that the event passes.
    popup.UserNameInputField->ValueChanged.Wire(&popup, [](auto& self, const std::string&) { self.ValidateName(); });
    popup.ApplyButton = AddCardButton(card, "Apply", "Demo/Popups/Apply", 0);
    popup.ApplyButton->Clicked.Wire(&popup, &EnterUsernamePopup::PickUsername);
    // Run once by hand, after the field and the button are both assigned, so that the popup's
    // first state already matches the untouched field. Later runs come from ValueChanged.
    popup.ValidateName();

    auto& anim = popup.GetGameObject().AddComponent<BlurPopupAnim>();
    anim.Container = card.GetRectTransform();
    anim.BlurHelper = blur;
    popup.Animation = anim;
}

void AddMessagePopup(PopupController& controller) {
    // A plain Popup that carries just a type. Its texts belong to a separate SmallMessagePopup
    // component, which OnShow calls each time the popup is shown.
    auto& popup = AddBox(controller, "Message", At({0, CardY}, {})).AddComponent<Popup>(PopupType::SmallMessage);
    // The title stays without a caption, because the view holds this label and each message brings
    // its own title.
    GameObject& card = AddCard(controller, popup, {});
    auto& view = popup.GetGameObject().AddComponent<SmallMessagePopup>();
    view.Title = card.Find("Title")->GetComponent<Text>();
    view.Label = AddLabel(card, "Label", At({0, 10}, {350, 130}));
    popup.OnShow.Wire(&view, &SmallMessagePopup::Show);
    popup.Animation = AddZoom<WarningPopupAnimation>(popup, card);
    AddCardButton(card, "OK", "Popup/Common/OK", 0).Clicked.Wire(&popup, &Popup::Hide);
}

void AddRatePopup(PopupController& controller) {
    auto& popup = Add<PopupRateUs>(controller, "Rate Us", At({CardsApart, CardY}, {}));
    GameObject& card = AddCard(controller, popup, Term("Popup/RateUs/Title"));
    AddLabel(card, "Label", At({0, 10}, {350, 130}), Term("Popup/RateUs/Message"));
    // This popup keeps its animation in a field of its own, WarningPopupAnim, where the other two
    // use Animation.
    popup.WarningPopupAnim = AddZoom<WarningPopupAnim>(popup, card);
    AddCardButton(card, "Later", "Popup/RateUs/Later", -95, Theme::Secondary).Clicked.Wire(&popup, &PopupRateUs::Hide);
    AddCardButton(card, "Rate", "Popup/RateUs/Rate", 95).Clicked.Wire(&popup, &PopupRateUs::RateUs);
}

// Shared by the opener button and OpenAtStart. The texts are translated at each call, so they
// follow the language in use at that moment.
void ShowMessage(PopupController& controller) {
    controller.ShowPopup(PopupType::SmallMessage,
                         std::make_shared<SmallMessagePopupArgs>(Translate("Demo/Popups/Message"),
                                                                 Translate("Demo/Popups/MessageText")));
}

void AddOpener(Parent bar, const char* name, const char* term, PopupType type) {
    Button& button = AddButton(bar, name, At({}, ButtonSize), Term(term), Theme::Secondary);
    // The PopupShow component lives on the button's own object and so goes away together with it.
    button.Clicked.Wire(&button.GetGameObject().AddComponent<PopupShow>(type), &PopupShow::Show);
}

ButtonCooldown& AddMessageOpener(Parent bar, PopupController& controller) {
    auto& cooldown = Add<ButtonCooldown>(bar, "Message", At({}, ButtonSize));
    cooldown.RelatedButton = AddButton(cooldown, "Button", Fill(), Term("Demo/Popups/Message"), Theme::Secondary);
    // One click has two handlers: the first starts the cooldown and the second shows the message.
    // They are independent, so the cooldown starts whatever the popup does.
    cooldown.RelatedButton->Clicked.Wire(&cooldown, &ButtonCooldown::Run);
    cooldown.RelatedButton->Clicked.Wire(&controller, ShowMessage);
    cooldown.ButtonImage =
        AddImage(cooldown, "Charge", Strip(Align::Bottom, 4, 4, 14), WidgetSprites::Fill, Theme::Gold);
    cooldown.ButtonImage->Type = ImageType::Filled;
    // Two images are handed to the cooldown: the strip along the lower edge and this ring, which
    // fills radially from the top. Both need the Filled type for a fill amount to show.
    cooldown.CooldownImage = AddImage(cooldown, "Dial", Sized(52, 52), WidgetSprites::Ring, Theme::Gold);
    cooldown.CooldownImage->Type = ImageType::Filled;
    cooldown.CooldownImage->Fill = FillMethod::Radial;
    cooldown.CooldownImage->Origin = FillOrigin::Top;
    return cooldown;
}

void AddAvatar(Parent bar, const SceneDLCManager& frames, QLeague league) {
    auto& avatar = Add<SpriteNormalizer>(bar, "Avatar", Sized(96, 96));
    // The box is inset by 10 on each side, so of the 96 units 76 are left as bounds for the
    // picture. The picture itself starts with no size.
    avatar.BoundingBox = AddBox(avatar, "Box", Fill(Insets::All(10))).GetRectTransform();
    avatar.RawImage = Add<RawImage>(avatar, "Picture", Sized(0, 0));
    // The box and the picture are assigned before this call, since the loader receives the avatar
    // as its target.
    ImagesLoader::Instance()->LoadImg("", &avatar);
    Image& frame = AddImage(avatar, "Frame", Fill());
    Image& mark = AddImage(avatar, "Mark", At(Align::BottomRight, {8, -8}, {40, 40}));
    frames.SetAvatarFrame("", league, &frame, frame.GetRectTransform(), &mark, nullptr, -1);
}

void AddStatus(Parent bar) {
    Image& wheel = AddImage(bar, "Spinner", Sized(56, 56), WidgetSprites::Spinner);
    auto& spinner = wheel.GetGameObject().AddComponent<RotationAnim>();
    spinner.Rect = wheel.GetRectTransform();
    spinner.Clockwise = true;

    auto& icon = Add<ConnectionIcon>(bar, "Connection", Sized(120, 56));
    // ConnectionIcon gets the labels' objects and not their texts. Both fill the same 120 by 56
    // area, so they are meant to be visible one at a time.
    icon.OnlineLabel = AddLabel(icon, "Online", Fill(), Term("Friends/TabFriends/StatusOnline"),
                                {.Ink = Theme::Primary, .Shrink = true})
                           .GetGameObject();
    icon.OfflineLabel = AddLabel(icon, "Offline", Fill(), Term("Friends/TabFriends/StatusOffline"),
                                 {.Ink = Theme::Danger, .Shrink = true})
                            .GetGameObject();
}

void AddWidgetBar(Canvas& canvas, PopupController& controller) {
    auto& bar = AddRow(AddPanel(canvas, "Bar", Strip(Align::Bottom, 140, 24, 40)), "Row", Fill(), 28);
    AddOpener(bar, "Name", "Scenes/Authorization/Name", PopupType::EnterUsername);
    // The cooldown is started right away, so its images can be seen at work before the first
    // click.
    AddMessageOpener(bar, controller).Run();
    AddOpener(bar, "Rate us", "Demo/Popups/RateUs", PopupType::RateUs);

    auto& frames = GameObject::Create("Frames").AddComponent<SceneDLCManager>();
    // Set before the avatars are added, as each of them asks this object for its frame and league
    // mark while it is being built.
    frames.LeagueAtlas = Service<SpriteLibrary>().GetAtlas(GameArt::Leagues);
    AddAvatar(bar, frames, QLeague::gold);
    AddAvatar(bar, frames, QLeague::diamond);
    AddStatus(bar);
}

// Opens the popups once the scene stands.
class OpenAtStart : public Component {
    // Waiting for Start lets BuildScene finish first, so the controller's list is complete and the
    // popups are wired before the first one is shown.
    void Start() override {
        PopupController::Instance->ShowPopup(PopupType::EnterUsername);
        ShowMessage(*PopupController::Instance);
        PopupController::Instance->ShowPopup(PopupType::RateUs);
    }
};

void BuildScene() {
    Camera& camera = AddCamera();
    Canvas& canvas = AddCanvas("Canvas");
    AddTable(canvas);
    BlurHelper& blur = AddBlur(canvas, camera);
    PopupController& controller = AddController(canvas);
    AddUsernamePopup(controller, blur);
    AddMessagePopup(controller);
    AddRatePopup(controller);
    AddWidgetBar(canvas, controller);
    controller.GetGameObject().AddComponent<OpenAtStart>();
}

} // namespace

void PopupsDemo::Register() {
    Service<SceneManager>().Register(SceneName, BuildScene);
}

} // namespace qv
