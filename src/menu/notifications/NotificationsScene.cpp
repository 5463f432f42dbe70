/*
 * Builds the notification widgets in code, for the menu and for the table. Both installers call
 * `AddNotificationsPanel`, which makes a column for live toasts and a separate holder for the
 * inactive templates. They then add an object with the reader components and hand these the panel
 * and a transparent blocker. `AddToast` makes the part common to the templates, and the two
 * template functions add what can be clicked.
 */
#include "menu/notifications/NotificationsScene.h"

#include "core/images/AvatarPicture.h"
#include "core/images/SpriteNormalizer.h"
#include "menu/navigation/MenuAnimator.h"
#include "menu/notifications/GamePlayProcessNotifications.h"
#include "menu/notifications/MainMenuProcessDeepLink.h"
#include "menu/notifications/MainMenuProcessNotifications.h"
#include "menu/notifications/NotificationHooks.h"
#include "menu/notifications/NotificationItemAnimation.h"
#include "menu/notifications/NotificationsPanel.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Mask.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/layout/LinearLayoutGroup.h"

namespace qv::NotificationsScene {

using namespace platform;
using namespace platform::ui;

namespace {

constexpr float Width = 470;
// Taken from the animation, so the card's size and the height a toast opens to stay in step.
constexpr float Height = NotificationItemAnimation::OpenHeight;
// Over the table and its banners, under its popups.
constexpr int TableSortingOrder = 30;

// One toast: a clipped card with the sender's avatar and name, a line saying what came, and its buttons.
template <class Item>
Item& AddToast(GameObject& holder, const std::string& name, const std::string& term) {
    GameObject& root = AddBox(holder, name, Sized(Width, 0));
    // Switched off before the components are added, so the template itself is not shown as a
    // toast; the panel activates its clones.
    root.SetActive(false);
    auto& item = root.AddComponent<Item>();
    auto& element = root.AddComponent<LayoutElement>();
    // The height starts at zero and `NotificationItemAnimation` raises it to 128, while the width
    // stays 470.
    element.MinSize = {Width, 0};
    // Clips the card, whose size is fixed, to the part of the toast that is open so far.
    root.AddComponent<Mask>();
    auto& animation = root.AddComponent<NotificationItemAnimation>();
    animation.MainRect = element;
    item.NotificationAnimation = animation;

    // Held at the top edge with its full height of 128 - 8 = 120, so opening uncovers it instead
    // of stretching it, and 8 units stay free below.
    Image& card = AddPanel(root, "Card", {Align::Top, Align::Top, Align::Top, {0, 0}, {Width, Height - 8}},
                           Theme::Panel.WithAlpha(0.97f));
    item.Avatar = AvatarPicture::AddInDisc(card, "Avatar", At(Align::Left, {16, 0}, {92, 92}), 4, Theme::Sunken);
    Text& user = AddLabel(card, "Username", At(Align::TopLeft, {124, -14}, {320, 40}), "",
                          {.Size = 28, .Alignment = Align::Left, .Font = Theme::BoldFont, .Shrink = true});
    // User names are shown literally: with rich text on, tags in a name would be read as
    // formatting.
    user.RichText = false;
    item.UsernameText = user;
    AddLabel(card, "Message", At(Align::TopLeft, {124, -46}, {330, 28}), Term(term),
             {.Size = 22, .Ink = Theme::MutedText, .Alignment = Align::Left, .Shrink = true});
    return item;
}

GameObject& AddInviteTemplate(GameObject& holder) {
    auto& item = AddToast<InviteToGameNotificationItem>(holder, "Invite To Free Game", "Notifications/Invite");
    // The card is looked up by the name that `AddToast` gave it, so the two strings must match.
    GameObject& card = *item.GetGameObject().Find("Card");
    // Below the message.
    AddButton(card, "Join", At(Align::BottomLeft, {124, 8}, {150, 36}), Term("Notifications/Join"))
        .Clicked.Wire(&item, &InviteToGameNotificationItem::OnClickAccept);
    AddButton(card, "Decline", At(Align::BottomLeft, {286, 8}, {150, 36}), Term("Notifications/Decline"),
              Theme::Secondary)
        .Clicked.Wire(&item, &InviteToGameNotificationItem::OnClickDecline);
    return item.GetGameObject();
}

GameObject& AddOneButtonTemplate(GameObject& holder, const std::string& name, const std::string& term) {
    auto& item = AddToast<ValuableGiftReceivedNotificationItem>(holder, name, term);
    // The whole card is the button here, so a click on the avatar or the text accepts as well.
    MakeButton(*item.GetGameObject().Find("Card")->GetComponent<Image>())
        .Clicked.Wire(&item, &ValuableGiftReceivedNotificationItem::OnClickAccept);
    return item.GetGameObject();
}

} // namespace

NotificationsPanel& AddNotificationsPanel(Parent parent) {
    auto& panel = Add<NotificationsPanel>(parent, "Notifications Panel", Fill());
    // Set 24 units in from the top right corner, 470 wide and 4 * 128 = 512 high, the height of
    // four open toasts.
    auto& column = AddColumn(panel, "Root",
                             {Align::TopRight, Align::TopRight, Align::TopRight, {-24, -24}, {Width, 4 * Height}}, 4);
    // Lets the layout set the toasts' heights, which the animation of `MinSize.y` relies on.
    column.ControlHeight = true;
    column.ChildAlignment = Align::TopRight;
    panel.Root = column.GetRectTransform();
    // The templates stay inactive; the panel clones them under `Root`.
    GameObject& templates = AddBox(panel, "Templates", Sized(Width, Height));
    panel.InviteToFreeGameTemplate = AddInviteTemplate(templates);
    panel.ValuableGiftTemplate = AddOneButtonTemplate(templates, "Valuable Gift", "Notifications/ValuableGift");
    panel.FriendInviteAcceptedTemplate =
        AddOneButtonTemplate(templates, "Friend Invite Accepted", "Notifications/FriendInviteAccepted");
    panel.FriendInviteRewardTemplate =
        AddOneButtonTemplate(templates, "Friend Invite Reward", "Notifications/FriendInviteReward");
    return panel;
}

void InstallInMenu(Canvas& canvas, MenuAnimator& animator) {
    NotificationsPanel& panel = AddNotificationsPanel(canvas);
    // Invisible because its alpha is 0, and inactive until something switches it on. The menu's
    // two readers share it as `BlockUI`.
    GameObject& block = AddBackdrop(canvas, "Links Block", Color::Black().WithAlpha(0)).GetGameObject();
    block.SetActive(false);
    GameObject& readers = AddBox(canvas, "Notifications", Sized(0, 0));
    auto& notifications = readers.AddComponent<MainMenuProcessNotifications>();
    notifications.MenuAnimator = animator;
    notifications.BlockUI = block;
    notifications.NotificationsPanel = panel;
    auto& links = readers.AddComponent<MainMenuProcessDeepLink>();
    links.MenuAnimator = animator;
    links.BlockUI = block;
}

void InstallInTable() {
    // A canvas of its own gives the toasts their sorting order at the table; in the menu they go
    // on the caller's canvas.
    GameObject& parent = AddCanvas("Notifications Canvas", TableSortingOrder).GetGameObject();
    NotificationsPanel& panel = AddNotificationsPanel(parent);
    GameObject& block = AddBackdrop(parent, "Links Block", Color::Black().WithAlpha(0)).GetGameObject();
    block.SetActive(false);
    GameObject& readers = AddBox(parent, "Notifications", Sized(0, 0));
    readers.AddComponent<GamePlayProcessNotifications>().NotificationsPanel = panel;
    // At the table the link reader alone takes the blocker, and the notification reader gets just
    // the panel.
    readers.AddComponent<GamePlayProcessDeepLink>().BlockUI = block;
}

} // namespace qv::NotificationsScene
