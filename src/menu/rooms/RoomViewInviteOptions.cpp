/*
 * Runs a small pop-out menu that invites others to one room, by a shared link or through a friends
 * popup. The owner first supplies the room's id, passcode and players, which are stored until an
 * invitation reads them. Opening and closing are tween sequences that share one busy flag: a
 * request that comes while either is running is dropped, and the flag falls in the sequence's last
 * callback. Both ways of inviting start the closing animation and then act at once, without
 * waiting for it to end.
 */
#include "menu/rooms/RoomViewInviteOptions.h"

#include "backend/links/InviteGameData.h"
#include "core/debug/QDebug.h"
#include "core/managers/Managers.h"
#include "core/popups/PopupController.h"
#include "core/preferences/UserPreferenceManager.h"
#include "menu/rooms/RoomPopupArgs.h"
#include "platform/Engine.h"
#include "platform/native/ShareSheet.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/MethodTable.h"
#include "platform/text/Localization.h"
#include "platform/tween/WidgetTweens.h"

namespace qv {

using namespace platform;

void RoomViewInviteOptions::DeclareMethods(MethodTable& methods) const {
    Component::DeclareMethods(methods);
    methods.Add("ShowOptions", &RoomViewInviteOptions::ShowOptions);
    methods.Add("HideOptions", &RoomViewInviteOptions::HideOptions);
    methods.Add("ShareInviteLink", &RoomViewInviteOptions::ShareInviteLink);
    methods.Add("ShowFriendsList", &RoomViewInviteOptions::ShowFriendsList);
}

void RoomViewInviteOptions::Start() {
    _defaultCurve = AnimationCurve{{0, 0, 0, 0}, {1, 1, 0, 0}};
}

// Forgets the room, so no invitation can go out until SetRoomInfo names one again.
void RoomViewInviteOptions::OnDisable() {
    _roomId.reset();
    _passcode.reset();
}

void RoomViewInviteOptions::SetRoomInfo(const std::string& roomId, const std::string& passCode) {
    _roomId = roomId;
    _passcode = passCode;
}

void RoomViewInviteOptions::SetPlayers(const std::vector<std::string>& players) {
    _players = players;
}

// Picking from the list needs all three settings. With friends enabled and the user listed but
// game invites not allowed, usable is false and the off button takes the on button's place.
// ShowOptions calls this at each opening, so a setting changed in between is picked up.
void RoomViewInviteOptions::UpdateFriendsButton() {
    const FriendSetting settings = Managers::Instance()->Preferences()->GetUserRating().FriendSetting;
    const bool usable = !settings.DisableFriendsFeature && settings.ShowInTheFriendsList && settings.AllowGameInvite;
    if (FromListOnButton)
        FromListOnButton->SetActive(usable);
    if (FromListOffButton)
        FromListOffButton->SetActive(!usable);
}

void RoomViewInviteOptions::ShowOptions() {
    if (_isBusy)
        return;
    _isBusy = true;
    _sequence.Kill();
    UpdateFriendsButton();
    // The size and both alphas return to their starting values here, because the tweens below give
    // only the values to end at.
    if (OptionsListRect) {
        OptionsListRect->GetGameObject().SetActive(true);
        OptionsListRect->SizeDelta = StartSize;
    }
    if (Blackout) {
        Blackout->GetGameObject().SetActive(true);
        Blackout->SetColor(Color::Black().WithAlpha(0));
    }
    if (OptionsGroup)
        OptionsGroup->SetAlpha(0);
    _sequence = Sequence::Create(this);
    // The backdrop darkens from 0 to 0.2 s while the list grows during the first 0.1 s. The
    // options fade in from 0.1 to 0.2 s, once the list has its full size.
    _sequence.Insert(0, tween::Fade(Ref<Visual>(Blackout.Get()), 0.5f, 0.2f).SetEase(_defaultCurve));
    _sequence.Insert(0, tween::SizeDelta(OptionsListRect, EndSize, 0.1f).SetEase(_defaultCurve));
    _sequence.Insert(0.1f, tween::Fade(OptionsGroup, 1, 0.1f).SetEase(_defaultCurve));
    _sequence.AppendCallback([self = Ref<RoomViewInviteOptions>(this)] {
        if (self)
            self->_isBusy = false;
    });
}

void RoomViewInviteOptions::HideOptions() {
    if (_isBusy)
        return;
    _isBusy = true;
    _sequence.Kill();
    _sequence = Sequence::Create(this);
    // The options vanish within 0.05 s and the list then shrinks until 0.1 s. The backdrop's 0.2 s
    // fade is the longest, so it decides when the callback switches both objects off.
    _sequence.Insert(0, tween::Fade(Ref<Visual>(Blackout.Get()), 0, 0.2f).SetEase(_defaultCurve));
    _sequence.Insert(0, tween::Fade(OptionsGroup, 0, 0.05f).SetEase(_defaultCurve));
    _sequence.Insert(0.05f, tween::SizeDelta(OptionsListRect, StartSize, 0.05f).SetEase(_defaultCurve));
    _sequence.AppendCallback([self = Ref<RoomViewInviteOptions>(this)] {
        if (!self)
            return;
        if (self->OptionsListRect)
            self->OptionsListRect->GetGameObject().SetActive(false);
        if (self->Blackout)
            self->Blackout->GetGameObject().SetActive(false);
        self->_isBusy = false;
    });
}

void RoomViewInviteOptions::ShareInviteLink() {
    // Tested here as well as in HideOptions, which would merely return when busy and let the
    // sharing go ahead.
    if (_isBusy)
        return;
    HideOptions();
    ShareInviteLinkProcess();
}

void RoomViewInviteOptions::ShareInviteLinkProcess() {
    if (!_roomId)
        return;
    const InviteGameData data(*_roomId, _passcode.value_or(""));
    const std::optional<std::string> link = data.DeepLink();
    if (!link)
        return;
    const std::string own = Managers::Instance()->Preferences()->GetUserRating().Username();
    Service<ShareSheet>().Share({.Title = Translate("Friends/DeeplinkShare/FreeGameInvite/Title"),
                                 .Text = Translate("Friends/DeeplinkShare/FreeGameInvite/Text", own),
                                 .Link = *link});
    // The link carries the passcode.
    QDebug::Log("RoomViewInviteOptions: an invitation link was shared");
}

void RoomViewInviteOptions::ShowFriendsList() {
    if (_isBusy)
        return;
    HideOptions();
    // The menu closes even when there is no room or no popup controller to go on with.
    if (!_roomId || !PopupController::Instance)
        return;
    auto args = std::make_shared<InviteFriendsToRoomArgs>();
    args->RoomId = *_roomId;
    args->PassCode = _passcode.value_or("");
    args->Players = _players;
    PopupController::Instance->ShowPopup(PopupType::FreeRoomInvite, args);
}

} // namespace qv
