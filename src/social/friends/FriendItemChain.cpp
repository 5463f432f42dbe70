/*
 * Moves the pinned row onto its target slot and derives its height, fades and avatar scale from
 * how far below the pinned area that slot lies.
 */
#include "social/friends/FriendItemChain.h"

#include "platform/scene/GameObject.h"

#include <algorithm>

namespace qv {

using namespace platform;

void FriendItemChain::Follow() {
    if (!TargetRect || !CurrentRect)
        return;
    GameObject& row = CurrentRect->GetGameObject();
    GameObject* parent = row.Parent();
    // Snapping to the target and going back with the position kept expresses the slot's place in
    // the parent's coordinates.
    row.SetParent(&TargetRect->GetGameObject(), false);
    CurrentRect->AnchoredPosition = {};
    row.SetParent(parent, true);

    const float y = CurrentRect->AnchoredPosition.y;
    float height = MaxHeight;
    if (y < 0) {
        // For y = -30 the height is 84 and `state` 0.4; from -50 down it stays 64.
        height = std::clamp(y + MaxHeight, MinHeight, MaxHeight);
        CurrentRect->AnchoredPosition = {};
    }
    if (const RectTransform* area = parent ? parent->GetComponent<RectTransform>() : nullptr)
        CurrentRect->SetWidth(area->Size().x);
    CurrentRect->SetHeight(height);

    const float state = (height - MinHeight) / (MaxHeight - MinHeight);
    for (const Ref<Image>& image : {BottomLine, BottomShadow})
        if (image)
            image->SetColor(image->GetColor().WithAlpha(1 - state));
    if (AvatarRect) {
        const float scale = 0.46153846f + 0.53846157f * state;
        AvatarRect->SetLocalScale({scale, scale, 1});
    }
    if (PlaceGroup)
        PlaceGroup->SetAlpha(state);
}

} // namespace qv
