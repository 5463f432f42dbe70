#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace qv {

// Keeps the pinned own row over the own slot of the list; past the bottom of the pinned area the row shrinks to
// 64 high, its place fading out and its avatar shrinking, while its bottom line and shadow fade in.
class FriendItemChain : public platform::Component {
public:
    static constexpr float MaxHeight = 114;
    static constexpr float MinHeight = 64;

    platform::Ref<platform::RectTransform> CurrentRect;
    platform::Ref<platform::RectTransform> TargetRect;
    platform::Ref<platform::Image> BottomLine, BottomShadow;
    platform::Ref<platform::RectTransform> AvatarRect;
    platform::Ref<platform::CanvasGroup> PlaceGroup;

    // Places the row once; `LateUpdate` does so each frame.
    void Follow();

protected:
    void LateUpdate() override { Follow(); }
};

} // namespace qv
