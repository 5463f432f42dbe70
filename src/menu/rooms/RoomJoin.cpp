/*
 * Fetches the room list, turns it into cells for the scroll panel and acts on a pressed cell.
 * Enabling the component starts a refresh; the reply goes through ShowList and Cells to the panel,
 * and every cell carries a callback that leads back to Join. Join then picks one way out: the
 * popup for too few chips, the loading screen of a game, the PIN pad, or the waiting screen.
 * Callbacks that may run later hold a Ref to this component and test it first, because the
 * component may be gone by then.
 */
#include "menu/rooms/RoomJoin.h"

#include "accounts/services/AnalyticsManager.h"
#include "backend/http/HttpWrapper.h"
#include "core/managers/Managers.h"
#include "core/popups/PopupController.h"
#include "core/preferences/UserPreferenceManager.h"
#include "menu/loading/LoadingScreenLogic.h"
#include "menu/navigation/MenuAnimator.h"
#include "menu/rooms/RoomJoinPanel.h"
#include "menu/rooms/RoomPopupArgs.h"
#include "menu/rooms/RoomView.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/MethodTable.h"

#include <algorithm>
#include <cctype>

namespace qv {

using namespace platform;

void RoomJoin::DeclareMethods(MethodTable& methods) const {
    Component::DeclareMethods(methods);
    methods.Add("Refresh", &RoomJoin::Refresh);
    methods.Add("LounchGame", &RoomJoin::LounchGame);
}

void RoomJoin::OnEnable() {
    _uid = Managers::Instance()->Preferences()->GetUserRating().Id;
    Refresh();
}

void RoomJoin::Refresh() {
    // A call made while a request is running is dropped, not queued.
    if (_isBusy)
        return;
    // Set before the request goes out, so a reply handled inside the call itself would still end
    // with the flag cleared.
    _isBusy = true;
    Managers::Instance()->Http()->GetRoomListAll(
        [self = Ref<RoomJoin>(this)](const HttpResponseResult& result, const std::optional<RoomListDTO>& list) {
            if (!self)
                return;
            // Cleared before the result is looked at, so a failed request does not block the next
            // refresh. On failure the cells already on screen stay as they are.
            self->_isBusy = false;
            if (result.Success && list)
                self->ShowList(*list);
        });
}

std::vector<RoomJoinItemData> RoomJoin::Cells(const RoomListDTO& list, const UserRating& rating,
                                              const RoomJoinItemData::Callback_t& callback) {
    std::vector<RoomJoinItemData> cells;
    const auto add = [&](const RoomInfo& room, bool active) {
        cells.push_back({.Rating = rating, .RoomInfo = room, .IsActive = active, .Callback = callback});
    };
    for (const RoomInfo& room : list.MemberGames)
        add(room, true);
    for (const RoomInfo& room : list.MemberRooms)
        add(room, true);
    // Counted before the other rooms are added, while the cells hold just the user's own entries.
    // One game and no room give 1 < 2, so the others can be pressed; one game and one room give 2
    // < 2, so they are dimmed.
    const bool free = cells.size() < MemberLimit;
    // A room already added from MemberRooms is skipped by its id, so it does not appear a second
    // time as a dimmed cell.
    for (const RoomInfo& room : list.Rooms)
        if (std::ranges::find(list.MemberRooms, room.RoomId, &RoomInfo::RoomId) == list.MemberRooms.end())
            add(room, free);
    return cells;
}

void RoomJoin::ShowList(const RoomListDTO& list) {
    std::vector<RoomJoinItemData> cells = Cells(
        list, Managers::Instance()->Preferences()->GetUserRating(),
        [self = Ref<RoomJoin>(this)](const RoomInfo& room, const RectTransform* source) {
            if (self)
                self->Join(room, source);
        });
    if (EmptyState)
        EmptyState->SetActive(cells.empty());
    if (JoinPanel)
        JoinPanel->ReloadData(std::move(cells));
}

void RoomJoin::Join(const RoomInfo& room, const RectTransform* sourceRect) {
    const UserRating rating = Managers::Instance()->Preferences()->GetUserRating();
    const bool member = room.IsMember(rating.Id);
    // Members pass without the chips test. For the others a stake equal to their chips is enough:
    // 500 chips allow a bet of 500, while 499 bring up the popup.
    if (!member && rating.Chips() < room.ChipsBet) {
        if (PopupController::Instance)
            PopupController::Instance->ShowPopup(PopupType::NoChips);
        return;
    }
    // Tested ahead of the passcode, so a room on this server goes straight to loading without the
    // PIN pad.
    if (room.Server == "gameplay") {
        Managers::Instance()->Preferences()->SetGameId(room.RoomId);
        LounchGame();
        return;
    }
    if (!member && room.Passcode) {
        if (!PopupController::Instance)
            return;
        auto args = std::make_shared<RoomPassArgs>();
        args->Type = 1;
        args->SourceRect = const_cast<RectTransform*>(sourceRect);
        // Name, bet and id are copied because `room` is a reference that may no longer be valid
        // when the user has finished typing.
        args->Callback = [self = Ref<RoomJoin>(this), name = room.RoomName, bet = room.ChipsBet,
                          id = room.RoomId](const std::string& passcode) {
            // all_of is true for an empty string, so an empty passcode is dropped like one made of
            // spaces. The unsigned char matters: isspace is undefined for negative values.
            if (!self || std::ranges::all_of(passcode, [](unsigned char c) { return std::isspace(c) != 0; }))
                return;
            if (RoomView::Instance)
                RoomView::Instance->SetRoomId(name, passcode, bet, id);
            if (self->MenuAnimator)
                self->MenuAnimator->RoomsListToRoomsWaiting();
        };
        if (sourceRect)
            PopupController::Instance->ShowPopup(PopupType::NewRoomPass, args, *sourceRect);
        else
            PopupController::Instance->ShowPopup(PopupType::NewRoomPass, args);
        return;
    }
    if (AnalyticsManager* analytics = Managers::Instance()->Analytics())
        analytics->SendJoinTableEvent();
    // The room is handed to the view before the animation moves to the waiting screen.
    if (RoomView::Instance)
        RoomView::Instance->SetRoomId(room.RoomName, "", room.ChipsBet, room.RoomId, room.GameRules);
    if (MenuAnimator)
        MenuAnimator->RoomsListToRoomsWaiting();
}

void RoomJoin::LounchGame() {
    // No method clears the flag again, so further calls on the same component do nothing.
    if (_lounched)
        return;
    _lounched = true;
    if (LoadingScreenWithoutLoading)
        LoadingScreenWithoutLoading->LounchLoading();
}

} // namespace qv
