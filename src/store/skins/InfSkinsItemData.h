#pragma once

#include "core/records/catalogue/ProductDescription.h"
#include "core/records/catalogue/UserSkinsDTO.h"
#include "platform/scene/RectTransform.h"
#include "store/skins/SkinType.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qv {

// What one skin cell shows.
struct InfSkinsItemData {
    using Owned = std::shared_ptr<const std::vector<UserSkin>>;

    ProductDescription Skin;
    Owned UserSkins; // Null while no owned list is stored.
    std::string CurrentSkin;
    std::function<void(const std::string& codename)> InstallCallback;
    std::function<void(const std::string& codename, const platform::RectTransform& frame)> ShowBigPreviewCallback;
    qv::SkinType SkinType = qv::SkinType::Table;

    // The owned entry of this skin, or null.
    const UserSkin* OwnedEntry() const;
};

using InfSkinsItems = std::shared_ptr<const std::vector<InfSkinsItemData>>;

} // namespace qv
