#pragma once

#include "core/services/CurrencyWallet.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

namespace qv {

// The price of a skin on its cell, and the cell's buy button.
class PurchaseInternalSkin : public platform::Component {
public:
    static constexpr float IconScale = 0.2493f;

    std::string Codename;
    platform::Ref<platform::Text> CostLabel;
    platform::Ref<platform::Image> CurrencyImage;
    VirtualCurrencyIconType IconType = VirtualCurrencyIconType::original;

    // Shows the gems price when there is one, else the chips price; "?" for a skin the catalogue lacks.
    void SetSkin(const std::string& codename);
    void PurchuseProduct();
};

} // namespace qv
