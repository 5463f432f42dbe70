#pragma once

#include "engine/cards/CardValue.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"
#include "table/views/Anchor.h"
#include "table/views/CardViews.h"
#include "table/views/DiscardPlaceAnimations.h"

#include <array>

namespace qv {

// The two slots where the local declarer puts the cards to give away (status 11 for the opponent on the left, 12 for
// the one on the right), and the cards that a declarer gives on their way to the receiving hands.
class DiscardPlace : public platform::Component {
public:
    static constexpr int LeftSlot = 11;
    static constexpr int RightSlot = 12;

    platform::Ref<platform::Transform> Root;
    std::array<platform::Ref<platform::Transform>, 2> Positions; // For the statuses 11 and 12.
    platform::Ref<DiscardPlaceAnimations> Anim;

    virtual void SetDefaultState();
    // Shows the two slots.
    virtual void Activate();

    // The user dropped `card`, from the hand at `anchor` or from a slot, on zone `cardZone` (1 left, 2 right).
    virtual void ReceiveCard(Card& card, qv::Anchor anchor, int cardZone);
    // The user dropped a slot card outside both zones: it goes back to the local hand.
    virtual void ReturnCard(Card& card);
    // Copies of the slot cards' values, in the place's order, each with the receiving seat as its status.
    virtual CardList GetDiscardCardValues();
    // Unless the slots hold exactly the command's cards, every slot card goes back to the local hand at once.
    virtual void ReturnCardsImmediately(const CardList& cardValues);
    // The declarer at `startAnchor` gives `card` to the seat at `destinationAnchor`.
    virtual void ReceiveOtherCard(Card& card, qv::Anchor startAnchor, qv::Anchor destinationAnchor, float delay);
    // The given cards take their receivers' seats and go to their hands: after 1 s for the local declarer, else
    // through the containers after 4 s.
    virtual void StartGrab(const CardList& cardValues, bool isMainPlayer);
    virtual CardViews ExtractCards();
    // Cancels the pending steps and stops the animator, leaving the cards.
    void CancelAnimations();

    void MoveContainers();
    void GrabToHands();

    const CardViews& Cards() const { return *_cards; }

protected:
    void DeclareMethods(platform::MethodTable& methods) const override;

private:
    enum class Flight { HitCard, MoveCard, ReceiveMain, ReceiveOther };
    void Fly(Card& card, Flight flight, platform::Vector3 destination, qv::Anchor startAnchor, float delay);
    platform::Vector3 SlotPoint(int status) const;
    platform::Vector3 LandingPoint(qv::Anchor anchor) const;
    Card* FindWithStatus(int status) const;
    void Remove(const Card& card);
    void Adopt(Card& card);

    platform::Transient<CardViews> _cards;
};

} // namespace qv
