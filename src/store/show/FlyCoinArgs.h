#pragma once

#include "core/services/CurrencyWallet.h"
#include "platform/math/Vector.h"
#include "platform/scene/RectTransform.h"

namespace qv {

// What a flight of currency needs: where it is drawn, starts and lands.
struct FlyCoinArgs {
    platform::Ref<platform::RectTransform> RootRect;
    platform::Ref<platform::RectTransform> SourceRect;
    platform::Ref<platform::RectTransform> DestinationRect;
    platform::Vector3 SourcePos;      // Filled by the spawner.
    platform::Vector3 DestinationPos; // Filled by the spawner.
    float Length = 0;
    float LengthRange = 0;
    float Width = 0;
    float TimeScale = 1;
    float Scale = 1;
    bool UseSourceParent = false;
    float Delay = 0;
    bool Rechage = false; // Chips only: the free recharge's emitter.
    VirtualCurrency Currency = VirtualCurrency::chips;
};

} // namespace qv
