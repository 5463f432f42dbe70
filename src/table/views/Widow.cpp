/*
 * Holds the widow's cards and leaves their motion to `Anim`. Cards arrive one by one through
 * ReceiveCard or from the pool through SetCards, and leave for a player's hand, the pool or the
 * caller of ExtractCards. ShowCards and SetCards store a seat in `_waitFor`, and GrabToHand looks
 * up the hand by it, so one of them has to run first.
 */
#include "table/views/Widow.h"

#include "table/views/CardViews.h"
#include "core/pools/PoolManager.h"
#include "core/pools/PoolObject.h"
#include "platform/scene/GameObject.h"
#include "table/Quorvane.h"
#include "table/cards/Card.h"
#include "table/views/PlayerView.h"

namespace qv {

using namespace platform;

void Widow::ReceiveCard(Card& card, qv::Anchor startAnchor, int index, float delay) {
    _cards->push_back(&card);
    if (Container)
        card.GetGameObject().SetParent(&Container->GetGameObject(), true);
    const Vector3 at = Container ? Container->Position() : Vector3{};
    // Each further card lies 2 units lower on z, so that the cards do not share one depth: index 2
    // goes to the container's z minus 4.
    if (card.CardAnimation)
        card.CardAnimation->PlayAnimation({.Index = index,
                                           .AnimationName = CardAnimType::deal_widow,
                                           .DestinationPosition = at + Vector3{0, 0, -2.0f * static_cast<float>(index)},
                                           .Delay = delay,
                                           .StartAnchor = startAnchor});
}

void Widow::GrabDealledCards() {
    if (Anim)
        Anim->PlayGrabDealledCards(*_cards);
}

void Widow::ShowCards(const CardList& widow, int waitFor) {
    _waitFor = waitFor;
    for (std::size_t i = 0; i < _cards->size(); ++i) {
        Card* card = (*_cards)[i].Get();
        if (!card)
            continue;
        // With fewer values than cards, the remaining cards keep the value they had.
        if (i < widow.size())
            card->SetValue(widow[i]);
        card->SetIsOpened(false);
    }
    if (Anim)
        Anim->PlayShowCards(*_cards, [this] { OnCompleteRotate(); });
}

void Widow::GrabToHand() {
    if (Anim)
        Anim->PlayHideBackground(0);
    Quorvane* table = Quorvane::Instance.Get();
    PlayerView* view = table ? table->GetPlayer(_waitFor) : nullptr;
    if (view && view->Hand)
        view->Hand->GrabWidow(*_cards);
    _cards->clear();
}

void Widow::SetCards(const CardList& cardValues, int waitFor) {
    _waitFor = waitFor;
    GetCardsFromPool(static_cast<int>(cardValues.size()));
    if (Anim)
        Anim->SetCards(*_cards, cardValues);
}

void Widow::GetCardsFromPool(int count) {
    ReturnCardsToPool();
    for (int i = 0; i < count; ++i) {
        Card* card = TakeCardFromPool();
        // When the pool gives no card the list ends up shorter than `count`, and the next card
        // takes the free index.
        if (!card)
            continue;
        _cards->push_back(card);
    }
}

void Widow::ReturnCardsToPool() {
    qv::ReturnCardsToPool(*_cards);
}

CardViews Widow::ExtractCards() {
    CancelInvoke();
    if (Anim)
        Anim->SetDefaultState();
    return TakeCards(*_cards);
}

void Widow::SetDefaultState() {
    CancelInvoke();
    ReturnCardsToPool();
    if (Anim)
        Anim->SetDefaultState();
}

} // namespace qv
