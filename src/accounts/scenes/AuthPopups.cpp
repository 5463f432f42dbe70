/*
 * Builds the popups that the sign-in scenes share. A scene first creates the controller, then adds
 * cards to it; each card registers its popup in the controller's list and comes back as a pair of
 * references, on which buttons and listeners are placed.
 */
#include "accounts/scenes/AuthPopups.h"

#include "accounts/authorization/PopupUpdateClient.h"
#include "core/popups/animations/BlackoutAnimator.h"

namespace qv::AuthPopups {

using namespace platform;
using namespace platform::ui;

namespace {

constexpr Vector2 CardSize{620, 380};

} // namespace

PopupController& AddController(Canvas& canvas) {
    // Added before the controller, so that it lies beneath the cards.
    auto& blackout = Add<BlackoutAnimator>(canvas, "Blackout");
    blackout.Blackout = AddBackdrop(blackout, "Image");
    blackout.Blackout->GetGameObject().SetActive(false);
    auto& controller = Add<PopupController>(canvas, "Popups");
    controller.black1Animator = blackout;
    return controller;
}

Card AddCard(PopupController& controller, PopupType type, const std::string& name, const std::string& title,
             const std::string& message) {
    auto& popup = AddBox(controller, name).AddComponent<Popup>(type);
    controller.popups.push_back(popup);
    Image& face = AddPanel(popup, "Card", At({}, CardSize));
    // Just the face is switched off; the popup and the listeners added to its object stay active
    // while the dialog is closed.
    face.GetGameObject().SetActive(false);
    popup.Container = face.GetGameObject().GetRectTransform();
    AddLabel(face, "Title", At({0, 130}, {560, 60}), Term(title), TitleStyle());
    AddLabel(face, "Message", At({0, 20}, {560, 150}), Term(message));
    return {popup, face.GetGameObject()};
}

Button& AddCardButton(const Card& card, const std::string& name, const std::string& term, float x, Color color) {
    // Two buttons, 240 wide, at x -140 and 140 leave 40 between them.
    return AddButton(card.Face, name, At({x, -130}, {240, 70}), Term(term), color);
}

void AddUpdateClient(PopupController& controller) {
    const Card card = AddCard(controller, PopupType::UpdateClient, "Update Client", "Popup/UpdateClient/Title",
                              "Popup/UpdateClient/Message");
    auto& listener = card.Dialog.GetGameObject().AddComponent<PopupUpdateClient>();
    AddCardButton(card, "Update", "Popup/UpdateClient/Update", 0)
        .Clicked.Wire(&listener, &PopupUpdateClient::OpenMarketPage);
}

} // namespace qv::AuthPopups
