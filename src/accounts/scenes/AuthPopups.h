#pragma once

#include "core/popups/Popup.h"
#include "core/popups/PopupController.h"
#include "platform/ui/Builders.h"

namespace qv::AuthPopups {

// The scene's popup controller with its blackout, on top of everything else of `canvas`.
PopupController& AddController(platform::Canvas& canvas);

struct Card {
    Popup& Dialog;
    platform::GameObject& Face;
};

// A closed dialog of `type` with a title and a message, both localisation terms.
Card AddCard(PopupController& controller, PopupType type, const std::string& name, const std::string& title,
             const std::string& message);

platform::Button& AddCardButton(const Card& card, const std::string& name, const std::string& term, float x,
                                platform::Color color = platform::ui::Theme::Primary);

// The update-client popup and its listener, which every sign-in scene and the menu carry.
void AddUpdateClient(PopupController& controller);

} // namespace qv::AuthPopups
