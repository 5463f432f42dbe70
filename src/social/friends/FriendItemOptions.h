#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"

#include <functional>

namespace qv {

class FriendItemView;

// The options menu of a friend's row: removing the friend on the back end.
class FriendItemOptions : public platform::Component {
public:
    platform::Ref<platform::GameObject> Container;
    platform::Ref<platform::RectTransform> ButtonsRect, TopBlackRect, BotBlackRect;

    void Show(platform::RectTransform& sourceRect, FriendItemView& row, std::function<void(FriendItemView&)> onRemoved);
    void RemoveFriend();
    void Hide();
    bool IsBusy() const { return _isBusy; }

private:
    platform::Ref<FriendItemView> _row;
    std::function<void(FriendItemView&)> _onRemoved;
    bool _isBusy = false;
};

} // namespace qv
