#pragma once

#include "core/popups/PopupController.h"
#include "platform/ui/Builders.h"
#include "platform/ui/Text.h"

namespace qv::StoreScreen {

// The store popup (`Shop`, 14): chips packs and the rewarded-video cell, the skins and boosters, the gems packs.
Popup& AddStorePopup(PopupController& controller);

// The popup that tells of the chips a video paid (42). Closing it counts `balance` up, which stays in view after the
// popup has gone, and flies the chips into it over `flightsRoot`.
Popup& AddAdsRewardPopup(PopupController& controller, platform::Text& balance, platform::RectTransform& flightsRoot);

// The store's chips cells in `row`: the rewarded-video cell, then the chips packs.
void AddChipsCells(platform::ui::Parent row);

// The no-chips popup's Buy More opens the store on its chips tab.
void WireBuyMore(PopupController& controller);

// Both popups in the scene's controller, and the menu's store button on the home screen.
void AddToMenu();

// The card table's store, in the in-game menu's store panel `content`: the user's chips over the chips cells. The
// ads reward popup goes into the table's `controller`, its flights under `flightsRoot`.
void AddToTable(PopupController& controller, platform::ui::Parent content, platform::RectTransform& flightsRoot);

} // namespace qv::StoreScreen
