/*
 * Shows a seat's bid panel and its trump sign. The panel opens and closes through the animator's
 * "open" flag, which IsOpen reads back, so no second copy of that state can drift from it. SetBid
 * opens the panel, then fills and colours it in the same call. The trump sign has no animator
 * here: its container is simply switched on or off.
 */
#include "table/views/PlayerTrick.h"

#include "platform/scene/GameObject.h"
#include "table/views/PlayerTrump.h"

#include <string>

namespace qv {

using namespace platform;

namespace {

void Shown(Component* part, bool shown) {
    if (part)
        part->GetGameObject().SetActive(shown);
}

std::string Points(int value) {
    return value == 0 ? "—" : std::to_string(value);
}

} // namespace

Animator* PlayerTrick::PanelAnimator() {
    // While the field is null each call looks again, so an animator added late is still found.
    if (!_animator)
        _animator = GetComponent<Animator>();
    return _animator;
}

bool PlayerTrick::IsOpen() {
    Animator* animator = PanelAnimator();
    return animator && animator->GetBool("open");
}

void PlayerTrick::Hide() {
    if (Animator* animator = PanelAnimator())
        animator->SetBool("open", false);
}

void PlayerTrick::SetBid(int bid, int taken) {
    // Hiding changes only the flag, so the texts keep their last values while the panel closes.
    if (bid == Hidden) {
        Hide();
        return;
    }
    if (Animator* animator = PanelAnimator())
        animator->SetBool("open", true);
    Shown(OrderedLabel, true);
    Shown(OrderedValue, true);
    if (OrderedBackground)
        OrderedBackground->SetActive(true);
    Shown(TakenLabel, true);
    Shown(TakenValue, true);
    Shown(TakenBackground, true);

    const bool waiting = bid == Waiting;
    // With a bid of 100, 60 taken is yellow and 100 taken is green. Waiting counts as green.
    const bool yellow = !waiting && taken < bid;
    if (OrderedValue)
        OrderedValue->SetText(waiting ? "..." : Points(bid));
    if (TakenValue) {
        TakenValue->SetText(waiting ? "..." : Points(taken));
        TakenValue->SetColor(yellow ? YellowValueColor : GreenValueColor);
    }
    if (TakenLabel)
        TakenLabel->SetColor(yellow ? YellowLabelColor : GreenLabelColor);
    if (TakenBackground)
        TakenBackground->SetSprite(yellow ? YellowBackground : GreenBackground);
}

void PlayerTrump::SetDefaultState() {
    if (Container)
        Container->SetActive(false);
}

void PlayerTrump::SetTrump(CardSuit suit) {
    if (suit == CardSuit::suit_I || suit == CardSuit::suit_A) {
        SetDefaultState();
        return;
    }
    if (Container)
        Container->SetActive(true);
    const auto index = static_cast<std::size_t>(suit);
    if (Suit && index < SuitSprites.size()) {
        // The native size comes from the sprite, so the sprite must be set first.
        Suit->SetSprite(SuitSprites[index]);
        Suit->SetNativeSize();
    }
}

} // namespace qv
