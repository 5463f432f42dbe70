#pragma once

#include "core/timing/AnimationKiller.h"
#include "engine/cards/CardSuit.h"
#include "engine/cards/CardValue.h"
#include "platform/scene/Transform.h"
#include "table/panels/RetakePositions.h"
#include "table/views/Anchor.h"
#include "table/views/CardViews.h"

#include <functional>
#include <string>
#include <vector>

namespace qv {

class Card;

// The cards of one seat: the local user's face up, sorted and maybe grouped by suit; the others' backs in a row.
// Positions of the layouts are local to `CardsContainer`; card k lies 5 units nearer the viewer than card k - 1.
class PlayerHand : public AnimationKiller {
public:
    using CardRefs = CardViews;

    qv::Anchor Anchor = qv::Anchor::Bot;
    float CardsScale = 0.52f;
    bool IsMainHand = false;
    float ContainerWidth = 776;
    platform::Ref<platform::Transform> CardsCenter;
    platform::Ref<platform::Transform> CardsContainer;
    platform::Ref<platform::Transform> DistributionDestination;
    platform::Ref<platform::Transform> DistributionDestination2;
    platform::Ref<platform::Transform> FillDestination;
    platform::Ref<qv::RetakePositions> RetakePositions;

    // Once per table. The user's hand spans the safe width less the seats' room.
    void Init();

    int CardsCount() const { return static_cast<int>(_cards->size()); }
    const CardRefs& Cards() const { return *_cards; }
    const CardRefs& DropCards() const { return *_dropCards; }

    // Lays the row out: the other seats plainly, the user's grouped by suit when the preference says so.
    virtual void RebulidCards(bool animated);
    void RebulidCardsOld(bool animated);
    void RebulidCardsGroups(bool animated);
    void RebulidCardsOldOther(bool animated);

    // Reorders the cards without laying them out again.
    virtual void SortCardsByRank(CardSuit trumpSuit);

    void SetMeshState();
    void ScaleCards();
    void RotateCards();
    void HideShadowForNextCard(const Card& currentCard);
    void HideShadowsForMain();

    // Rebuilds the hand from a command, without animation.
    virtual void SetCards(const CardList& cards, CardSuit trump);
    void ReturnCardsToPool();
    void SetDefaultState();

    // Hands the cards over, unparented where they lie, for the collection into the deck.
    CardRefs ExtractCards();

    // The deal and the gathering after it.
    virtual void ReceiveDealledCard(Card& card, qv::Anchor startAnchor, int index, float delay, bool isDealerMain);
    void OnCompleteCardAnimationDistribution(Card& card);
    virtual void GrabDealledCards(bool dealerIsMain);
    void CardsGrabbed();

    // The widow taken by the declarer, and a card that the declarer gives.
    virtual void GrabWidow(const CardRefs& widow);
    void WidowCardsGrabbed();
    virtual void GrabDiscardCard(Card& discardedCard);
    void DiscardCardsGrabbed();

    // The user's card into a discard slot, and the declarer's two cards to their receivers.
    void SetDiscard(const CardValue& cardValue, qv::Anchor anchor, int cardZone);
    void SetDiscard(const CardList& cardValues, qv::Anchor anchor);
    virtual void ReturnCard(Card& card);
    virtual void ReturnCardsImmediately(const CardRefs& cards);

    // Which cards the user may play or drag.
    void SetValidCards(const CardList& tricksAvailable);
    void GoHit(const CardList& tricksAvailable) { SetValidCards(tricksAvailable); }
    void MakeCardsValid();
    // The user's discard turn: every card may go to a slot, also the widow's once the hand has taken them.
    void GoDiscard();
    void MakeCardsInvalid();
    void SetValidCard(const CardValue& validTrick);

    // A card of this seat goes onto the table.
    void SetHit(const CardValue& cardValue, qv::Anchor anchor);

    // The cards that justify a retake under `rule`; this hand's own `IsMainHand` decides how they show.
    void ShowRetakeCards(const CardList& cardValues, const std::string& rule, bool isMainPlayer);
    void DropRetakeMain(bool hide);
    void DropRetakeOther(bool hide);
    void HideRetakeCards(float delay);
    void RetakeCardsHided() { SetDefaultState(); }

    // Another seat's marriage: its partner cards show in this hand.
    void LightUpMarriage(const CardList& lightUpCardValues);

protected:
    void DeclareMethods(platform::MethodTable& methods) const override;

private:
    enum class Facing { Main, Other };
    struct Place {
        float X = 0;
        std::function<void(qv::Card&)> AtStart; // Right after the card is placed or its animation starts.
        std::function<void(qv::Card&)> AtEnd;   // When its animation completes.
    };

    float CardWidth(bool animated);
    void Lay(bool animated, Facing facing, const std::vector<Place>& places);
    void RewriteRotations(Facing facing);
    void EndLayout(qv::Card& card) const;
    void Take(qv::Card& card);
    void StopAll();
    Card* FindCard(const CardValue& value) const;
    platform::Ref<qv::Card> TakeOut(const CardValue& value);
    static void ReturnToPool(qv::Card& card);

    platform::Transient<CardRefs> _cards;
    platform::Transient<CardRefs> _dropCards;
    CardSuit _trumpSuit = CardSuit::suit_I;
    bool _discardTurn = false; // From `GoDiscard` until the cards are made invalid or leave.
};

} // namespace qv
