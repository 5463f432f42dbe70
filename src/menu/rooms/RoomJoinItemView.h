/*
 * Defines the data of one room cell and the view that draws it. The data is self-contained: it
 * carries the room, the user's rating to compare the stake with, whether the cell can be pressed,
 * and the callback for a press. The view keeps its own copy, so it can be filled again with
 * another room at any time.
 */
#pragma once

#include "backend/records/RoomInfo.h"
#include "core/records/profile/UserRating.h"
#include "platform/ui/Text.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/CellView.h"

#include <functional>
#include <optional>
#include <vector>

namespace qv {

class UserItemAvatarView;

// One cell's data of the room list.
struct RoomJoinItemData {
    qv::UserRating Rating;
    // The field has the same name as its type and hides it inside the struct, hence the `qv::`
    // before the type.
    qv::RoomInfo RoomInfo;
    // Off by default, so a cell whose maker does not set it is drawn dimmed and cannot be pressed.
    bool IsActive = false;
    using Callback_t = std::function<void(const qv::RoomInfo&, const platform::RectTransform*)>;
    // The pointer it receives may be null, so the receiver has to test it.
    Callback_t Callback;
};

// One room of the room list.
class RoomJoinItemView : public platform::CellView {
public:
    static constexpr platform::Color RichStake = platform::Color::White();
    static constexpr platform::Color PoorStake = platform::Color::FromRgb(0xff4019);      // 255, 64, 25
    static constexpr platform::Color DefaultRulesInk = platform::Color::FromRgb(0xffbf80); // 255, 191, 128
    static constexpr platform::Color ChangedRulesInk = platform::Color::FromRgb(0x91ce94); // 145, 206, 148

    platform::Ref<platform::Text> NameLabel;
    platform::Ref<platform::Text> BidLabel;
    platform::Ref<platform::Text> Description;
    std::vector<platform::Ref<UserItemAvatarView>> Players;
    platform::Ref<platform::GameObject> InfoContent;
    platform::Ref<platform::GameObject> InGameContent;
    platform::Ref<platform::GameObject> ArrowIcon;
    platform::Ref<platform::GameObject> LockIcon;
    platform::Ref<platform::Button> Button;
    platform::Ref<platform::GameObject> InactiveBlackout;

    void SetData(const RoomJoinItemData& data);
    void Join();

    const std::optional<RoomJoinItemData>& Data() const { return _data; }

protected:
    void DeclareMethods(platform::MethodTable& methods) const override;

private:
    // Empty until the first SetData.
    std::optional<RoomJoinItemData> _data;
};

} // namespace qv
