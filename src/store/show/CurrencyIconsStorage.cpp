/*
 * Supplies currency sprites from two sources: the six fields of the scene's storage, read by
 * GetSprite and SetIcon, and the sprite atlas, read by AtlasSprite. UseAtlas joins the two by
 * filling the fields from the atlas. Awake keeps one storage reachable through Instance.
 */
#include "store/show/CurrencyIconsStorage.h"

#include "core/art/GameArt.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/sprites/SpriteLibrary.h"

namespace qv {

using namespace platform;

void CurrencyIconsStorage::Awake() {
    // The first storage to wake stays; a later one destroys its whole game object, not just this
    // component.
    if (Instance && Instance.Get() != this) {
        Log::Info("One CurrencyIconsStorage Destroyed");
        GetGameObject().Destroy();
        return;
    }
    Instance = this;
}

SpritePtr CurrencyIconsStorage::GetSprite(VirtualCurrency currency, VirtualCurrencyIconType iconType) const {
    const auto pick = [iconType](const SpritePtr& original, const SpritePtr& shadow, const SpritePtr& glow) {
        if (iconType == VirtualCurrencyIconType::shadow)
            return shadow;
        // Any style other than shadow and original ends up as glow.
        return iconType == VirtualCurrencyIconType::original ? original : glow;
    };
    switch (currency) {
    case VirtualCurrency::gems:
        return pick(GemOriginal, GemShadow, GemGlow);
    case VirtualCurrency::chips:
        return pick(ChipOriginal, ChipShadow, ChipGlow);
    case VirtualCurrency::coins:
        break;
    }
    return nullptr;
}

void CurrencyIconsStorage::SetIcon(Image* image, VirtualCurrency currency, VirtualCurrencyIconType iconType,
                                   float scale) const {
    if (!image)
        return;
    image->SetSprite(GetSprite(currency, iconType));
    // The size is reset to the sprite's own before scaling, so repeated calls don't add up: a 64
    // wide sprite at 0.5 is 32 each time, not 32 and then 16.
    image->SetNativeSize();
    if (RectTransform* rect = image->GetRectTransform())
        rect->SetSize(rect->Size() * scale);
}

SpritePtr CurrencyIconsStorage::AtlasSprite(VirtualCurrency currency, VirtualCurrencyIconType iconType) {
    const SpriteAtlasPtr atlas = Service<SpriteLibrary>().GetAtlas(GameArt::Currency);
    if (!atlas)
        return nullptr;
    const char* name = currency == VirtualCurrency::chips  ? "chips"
                       : currency == VirtualCurrency::gems ? "gems"
                                                           : "coins";
    // Chips in the original style look for "chips original" first and fall back to "chips" when
    // the atlas lacks it.
    if (iconType == VirtualCurrencyIconType::original)
        if (SpritePtr large = atlas->GetSprite(std::string(name) + " original"))
            return large;
    return atlas->GetSprite(name);
}

void CurrencyIconsStorage::UseAtlas() {
    using enum VirtualCurrencyIconType;
    ChipOriginal = AtlasSprite(VirtualCurrency::chips, original);
    // Shadow and glow both resolve to the plain atlas name, so these two fields get the same
    // picture.
    ChipShadow = AtlasSprite(VirtualCurrency::chips, shadow);
    ChipGlow = AtlasSprite(VirtualCurrency::chips, glow);
    GemOriginal = AtlasSprite(VirtualCurrency::gems, original);
    GemShadow = AtlasSprite(VirtualCurrency::gems, shadow);
    GemGlow = AtlasSprite(VirtualCurrency::gems, glow);
}

} // namespace qv
