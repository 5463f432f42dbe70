#pragma once

#include "engine/cards/CardValue.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/tween/Sequence.h"
#include "table/views/Anchor.h"

#include <map>
#include <vector>

namespace qv {

class Card;

// The last trick: face-up copies of its cards, brought in front of the dimmed table on request.
class PrevTableHelper : public platform::Component {
public:
    static constexpr float TotalDuration = 0.24f;
    static constexpr float MoverDepth = -500;

    // Where each seat's card lies, under `Mover`.
    platform::Ref<platform::Transform> BotPosition, LeftPosition, RightPosition;
    // Where the view comes from when the trick was won by that seat.
    platform::Ref<platform::Transform> BotMoverPosition, LeftMoverPosition, RightMoverPosition;
    platform::Ref<platform::Transform> Mover;
    // A world sprite between the table's cards and the copies, so that only the table dims.
    platform::Ref<platform::SpriteRenderer> Blackout;
    // Lies above every card, so that presses do not reach the table while the view is up.
    platform::Ref<platform::GameObject> GamePlayLockCollider;

    virtual void SetDefaultState();
    virtual void SetCards(const CardList& cards, Anchor winner);
    void Show();
    void Hide();
    void FastHide();
    void ReturnCardsToPool();
    void InitAnchors();

    const std::vector<platform::Ref<Card>>& GetCards() const { return *_cards; }
    bool IsPlaying() const { return _sequence->IsPlaying(); }

protected:
    void Start() override { InitAnchors(); }

private:
    platform::Transform* MoverPoint() const;

    platform::Transient<std::map<Anchor, platform::Ref<platform::Transform>>> _anchor_cardPosition;
    platform::Transient<std::map<Anchor, platform::Ref<platform::Transform>>> _anchor_moverPosition;
    platform::Transient<std::vector<platform::Ref<Card>>> _cards;
    platform::Transient<Anchor> _lastWinnerAnchor;
    platform::Transient<platform::Sequence> _sequence;
};

} // namespace qv
