#pragma once

#include "platform/animation/Animator.h"
#include "platform/sprites/SpriteAtlas.h"
#include "store/skins/AvatarFramesBigPreviewAnimations.h"
#include "store/skins/InfSkinsItem.h"

namespace qv {

class InfAvatarFramesView;
class UserProfileMenu;

// The enlarged avatar frame over the skins popup: one frame at a time in two places used in turn, arrows, a row of
// dots that marks the position, and the cell's own choose and buy controls.
class AvatarFramesBigPreview : public platform::Component {
public:
    platform::Ref<AvatarFramesBigPreviewAnimations> Animations;
    platform::Ref<platform::Image> FakeAvatarFrame;
    platform::SpriteAtlasPtr AvatarFramesAtlas;
    platform::Ref<platform::Animator> Animator;
    platform::Ref<InfSkinsItem> AvatarFrame1;
    platform::Ref<InfSkinsItem> AvatarFrame2;
    platform::Ref<platform::RectTransform> Dot;
    platform::Ref<platform::RectTransform> DotsRoot;
    platform::Ref<qv::UserProfileMenu> UserProfileMenu;
    platform::Ref<qv::InfAvatarFramesView> InfAvatarFramesView;

    void Show(const std::string& codename, const platform::RectTransform& sourceRect);
    void Hide();
    void NextAvatarFrame();
    void PrevAvatarFrame();
    void ClickInstall();

    void UpdateList();
    void SetCurrentAvatarFrame();
    void SetFakeAvatarFrame();
    void UpdateDots();
    void InstallCallback(const std::string& codename);
    void OnProductInternalPurchased(const std::string& codename);

    // The dot the marker stands on for `index` of `count` frames over `dots` places; none when it stays put.
    static std::optional<int> DotIndex(int index, int count, int dots);

    const std::vector<InfSkinsItemData>& Records() const { return *_data; }
    int ShowSkinIndex() const { return *_showSkinIndex; }
    // 1 or 2: the place that shows the frame.
    int CurrentFrame() const { return Place(); }
    bool IsBusy() const { return *_busy; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    const InfSkinsItemData* Shown() const;
    int Place() const { return *_currentFrame == 2 ? 2 : 1; }

    platform::Transient<std::vector<InfSkinsItemData>> _data;
    platform::Transient<int> _showSkinIndex;
    platform::Transient<int> _currentFrame;
    platform::Transient<bool> _busy;
    platform::Transient<bool> _subscribed;
};

} // namespace qv
