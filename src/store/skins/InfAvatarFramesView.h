#pragma once

#include "platform/sprites/SpriteAtlas.h"
#include "store/skins/InfSkinsGrid.h"

#include <optional>

namespace qv {

class AvatarFramesBigPreview;
class UserProfileMenu;

// The avatar-frame page: the catalogue's frames and a free default one. The frame in use is the profile's, so
// choosing one asks the back end first.
class InfAvatarFramesView : public platform::Component {
public:
    static constexpr const char* DefaultCodename = "avatar_frame_default";

    platform::Ref<InfSkinsGrid> LoopGrid;
    platform::Ref<qv::UserProfileMenu> UserProfileMenu;
    platform::SpriteAtlasPtr AvatarFramesAtlas;
    platform::Ref<qv::AvatarFramesBigPreview> AvatarFramesBigPreview;

    void UpdateList(bool makeRequest);
    void JustUpdate() { UpdateList(false); }

    // The frames to list: the default one with the others by group and priority, sold-out frames not owned last.
    static std::vector<ProductDescription> FilterSkins(const std::vector<ProductDescription>& skins,
                                                       const std::optional<UserSkinsDTO>& userSkins,
                                                       const platform::SpriteAtlas* atlas);
    // The frame of the stored profile's `AvatarFrameId`, else the default one.
    static std::string GetCurrentSkinCodename(const std::vector<ProductDescription>& listed);
    // The skin id that choosing this frame sends: the catalogue's, or "-1".
    static std::string SkinIdOf(const std::string& codename);
    static ProductDescription DefaultFrame();
    // Into the stored profile, when one is stored.
    static void StoreAvatarFrameId(const std::string& skinId);
    // The scene's block, else the menu's.
    qv::UserProfileMenu* ProfileBlock() const;

    void InstallCallback(const std::string& codename);
    void ShowBigPreviewCallback(const std::string& codename, const platform::RectTransform& sourceRect);
    void HideBigPreview();

    void OnProductInternalPurchased(const std::string& codename);
    void ProcessVirtualProductPurchaseFailed(const std::string& codename);

    bool IsBusy() const { return *_busy; }

protected:
    void DeclareMethods(platform::MethodTable& methods) const override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Fill(const std::vector<ProductDescription>& frames, const std::string& current,
              InfSkinsItemData::Owned owned);

    platform::Transient<bool> _busy;
    platform::Transient<bool> _subscribed;
};

} // namespace qv
