#pragma once

#include "platform/sprites/SpriteAtlas.h"
#include "store/skins/InfSkinsGrid.h"

namespace qv {

// The page of tables, decks or card backs: the catalogue's skins of its kind, the one in use marked. Choosing only
// changes the stored preferences.
class InfSkinsView : public platform::Component {
public:
    static constexpr float RefreshDelay = 0.05f;

    qv::SkinType SkinType = qv::SkinType::Table;
    platform::Ref<InfSkinsList> SkinsList;
    platform::Ref<InfSkinsGrid> SkinsGrid;
    platform::SpriteAtlasPtr PreviewAtlas;

    // With `makeRequest` the owned skins are fetched again and the list rebuilt with them.
    void UpdateList(bool makeRequest);
    void JustUpdate() { UpdateList(false); }

    // Copies of the catalogue's skins to list, in order.
    virtual std::vector<ProductDescription> FilterSkins(const std::vector<ProductDescription>& skins);
    virtual void InstallCallback(const std::string& codename);

    void OnProductPurchasedInternal(const std::string& codename);
    void ProcessVirtualProductPurchaseFailed(const std::string& codename);

protected:
    void DeclareMethods(platform::MethodTable& methods) const override;
    void OnEnable() override;
    void OnDisable() override;

    virtual std::string CurrentSkin();
    bool HasPreview(const ProductDescription& skin) const;

private:
    void Fill(const std::vector<ProductDescription>& skins, const std::string& current,
              InfSkinsItemData::Owned owned);

    platform::Transient<bool> _subscribed;
};

// The card backs, which go with the deck in use: its own card back first and free, those of other deck groups
// unavailable.
class InfCardBacksView : public InfSkinsView {
public:
    InfCardBacksView() { SkinType = qv::SkinType::CardBack; }

    std::vector<ProductDescription> FilterSkins(const std::vector<ProductDescription>& skins) override;
    void InstallCallback(const std::string& codename) override;

protected:
    std::string CurrentSkin() override;
};

} // namespace qv
