#pragma once

#include "core/popups/PopupController.h"
#include "platform/ui/Text.h"

namespace qv::StoreScreen {

// The store popup (`Shop`, 14): chips packs and the rewarded-video cell, the skins and boosters, the gems packs.
Popup& AddStorePopup(PopupController& controller);

// The popup that tells of the chips a video paid (42). Closing it counts `balance` up, which stays in view after the
// popup has gone, and flies the chips into it over `flightsRoot`.
Popup& AddAdsRewardPopup(PopupController& controller, platform::Text& balance, platform::RectTransform& flightsRoot);

// Both popups in the scene's controller, and the menu's store button on the home screen.
void AddToMenu();

} // namespace qv::StoreScreen
