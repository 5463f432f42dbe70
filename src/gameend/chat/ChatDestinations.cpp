/*
 * Fills, reads and moves the strip that chooses who gets a chat message. Init walks the user list,
 * labels the radio items of seated opponents, enables sending if one of them accepts the kind, and
 * ends by setting the toggles through SetReceiver. The choice is stored in the toggles alone, and
 * GetReceiverPosition reads it back from them. Hide and Show work out a duration and pass it to
 * Slide, which keeps one sequence for both directions.
 */
#include "gameend/chat/ChatDestinations.h"

#include "platform/text/Localization.h"
#include "platform/tween/Tweens.h"
#include "table/Quorvane.h"

#include <cmath>

namespace qv {

using namespace platform;

std::optional<Anchor> ChatDestinations::AnchorOf(int position) const {
    if (!Quorvane::Instance)
        return std::nullopt;
    const PlayerView* view = Quorvane::Instance->GetPlayer(position);
    return view ? std::optional(view->Anchor) : std::nullopt;
}

void ChatDestinations::Init(int currentPlayerPosition, const std::vector<std::shared_ptr<UserItem>>& userList,
                            bool normalSize, int chatType) {
    if (!RadioItems.empty() && RadioItems[0])
        RadioItems[0]->Init(0, Translate("Popup/Chat/ToAll"), chatType != Gifts);
    bool found = false;
    int firstReceiver = 0;
    for (const auto& user : userList) {
        if (!user || user->Position == currentPlayerPosition)
            continue;
        if (!user->ChatSettings)
            break;
        const std::optional<Anchor> anchor = AnchorOf(user->Position);
        // A player without an anchor gets the list's size as index, so the bound check below turns
        // away both that case and an anchor beyond the items.
        const auto index = anchor ? static_cast<std::size_t>(*anchor) : RadioItems.size();
        if (index >= RadioItems.size() || !RadioItems[index])
            continue;
        bool accepts = false;
        bool active = true;
        switch (chatType) {
        case Phrases:
            accepts = user->ChatSettings->IsGamePhrasesAllowed;
            active = accepts;
            break;
        case Smiles:
            accepts = user->ChatSettings->IsGameSmilesAllowed;
            active = accepts;
            break;
        case Gifts:
            accepts = user->ChatSettings->IsVirtualGiftsAllowed;
            active = accepts;
            break;
        // An unknown chat type leaves the items active but counts nobody as accepting, so the send
        // button stays disabled.
        default:
            break;
        }
        // The first acceptor is the first in list order, whatever seat he has.
        if (accepts && !found) {
            found = true;
            firstReceiver = user->Position;
        }
        RadioItems[index]->Init(user->Position, user->Username, active);
    }
    if (SendButton)
        SendButton->SetInteractable(found);
    SetReceiver(found && !normalSize ? firstReceiver : 0);
}

void ChatDestinations::SetReceiver(int receiver) {
    // Off first, so that the group never holds two.
    for (const Ref<ChatRadioItem>& item : RadioItems)
        if (item && item->Toggle && item->Receiver != receiver)
            item->Toggle->SetIsOn(false);
    for (const Ref<ChatRadioItem>& item : RadioItems)
        if (item && item->Toggle && item->Receiver == receiver)
            item->Toggle->SetIsOn(true);
}

int ChatDestinations::GetReceiverPosition() const {
    const Toggle* on = ToggleGroup ? ToggleGroup->ActiveToggle() : nullptr;
    // Without a group, or when it reports no toggle, the first item whose own toggle is on counts.
    if (!on)
        for (const Ref<ChatRadioItem>& item : RadioItems)
            if (item && item->Toggle && item->Toggle->IsOn()) {
                on = item->Toggle.Get();
                break;
            }
    for (const Ref<ChatRadioItem>& item : RadioItems)
        if (item && on && item->Toggle.Get() == on)
            return item->Receiver;
    return 0;
}

void ChatDestinations::ChangeState(bool normalSize, bool hidden) {
    if (hidden) {
        Hide();
        return;
    }
    if (Animator)
        Animator->SetBool("normal size", normalSize);
    if (!normalSize && FirstToggle && FirstToggle->IsOn() && SecondToggle)
        SecondToggle->SetIsOn(true);
    Show();
}

void ChatDestinations::Hide() {
    if (!Mover)
        return;
    // At y = -20 in mid-slide, a quarter of the way is already hidden, so the rest takes 0.4 *
    // 0.75 = 0.3. Show from the same point needs 0.4 * 0.25 = 0.1. Both keep the speed of a full
    // slide.
    float duration = TotalDuration;
    if (_sequence.IsActive())
        duration = TotalDuration * (1 - std::abs(Mover->AnchoredPosition.y / HiddenPos));
    Slide(HiddenPos, duration);
}

void ChatDestinations::Show() {
    if (!Mover)
        return;
    float duration = TotalDuration;
    if (_sequence.IsActive())
        duration = TotalDuration * std::abs(Mover->AnchoredPosition.y / HiddenPos);
    Slide(0, duration);
}

void ChatDestinations::Slide(float to, float duration) {
    // The old sequence must end first, or two of them would drive the same position. The callers
    // test IsActive before they get here, since the kill would spoil that test.
    _sequence.Kill();
    _sequence = Sequence::Create(this).Append(tween::AnchoredPositionY(Mover, to, duration));
    _sequence.Play();
}

} // namespace qv
