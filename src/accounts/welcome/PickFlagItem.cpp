/*
 * Shows the flag that the grid hands it and gives that flag's code back when picked.
 */
#include "accounts/welcome/PickFlagItem.h"

#include "accounts/welcome/PickFlag.h"

namespace qv {

void PickFlagItem::Init(const std::string& code, const platform::SpritePtr& sprite) {
    if (Flag)
        Flag->SetSprite(sprite);
    CountryCode = code;
}

void PickFlagItem::PickCountryCode() {
    if (PickFlag)
        PickFlag->SetCountryCode(CountryCode);
}

} // namespace qv
