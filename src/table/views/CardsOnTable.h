#pragma once

#include "engine/cards/CardValue.h"
#include "platform/scene/Component.h"
#include "table/views/Anchor.h"

#include <map>
#include <vector>

namespace qv {

class Card;

// The cards of the trick in progress: each played card flies to its seat's slot, a little nearer than the one before.
class CardsOnTable : public platform::Component {
public:
    using Cards = std::vector<platform::Ref<Card>>;

    platform::Ref<platform::Transform> BotPosition, LeftPosition, TopPosition, RightPosition;

    virtual void Init();
    virtual void SetDefaultState() { ReturnCardsToPool(); }
    virtual void SetCards(const CardList& cards);

    int CardsCount() const { return static_cast<int>(_cards->size()); }
    const Cards& GetCards() const { return *_cards; }

    // A seat's hand plays `card`.
    virtual void ReceiveHitCard(Card& card, Anchor anchor);
    // The trick goes to the side `anchor`.
    virtual void GrabFromTable(Anchor anchor);
    float CalcDepth(int position, int firstPosition) const;
    void ReturnCardsToPool();
    Cards ExtractCards();

    float CardDepth() const { return *_cardDepth; }
    Anchor GrabAnchor() const { return *_grabAnchor; }

private:
    platform::Transform* SlotOf(Anchor anchor) const;

    platform::Transient<std::map<Anchor, platform::Ref<platform::Transform>>> _anchor_cardPosition;
    platform::Transient<Cards> _cards;
    platform::Transient<float> _cardDepth;
    float _cardDepthStep = 2;
    float _cardDepthStart = 10;
    platform::Transient<Anchor> _grabAnchor;
};

} // namespace qv
