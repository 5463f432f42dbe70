#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace qv {

// One prize of a temporary top, drawn by its product's category: a booster, a currency pack or a cup.
class TopReward : public platform::Component {
public:
    // Of the large currency icon's native size.
    static constexpr float CurrencyIconScale = 0.2423f;

    platform::Ref<platform::Image> CurrencyIcon;
    platform::Ref<platform::Text> Value;
    platform::Ref<platform::Image> BoosterIcon;
    platform::Ref<platform::GameObject> Cup;

    // No id, or one the catalogue does not hold, hides the prize.
    void Set(const std::string& productId);
};

} // namespace qv
