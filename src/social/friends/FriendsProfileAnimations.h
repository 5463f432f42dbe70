#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"

namespace qv {

// The friend card comes in: the tapped row flies to the top of the tab while the list goes and the card's content
// shows; going back plays it in reverse.
class FriendsProfileAnimations : public platform::Component {
public:
    static constexpr float Seconds = 0.1667f;

    platform::Ref<platform::RectTransform> FriendRowRect;
    platform::Ref<platform::GameObject> FriendsListGO, TabsGO, CloseButtonGO, BackButtonGO, ProfileContentGO;
    platform::Ref<platform::Image> TabsGradient;
    float maxHeight = 114;

    void Show(const platform::RectTransform& startRect);
    void Hide();

private:
    float _startAPosY = 0;
    platform::Sequence _sequence;
};

} // namespace qv
