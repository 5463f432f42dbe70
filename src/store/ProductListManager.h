#pragma once

#include "core/managers/Manager.h"
#include "core/records/catalogue/ServerProductList.h"
#include "core/services/ChatCatalogue.h"
#include "core/services/AchievementCatalogue.h"
#include "core/services/SkinCatalogue.h"

#include <optional>

namespace qv {

// The product catalogue. So far it knows only the cached one, or one handed to it.
class ProductListManager : public Manager, public SkinCatalogue, public ChatCatalogue, public AchievementCatalogue {
public:
    ProductListManager() : Manager("ProductList Manager Init") {}

    const std::vector<ProductDescription>* Skins() const override {
        return _catalogue ? &_catalogue->SkinList : nullptr;
    }

    const std::vector<ProductDescription>* ChatPhrases() const override {
        return _catalogue ? &_catalogue->ChatPhrases : nullptr;
    }
    const std::vector<ProductDescription>* ChatSmiles() const override {
        return _catalogue ? &_catalogue->ChatSmiles : nullptr;
    }
    const std::vector<ProductDescription>* VirtualGifts() const override {
        return _catalogue ? &_catalogue->VirtualGifts : nullptr;
    }
    std::optional<std::vector<ChatTag>> ChatTags(const std::string& type) const override;

    // Replaces the catalogue and stores it.
    void SetCatalogue(const ServerProductList& catalogue);

    const std::vector<Achievement>* Achievements() const override {
        return _catalogue ? &_catalogue->AchievementList : nullptr;
    }

private:
    void OnInit(const ManagerArgs&) override;

    std::optional<ServerProductList> _catalogue;
};

} // namespace qv
