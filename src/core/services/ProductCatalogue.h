#pragma once

#include "core/records/catalogue/ProductDescription.h"

#include <string_view>

namespace qv {

// What the layers below the store need of the catalogue's products: `Managers::Instance()->Products<ProductCatalogue>()`.
class ProductCatalogue {
public:
    virtual ~ProductCatalogue() = default;
    // Null when the catalogue has no product with that id.
    virtual const ProductDescription* GetProductDescriptionByProductId(std::string_view id) const = 0;
};

} // namespace qv
