#pragma once

#include "core/services/CurrencyWallet.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"

namespace qv {

// The scene's chip and gem icons in their three styles.
class CurrencyIconsStorage : public platform::Component {
public:
    static inline platform::Ref<CurrencyIconsStorage> Instance;

    platform::SpritePtr ChipOriginal;
    platform::SpritePtr ChipShadow;
    platform::SpritePtr ChipGlow;
    platform::SpritePtr GemOriginal;
    platform::SpritePtr GemShadow;
    platform::SpritePtr GemGlow;

    // None for coins.
    platform::SpritePtr GetSprite(VirtualCurrency currency, VirtualCurrencyIconType iconType) const;
    // Puts the sprite on the image at its native size times `scale`; nothing without an image.
    void SetIcon(platform::Image* image, VirtualCurrency currency, VirtualCurrencyIconType iconType, float scale) const;

    // The drawn currency pictures, coins too: the large one for `original`, the plain one for the others.
    static platform::SpritePtr AtlasSprite(VirtualCurrency currency, VirtualCurrencyIconType iconType);
    // For scene builders: the six sprites from the drawn pictures.
    void UseAtlas();

protected:
    void Awake() override;
};

} // namespace qv
