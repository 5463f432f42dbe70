/*
 * Declares the trump sign, whose open flag and suit change when a call is made, not when its
 * animation ends.
 */
#pragma once

#include "engine/cards/CardSuit.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/tween/Sequence.h"
#include "table/views/Anchor.h"

#include <vector>

namespace qv {

// A single trump-suit sign that flies in from a seat and rests beside the table.
class LonelyTrump : public platform::Component {
public:
    platform::Ref<platform::GameObject> Container;
    platform::Ref<platform::SpriteRenderer> Renderer;
    std::vector<platform::SpritePtr> SuitSprites; // By suit.
    // PlayAnimationShow needs this point and does nothing without it; Show then leaves the
    // container where it is.
    platform::Ref<platform::Transform> DefaultPosition;

    void Show(CardSuit suit);
    void PlayAnimationShow(CardSuit suit, Anchor anchor);
    void PlayAnimationHide();
    void SetSprite(CardSuit suit);
    // Stops the flight where it is and keeps the open flag and the suit.
    void KillAnimations();
    void SetDefaultState();

    bool IsOpen() const { return *_isOpen; }
    // suit_I after a hide or a reset.
    CardSuit Suit() const { return *_suit; }

protected:
    void Start() override { SetDefaultState(); }

private:
    platform::Transient<platform::Sequence> _sequence;
    platform::Transient<bool> _isOpen;
    platform::Transient<CardSuit> _suit;
};

} // namespace qv
