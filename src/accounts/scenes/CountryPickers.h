#pragma once

#include "platform/graphics/Sprite.h"
#include "platform/ui/Builders.h"

#include <vector>

namespace qv {

class AuthScreenAnimator;
class ChooseCountry;
class PickFlag;

namespace CountryPickers {

// The drawn flags, one per country code.
std::vector<platform::SpritePtr> FlagSprites();

// The flag list that `animator` slides in beside the registration panel, filled with every flag. `countryImage`
// shows the chosen flag when given.
ChooseCountry& AddChooseCountry(AuthScreenAnimator& animator, platform::Image* countryImage);

// The closed grid of `items` flags, "NAME/Content/Grid/Flag 0" and so on.
PickFlag& AddPickFlag(platform::ui::Parent parent, std::string name, int items);

} // namespace CountryPickers
} // namespace qv
