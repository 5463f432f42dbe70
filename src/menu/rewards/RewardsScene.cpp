/*
 * Builds the reward widgets and wires them to each other. `Install` makes the checker first,
 * because the reward popup needs a reference to it to ask for the next reward. The other links are
 * made at run time: the checker reaches the popup through `PopupController::Instance`, and the
 * popup reaches the wallet through `MiniWallet::Instance`.
 */
#include "menu/rewards/RewardsScene.h"

#include "accounts/scenes/AuthPopups.h"
#include "core/popups/Popup.h"
#include "core/popups/PopupController.h"
#include "menu/rewards/MenuRewardChecker.h"
#include "menu/rewards/MiniWallet.h"
#include "menu/rewards/ObtainRewardPopup.h"
#include "platform/animation/AnimatedProperties.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/scene/GameObject.h"

namespace qv::RewardsScene {

using namespace platform;
using namespace platform::ui;

namespace {

constexpr float WalletHeight = 84;
// The strip's vertical position when open. Raised by its own height of 84 it is above the top
// edge, and at -12 it hangs a little below it.
constexpr float OpenY = -12;
constexpr float SlideSeconds = 0.3f;

ObtainRewardPopup& AddObtainReward(PopupController& controller, MenuRewardChecker& checker) {
    auto& popup = AddBox(controller, "Obtain Reward").AddComponent<Popup>(PopupType::ObtainReward);
    // Registers the popup with the controller on which the checker later calls `ShowPopup` with
    // this same type.
    controller.popups.push_back(popup);
    Image& face = AddPanel(popup, "Card", At({}, {620, 400}));
    // The card is what starts hidden, not the popup's own object, which carries the components;
    // `Container` points to the card.
    face.GetGameObject().SetActive(false);
    popup.Container = face.GetGameObject().GetRectTransform();
    auto& reward = popup.GetGameObject().AddComponent<ObtainRewardPopup>();
    // Passes the arguments on, so the reward given to `ShowPopup` reaches the component that
    // displays it.
    popup.OnShow.Wire(&reward, &ObtainRewardPopup::Show);
    reward.MenuRewardChecker = checker;
    // The title and the amount have no text until `ShowFbLoginReward` fills them in.
    reward.Title = AddLabel(face, "Title", At({0, 140}, {560, 60}), "", TitleStyle());
    AddImage(face, "Chips Icon", At({-90, 30}, {84, 84}), WidgetSprites::Circle, Theme::Gold);
    Text& amount = AddLabel(face, "Chips Amount", At({70, 30}, {200, 80}), "",
                            {.Size = 56, .Ink = Theme::Gold, .Alignment = Align::Left, .Font = Theme::BoldFont});
    reward.ChipsAmount = amount;
    // Marks the place the chips come from; `Obtain` hands it to the wallet.
    reward.FlyCurrencySource = amount.GetRectTransform();
    AddButton(face, "Obtain", At({0, -130}, {280, 76}), Term("Rewards/Obtain"))
        .Clicked.Wire(&reward, &ObtainRewardPopup::Obtain);
    return reward;
}

void AddRewardInfo(PopupController& controller) {
    const AuthPopups::Card card = AuthPopups::AddCard(controller, PopupType::InviteRewardInfo, "Reward Info",
                                                      "Rewards/Info/Title", "Rewards/Info/Message");
    card.Dialog.GetGameObject().AddComponent<RewardInfoPopup>();
    // The button hides the popup directly and claims nothing.
    AuthPopups::AddCardButton(card, "OK", "Popup/Common/OK", 0).Clicked.Wire(&card.Dialog, &Popup::Hide);
}

// A strip at the top that slides down while "Is Open" is set.
void AddMiniWallet(Canvas& canvas) {
    auto& wallet = Add<MiniWallet>(canvas, "Mini Wallet", At(Align::Top, {0, WalletHeight}, {360, WalletHeight}));
    Image& strip = AddPanel(wallet, "Strip", Fill(), Theme::Panel.WithAlpha(0.97f));
    AddImage(strip, "Chips Icon", At(Align::Left, {20, 0}, {56, 56}), WidgetSprites::Circle, Theme::Gold);
    wallet.ChipsValue = AddLabel(strip, "Chips", At(Align::Left, {96, 0}, {240, 60}), "0",
                                 {.Size = 40, .Ink = Theme::Gold, .Alignment = Align::Left, .Font = Theme::BoldFont});
    wallet.FlyCurrencyDestination = strip.GetRectTransform();
    wallet.FlyAnimationsRoot = canvas.GetRectTransform();
    auto& animator = wallet.GetGameObject().AddComponent<Animator>();
    // Makes a clip that moves the strip vertically at an even speed from `from` to `to` in 0.3
    // seconds.
    const auto slide = [](const char* name, float from, float to) {
        return AnimationClip(name).AddCurve("", animated::AnchoredPosition(&Vector2::y),
                                            AnimationCurve::Linear(0, from, SlideSeconds, to));
    };
    // Both ends are 84, so this clip holds the strip out of view.
    animator.AddClip(slide("Closed", WalletHeight, WalletHeight));
    animator.AddClip(slide("Open", WalletHeight, OpenY));
    animator.AddClip(slide("Closing", OpenY, WalletHeight));
    // Setting the flag leads from Closed or Closing to Open, and clearing it leads from Open to
    // Closing. Nothing leads back to Closed, and nothing has to, as Closing ends at the same
    // height of 84.
    animator.AddTransition({"Closed", "Open", {{MiniWallet::IsOpen, true}}});
    // Lets a wallet that has closed once, or is still closing, open again for the next reward.
    animator.AddTransition({"Closing", "Open", {{MiniWallet::IsOpen, true}}});
    animator.AddTransition({"Open", "Closing", {{MiniWallet::IsOpen, false}}});
    wallet.Animator = animator;
}

} // namespace

void Install(Canvas& canvas, PopupController& popups) {
    auto& checker = AddBox(canvas, "Reward Checker", Sized(0, 0)).AddComponent<MenuRewardChecker>();
    AddObtainReward(popups, checker);
    AddRewardInfo(popups);
    AddMiniWallet(canvas);
}

} // namespace qv::RewardsScene
