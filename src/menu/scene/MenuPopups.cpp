/*
 * Builds a popup controller on a canvas and fills it with popups, in a larger set for the menu and
 * a smaller one for the card table. Both public builders go through one shared function, whose
 * flag decides whether the menu's own popups join in. Each helper adds its popup to the controller
 * and wires the buttons here, so a click goes straight to the popup or to the component beside it.
 */
#include "menu/scene/MenuPopups.h"

#include "accounts/scenes/AuthPopups.h"
#include "core/popups/animations/WarningPopupAnim.h"
#include "core/popups/small/NoChipsPopup.h"
#include "core/popups/small/PopupRateUs.h"
#include "menu/settings/SettingsPopup.h"
#include "menu/tops/TopsPopup.h"
#include "platform/ui/CanvasGroup.h"

namespace qv::MenuPopups {

using namespace platform;
using namespace platform::ui;

namespace {

// The name is passed on as it stands, while the key only forms the text terms: "NoSession" gives
// "Popup/NoSession/Title" and "Popup/NoSession/Message". A new message therefore needs both terms
// under its key.
void AddMessage(PopupController& controller, PopupType type, const std::string& name, const std::string& key) {
    const AuthPopups::Card card =
        AuthPopups::AddCard(controller, type, name, "Popup/" + key + "/Title", "Popup/" + key + "/Message");
    AuthPopups::AddCardButton(card, "OK", "Popup/Common/OK", 0).Clicked.Wire(&card.Dialog, &Popup::Hide);
}

// Unlike the plain messages, this card carries an extra component that is told when the dialog
// shows and when the user chooses to buy.
void AddNoChips(PopupController& controller) {
    const AuthPopups::Card card =
        AuthPopups::AddCard(controller, PopupType::NoChips, "No Chips", "Popup/NoChips/Title", "Popup/NoChips/Message");
    auto& analytics = card.Dialog.GetGameObject().AddComponent<NoChipsPopup>();
    card.Dialog.OnShow.Wire(&analytics, &NoChipsPopup::Show);
    Button& more = AuthPopups::AddCardButton(card, "Buy More", "Popup/NoChips/BuyMore", -140);
    // Clicked takes two handlers here: one reports the choice to the component, the other closes
    // the dialog. Without the second, nothing wired here would close it on this button.
    more.Clicked.Wire(&analytics, &NoChipsPopup::BuyMoreEvent);
    more.Clicked.Wire(&card.Dialog, &Popup::Hide);
    AuthPopups::AddCardButton(card, "OK", "Popup/Common/OK", 140, Theme::Secondary)
        .Clicked.Wire(&card.Dialog, &Popup::Hide);
}

// This popup is put together by hand instead of through AddCard, so it has to enter itself in the
// controller's list and set its own container and animation.
void AddRateUs(PopupController& controller) {
    auto& popup = AddBox(controller, "Rate Us").AddComponent<PopupRateUs>();
    controller.popups.push_back(popup);
    Image& face = AddPanel(popup, "Card", At({}, {620, 380}));
    // The card starts inactive, so building the popup doesn't put it on view.
    face.GetGameObject().SetActive(false);
    popup.Container = face.GetGameObject().GetRectTransform();
    AddLabel(face, "Title", At({0, 130}, {560, 60}), Term("Popup/RateUs/Title"), TitleStyle());
    AddLabel(face, "Message", At({0, 20}, {560, 150}), Term("Popup/RateUs/Message"));
    auto& anim = popup.GetGameObject().AddComponent<WarningPopupAnim>();
    // The animation gets the same card that serves as the popup's container, along with a
    // CanvasGroup added to that card for it.
    anim.ContentRect = face.GetGameObject().GetRectTransform();
    anim.ContentGroup = face.GetGameObject().AddComponent<CanvasGroup>();
    popup.WarningPopupAnim = anim;
    AddButton(face, "Later", At({-140, -130}, {240, 70}), Term("Popup/RateUs/Later"), Theme::Secondary)
        .Clicked.Wire(&popup, &PopupRateUs::Hide);
    AddButton(face, "Rate", At({140, -130}, {240, 70}), Term("Popup/RateUs/Rate"))
        .Clicked.Wire(&popup, &PopupRateUs::RateUs);
}

// The controller with the popups that services open wherever the user is; the menu's own go in between.
PopupController& Build(Canvas& canvas, bool menu) {
    PopupController& controller = AuthPopups::AddController(canvas);
    AddMessage(controller, PopupType::NoSession, "No Session", "NoSession");
    AddMessage(controller, PopupType::NoConnection, "No Connection", "NoConnection");
    AddNoChips(controller);
    AddMessage(controller, PopupType::ServerMaintenance, "Server Maintenance", "ServerMaintenance");
    // With the flag false, both menu branches are skipped and the table gets neither rate us nor
    // settings nor tops.
    if (menu)
        AddRateUs(controller);
    AuthPopups::AddUpdateClient(controller);
    if (menu) {
        SettingsPopup::Add(controller);
        TopsPopup::Add(controller);
    }
    return controller;
}

} // namespace

// The one-argument form is the public one; the call inside picks the two-argument overload of the
// unnamed namespace, so it doesn't call itself.
PopupController& Build(Canvas& canvas) {
    return Build(canvas, true);
}

PopupController& BuildForTable(Canvas& canvas) {
    return Build(canvas, false);
}

} // namespace qv::MenuPopups
