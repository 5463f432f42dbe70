#pragma once

#include "core/records/catalogue/ProductDescription.h"

#include <vector>

namespace qv {

// What the core needs of the catalogue manager: `Managers::Instance()->Products<SkinCatalogue>()`.
class SkinCatalogue {
public:
    virtual ~SkinCatalogue() = default;

    // Null while no catalogue is known.
    virtual const std::vector<ProductDescription>* Skins() const = 0;
};

} // namespace qv
