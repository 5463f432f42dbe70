#pragma once

#include "backend/records/RoomListDTO.h"
#include "menu/rooms/RoomJoinItemView.h"
#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace qv {

class LoadingScreenLogic;
class MenuAnimator;
class RoomJoinPanel;

// The room list: fetches and orders the rooms, and decides what a press on one does.
class RoomJoin : public platform::Component {
public:
    // Rooms and games the user sits in beyond which other rooms cannot be joined.
    static constexpr std::size_t MemberLimit = 2;

    platform::Ref<qv::MenuAnimator> MenuAnimator;
    platform::Ref<LoadingScreenLogic> LoadingScreenWithoutLoading;
    platform::Ref<RoomJoinPanel> JoinPanel;
    platform::Ref<platform::GameObject> EmptyState;

    void Refresh();
    void Join(const RoomInfo& room, const platform::RectTransform* sourceRect);
    void LounchGame();

    // The cells of a list reply: member games, member rooms, then the other rooms, dimmed past the limit.
    static std::vector<RoomJoinItemData> Cells(const RoomListDTO& list, const UserRating& rating,
                                               const RoomJoinItemData::Callback_t& callback);

    bool IsBusy() const { return _isBusy; }

protected:
    void OnEnable() override;
    void DeclareMethods(platform::MethodTable& methods) const override;

private:
    void ShowList(const RoomListDTO& list);

    std::string _uid;
    bool _isBusy = false;
    bool _lounched = false;
};

} // namespace qv
