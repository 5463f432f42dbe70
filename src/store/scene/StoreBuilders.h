#pragma once

#include "core/popups/PopupController.h"
#include "platform/ui/Builders.h"
#include "store/show/CurrencyBar.h"
#include "store/show/CurrencyIconsStorage.h"
#include "store/show/CurrencyParticleSpawner.h"

namespace qv::StoreBuilders {

// The scene's icon storage, with the drawn currency pictures.
CurrencyIconsStorage& AddIconsStorage(platform::ui::Parent parent);

// The scene's flying currency: an attractor and the chip, recharge and gem emitters, over everything under `parent`.
CurrencyParticleSpawner& AddParticleSpawner(platform::ui::Parent parent);

// A bar of chips and gems along the top of `parent`, hidden until shown; its flights are drawn under `flightsRoot`.
CurrencyBar& AddCurrencyBar(platform::ui::Parent parent, CurrencyIconsStorage& icons,
                            platform::RectTransform& flightsRoot);

// The no-gems popup (72), which leads to the store's gems tab.
Popup& AddNoGemsPopup(PopupController& controller);

} // namespace qv::StoreBuilders
