/*
 * Looks a prize up in the product catalogue and shows the parts that fit its category. The whole
 * object is switched on or off first, then its parts, and only then are sprites and amounts filled
 * in.
 */
#include "menu/tops/TopReward.h"

#include "core/art/GameArt.h"
#include "core/managers/Managers.h"
#include "core/services/ProductCatalogue.h"
#include "core/text/NumberExteneded.h"
#include "menu/tops/TopRowParts.h"
#include "platform/Engine.h"
#include "platform/sprites/SpriteLibrary.h"

namespace qv {

using namespace platform;
using TopRowParts::SetActive;

namespace {

// Null covers three cases alike: an empty id, no catalogue, and an id the catalogue does not know.
const ProductDescription* Find(const std::string& id) {
    if (id.empty())
        return nullptr;
    const ProductCatalogue* catalogue = Managers::Instance()->Products<ProductCatalogue>();
    return catalogue ? catalogue->GetProductDescriptionByProductId(id) : nullptr;
}

// The large icon of the currency, scaled down from its native size.
void SetCurrencyIcon(Image& image, const char* currency) {
    const SpriteAtlasPtr atlas = Service<SpriteLibrary>().GetAtlas(GameArt::Currency);
    if (!atlas)
        return;
    // The "original" sprite is preferred; the plain one named after the currency is the fallback.
    SpritePtr sprite = atlas->GetSprite(std::string(currency) + " original");
    if (!sprite)
        sprite = atlas->GetSprite(currency);
    image.SetSprite(sprite);
    if (!sprite)
        return;
    // Resetting to the native size before scaling keeps repeated calls from shrinking the icon
    // further: a sprite 200 wide ends at 200 * 0.2423 = 48.46 each time.
    image.SetNativeSize();
    if (RectTransform* rect = image.GetRectTransform())
        rect->SetSize(rect->Size() * TopReward::CurrencyIconScale);
}

} // namespace

void TopReward::Set(const std::string& productId) {
    const ProductDescription* product = Find(productId);
    const std::string category = product ? product->Category : "";
    const bool booster = category == "booster", currency = category == "currency_pack", cup = category == "cup";
    // Has to come before the early return, since this is what hides the prize of an unknown
    // product. A product of any other category is hidden here as well.
    GetGameObject().SetActive(booster || currency || cup);
    if (!product)
        return;
    SetActive(CurrencyIcon, currency);
    SetActive(Value, currency);
    SetActive(BoosterIcon, booster);
    SetActive(Cup, cup);
    if (booster && BoosterIcon)
        if (const SpriteAtlasPtr atlas = Service<SpriteLibrary>().GetAtlas(GameArt::Boosters))
            BoosterIcon->SetSprite(atlas->GetSprite(product->Codename));
    if (!currency)
        return;
    if (product->Chips > 0) {
        if (CurrencyIcon)
            SetCurrencyIcon(*CurrencyIcon, "chips");
        if (Value)
            Value->SetText(NumberExteneded::ToShortString(product->Chips));
    }
    // Chips and gems share one icon and one label, so for a pack with both, the gems drawn last
    // replace the chips. A pack with neither leaves icon and text as they were.
    if (product->Gems > 0) {
        if (CurrencyIcon)
            SetCurrencyIcon(*CurrencyIcon, "gems");
        if (Value)
            Value->SetText(NumberExteneded::ToShortString(product->Gems));
    }
}

} // namespace qv
