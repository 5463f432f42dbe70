#pragma once

#include "core/managers/Manager.h"
#include "core/records/catalogue/ServerProductList.h"
#include "core/services/AchievementCatalogue.h"
#include "core/services/SkinCatalogue.h"

#include <optional>

namespace qv {

// The product catalogue. So far it knows only the cached one.
class ProductListManager : public Manager, public SkinCatalogue, public AchievementCatalogue {
public:
    ProductListManager() : Manager("ProductList Manager Init") {}

    const std::vector<ProductDescription>* Skins() const override {
        return _catalogue ? &_catalogue->SkinList : nullptr;
    }

    const std::vector<Achievement>* Achievements() const override {
        return _catalogue ? &_catalogue->AchievementList : nullptr;
    }

private:
    void OnInit(const ManagerArgs&) override;

    std::optional<ServerProductList> _catalogue;
};

} // namespace qv
