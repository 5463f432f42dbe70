#pragma once

#include "engine/cards/CardValue.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"
#include "table/views/Anchor.h"
#include "table/views/CardViews.h"
#include "table/views/WidowAnimations.h"

namespace qv {

// The three widow cards: dealt aside, gathered into their places, turned up for the declarer and taken.
class Widow : public platform::Component {
public:
    platform::Ref<platform::Transform> Container;
    platform::Ref<WidowAnimations> Anim;

    // Cards back to the pool, nothing running, the background hidden.
    virtual void SetDefaultState();

    // Rebuilds the widow without animation; `waitFor` is the seat whose turn it is.
    virtual void SetCards(const CardList& cards, int waitFor);

    // A dealt widow card, the `index`-th, whose flight from the dealer at `startAnchor` starts after `delay` seconds.
    virtual void ReceiveCard(Card& card, qv::Anchor startAnchor, int index, float delay);
    virtual void GrabDealledCards();
    // Turns the widow up for the declarer `waitFor`.
    virtual void ShowCards(const CardList& widow, int waitFor);
    // The declarer's hand takes the widow.
    virtual void GrabToHand();
    // Hands the cards over, unparented, for the collection into the deck.
    virtual CardViews ExtractCards();

    void GetCardsFromPool(int count);
    void ReturnCardsToPool();
    void OnCompleteRotate() {}

    const CardViews& Cards() const { return *_cards; }
    int WaitFor() const { return _waitFor; }

private:
    platform::Transient<CardViews> _cards;
    int _waitFor = 0;
};

} // namespace qv
