#pragma once

#include "core/records/catalogue/ProductDescription.h"
#include "core/records/catalogue/StoreProduct.h"

#include <string>
#include <string_view>

namespace qv {

// What the layers below the store need of the catalogue manager: `Managers::Instance()->Products<ProductCatalogue>()`.
class ProductCatalogue {
public:
    virtual ~ProductCatalogue() = default;

    // The first match, or null (also while no catalogue is known).
    virtual const ProductDescription* GetBooster(std::string_view boosterId) const = 0;
    virtual const ProductDescription* GetUserVitrtualGift(std::string_view id) const = 0;
    virtual const ProductDescription* GetCup(std::string_view cupId) const = 0;
    virtual const StoreProduct* GetProduct(std::string_view codename) const = 0;
    virtual const ProductDescription* GetProductDescriptionByProductId(std::string_view id) const = 0;

    // The cup's name in the current language.
    virtual std::string GetLocalizedCupName(const ProductDescription& item) const = 0;

    // Any item of the catalogue by its codename, or null.
    virtual const ProductDescription* GetProductDescription(std::string_view codename) = 0;
    // The names and descriptions of a booster or a chips pack given as a valuable gift, in the current language.
    virtual std::string GiftBoosterName(const ProductDescription& item) const = 0;
    virtual std::string GiftCurrencyPackName(const ProductDescription& item) const = 0;
    virtual std::string CurrencyPackDescription(const ProductDescription& item) const = 0;
};

} // namespace qv
