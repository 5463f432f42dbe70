/*
 * Moves cards between the pool "Card" and the views: the take functions give a reset card or null,
 * and the return functions reset a card once more before giving it back.
 */
#include "table/views/CardViews.h"

#include "core/pools/PoolManager.h"
#include "core/pools/PoolObject.h"
#include "platform/scene/GameObject.h"
#include "table/cards/Card.h"

namespace qv {

using namespace platform;

Card* TakeCardFromPool() {
    GameObject* object = PoolManager::GetObject("Card");
    Card* card = object ? object->GetComponent<Card>() : nullptr;
    if (card)
        card->SetDefaultState();
    return card;
}

Card* TakeOpenCard(const CardValue& value) {
    Card* card = TakeCardFromPool();
    if (!card)
        return nullptr;
    card->SetValue(value);
    card->SetIsOpened(true);
    card->SetIsValid(false);
    card->CardAnimation->SetCurrentMeshState(CardAnimation::MeshState::DoubleSided);
    return card;
}

void ReturnCardToPool(Card& card) {
    card.SetDefaultState();
    if (auto* pooled = card.GetComponent<PoolObject>())
        pooled->ReturnToPool();
    else
        card.GetGameObject().Destroy();
}

void ReturnCardsToPool(CardViews& cards) {
    // The list is emptied before the first card goes back, so code reached from a return finds no
    // half-returned cards in it.
    const CardViews returned = std::move(cards);
    cards.clear();
    for (const Ref<Card>& card : returned)
        if (card)
            ReturnCardToPool(*card);
}

CardViews TakeCards(CardViews& cards) {
    CardViews taken = std::move(cards);
    cards.clear();
    // Null entries are passed over here but stay in the result, so a caller has to test each one.
    for (const Ref<Card>& card : taken)
        if (card)
            card->GetGameObject().SetParent(nullptr, true);
    return taken;
}

} // namespace qv
