/*
 * Declares the grid's item, which PickFlag fills through Init.
 */
#pragma once

#include "platform/graphics/Sprite.h"
#include "platform/ui/Image.h"

#include <string>

namespace qv {

class PickFlag;

// One flag of the grid.
class PickFlagItem : public platform::Component {
public:
    platform::Ref<platform::Image> Flag;
    platform::Ref<qv::PickFlag> PickFlag;
    // Changes with each Init, because the same item shows another flag after a shuffle.
    std::string CountryCode;

    void Init(const std::string& code, const platform::SpritePtr& sprite);
    void PickCountryCode();
};

} // namespace qv
