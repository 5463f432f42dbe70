/*
 * Fills one cell of the room list from its data and passes a press on to the callback stored in
 * that data. SetData switches between two layouts: a room the user could enter, with name, stake
 * and rules, and a room the user is already in or that is being played. Join works from the copy
 * SetData keeps, so it needs no access to the list.
 */
#include "menu/rooms/RoomJoinItemView.h"

#include "menu/rooms/UserItemAvatarView.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/MethodTable.h"
#include "platform/text/Format.h"
#include "platform/text/Localization.h"

namespace qv {

using namespace platform;

namespace {

void Show(const Ref<GameObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

void SetY(const Ref<Text>& label, float y) {
    // Moves the label vertically and leaves its x as the scene set it.
    if (label)
        label->GetRectTransform()->AnchoredPosition.y = y;
}

} // namespace

void RoomJoinItemView::DeclareMethods(MethodTable& methods) const {
    CellView::DeclareMethods(methods);
    methods.Add("Join", &RoomJoinItemView::Join);
}

void RoomJoinItemView::SetData(const RoomJoinItemData& data) {
    _data = data;
    const RoomInfo& room = data.RoomInfo;
    if (Button)
        Button->SetInteractable(data.IsActive);
    Show(InactiveBlackout, !data.IsActive);

    // The last player of the room's list in the first picture.
    for (std::size_t i = 0; i < Players.size(); ++i) {
        if (!Players[i])
            continue;
        // The index runs backwards through the room's players. With three players and four
        // pictures, picture 0 gets player 2, picture 1 player 1, picture 2 player 0, and picture 3
        // is drawn empty.
        if (i < room.Players.size())
            Players[i]->SetState(room.Players[room.Players.size() - 1 - i]);
        else
            Players[i]->SetEmptyState();
    }

    const bool inGame = room.IsMember(data.Rating.Id) || room.Server == "gameplay";
    Show(InfoContent, !inGame);
    Show(InGameContent, inGame);
    // The name, stake and rules labels are left untouched in the other layout, where their content
    // block is hidden.
    if (!inGame) {
        if (NameLabel) {
            // A room's name is shown as typed.
            NameLabel->RichText = false;
            NameLabel->SetText(room.RoomName.empty() ? Translate("MainMenu/RoomJoin/NoName") : room.RoomName);
        }
        if (BidLabel) {
            BidLabel->SetText(std::to_string(room.ChipsBet));
            BidLabel->SetColor(data.Rating.Chips() >= room.ChipsBet ? RichStake : PoorStake);
        }
        // Both branches set the positions, colour and text, so a cell that is given another room
        // keeps none of the previous room's look.
        if (room.GameRules.IsDefault()) {
            SetY(NameLabel, 17);
            SetY(Description, -54);
            if (Description) {
                Description->SetColor(DefaultRulesInk);
                Description->SetText(Translate("MainMenu/RoomJoin/Title"));
            }
        } else {
            SetY(NameLabel, 41);
            SetY(Description, -34);
            if (Description) {
                const GameRules& rules = room.GameRules;
                Description->SetColor(ChangedRulesInk);
                Description->SetText(Format("{0}, {1}, {2}, {3}, {4}.", rules.Win1001Loc(), rules.AutoFall555Loc(),
                                            rules.AceMarriageLoc(), rules.BidsStep5Loc(), rules.GoldenRoundLoc()));
            }
        }
    }
    Show(LockIcon, room.Passcode);
    Show(ArrowIcon, !room.Passcode);
}

void RoomJoinItemView::Join() {
    // A press before the first SetData has no data, and calling an empty std::function would
    // throw.
    if (!_data || !_data->Callback)
        return;
    // The lock's rectangle serves as the place the PIN pad opens from. It is null without a lock
    // icon, and RoomJoin::Join then opens the pad without a source.
    const RectTransform* source = LockIcon ? LockIcon->GetRectTransform() : nullptr;
    _data->Callback(_data->RoomInfo, source);
}

} // namespace qv
