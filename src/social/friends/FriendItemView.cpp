/*
 * Fills one row of the friends list from a `Relationship` and passes its taps to the callbacks it
 * was given. The three `InitAs` methods store the state and end in `UpdateUI`, which redraws the
 * row from it. Whether the row is the user's own comes from the relationship's `IsMainPlayer`, not
 * from which method was called.
 */
#include "social/friends/FriendItemView.h"

#include "core/records/EnumNames.h"
#include "menu/rooms/InviteFriendsToRoomPopup.h"
#include "menu/tops/TopRowParts.h"
#include "menu/waiting/WaitingItem.h"
#include "platform/Engine.h"
#include "platform/text/Localization.h"

namespace qv {

using namespace platform;

void FriendItemView::InitAsListItem(int place, const qv::Relationship& relationship, Callback onClick,
                                    Callback onClickGift, RectCallback onClickOptions, bool hidden) {
    _place = place;
    _relationship = relationship;
    _onClick = std::move(onClick);
    _onClickGift = std::move(onClickGift);
    _onClickOptions = std::move(onClickOptions);
    _hidden = hidden;
    // Reset here so that a view once used as a profile can show its buttons again.
    _hideLeftButtons = false;
    UpdateUI();
}

// Null callbacks make gift and options taps do nothing.
void FriendItemView::InitAsListItemMainPlayer(int place, const qv::Relationship& relationship, Callback onClick) {
    InitAsListItem(place, relationship, std::move(onClick), nullptr, nullptr, false);
}

void FriendItemView::InitAsProfile(int place, const qv::Relationship& relationship) {
    InitAsListItem(place, relationship, nullptr, nullptr, nullptr, false);
    // Set after `InitAsListItem`, which clears it; the second `UpdateUI` is what hides the
    // buttons.
    _hideLeftButtons = true;
    UpdateUI();
}

void FriendItemView::OnClick() {
    if (_onClick)
        _onClick(*this);
}

void FriendItemView::OnClickGift() {
    if (_onClickGift)
        _onClickGift(*this);
}

void FriendItemView::OnClickOptions() {
    // The menu is placed by the content's rect, so without one the tap is dropped.
    if (_onClickOptions && Content)
        if (auto* rect = Content->GetComponent<RectTransform>())
            _onClickOptions(*this, *rect);
}

// Rating 1500 with -20 gives "1500" and a red "(-20)"; with 20, a green "(+20)". The minus comes
// from `to_string`, the plus is added by hand, and a zero change shows the rating alone.
std::string FriendItemView::RatingText(int rating, int diff) {
    const std::string value = std::to_string(rating);
    if (diff < 0)
        return value + " <color=#FF0F0F>(" + std::to_string(diff) + ")</color>";
    if (diff > 0)
        return value + " <color=#04CF06>(+" + std::to_string(diff) + ")</color>";
    return value;
}

void FriendItemView::UpdateUI() {
    using TopRowParts::SetActive;
    // A hidden row keeps its data but skips the rest of the redraw.
    if (_hidden) {
        SetActive(Content, false);
        return;
    }
    SetActive(Content, true);
    if (!_relationship || !_relationship->Friend)
        return;
    const UserRating& user = *_relationship->Friend;
    if (PlaceLabel)
        PlaceLabel->SetText(std::to_string(_place));
    // At most one of the three marks is on; from place 4 none is.
    SetActive(FirstPlace, _place == 1);
    SetActive(SecondPlace, _place == 2);
    SetActive(ThirdPlace, _place == 3);
    TopRowParts::SetAvatar(Avatar.Get(), DefaultAvatar, user.AvatarThumb());
    if (LeagueMark && LeagueAtlas)
        LeagueMark->SetSprite(LeagueAtlas->GetSprite("league mark " + std::string(EnumName(user.League))));
    TopRowParts::SetName(UsernameLabel.Get(), user.Username());
    if (RatingLabel)
        RatingLabel->SetText(RatingText(user.Rating, user.RatingDiff));
    if (ChipsLabel)
        ChipsLabel->SetText(std::to_string(user.Chips()));
    if (WinsLabel)
        WinsLabel->SetText(user.Place1 == 0 ? "0%"
                                            : WaitingItem::WinsText(user.Place1, user.Place1 + user.Place2 +
                                                                                     user.Place3 + user.Place4));
    const int gifts = _relationship->GiftCounter;
    SetActive(GiftsMark, gifts > 0);
    if (gifts > 0 && GiftsMarkCounter)
        GiftsMarkCounter->SetText(std::to_string(gifts));

    // The own row swaps the gift and options buttons and the online status for the friends count
    // and `YouGO`.
    const bool own = _relationship->IsMainPlayer;
    SetActive(GiftsButton, !own && !_hideLeftButtons);
    SetActive(OptionsButton, !own && !_hideLeftButtons);
    SetActive(OnlineStatusObject, !own);
    SetActive(FriendsCountLabel, own);
    SetActive(YouGO, own);
    if (Background)
        Background->SetColor(own ? MainPlayerBG : OtherPlayerBG);
    if (!own && OnlineStatusLabel)
        OnlineStatusLabel->SetText(Translate(InviteFriendsToRoomItem::StatusTerm(user.OnlineStatus)));
}

} // namespace qv
