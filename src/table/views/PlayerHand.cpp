/*
 * Holds the ordered cards of one seat and moves them through the deal, the widow, the discard,
 * play and a retake. The order of `_cards` is the order of the row, so methods change or sort the
 * list first and lay it out afterwards. A layout method works out one place per card, and Lay puts
 * the cards there at once or by animation. Steps that must wait for a flight run later, by tween
 * callback or by a call named in DeclareMethods. Cards come from the pool or from the table and
 * leave through TakeOut, ExtractCards or ReturnCardsToPool.
 */
#include "table/views/PlayerHand.h"

#include "core/debug/QDebug.h"
#include "core/managers/Managers.h"
#include "core/pools/PoolManager.h"
#include "core/pools/PoolObject.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/records/EnumNames.h"
#include "core/screen/CameraScaler.h"
#include "engine/rules/GameHelper.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "table/Quorvane.h"
#include "table/cards/Card.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace qv {

using namespace platform;
using Params = CardAnimation::CardAnimationParams;

namespace {

constexpr float Advance = 1.05f;       // Of the card's width, from one card to the next when the row fits.
constexpr float GroupGap = 0.05f;      // Of the card's width, between the last card of a suit and the next.
constexpr float MinInGroupStep = 0.25f; // Of the card's width.
constexpr float MaxInGroupStep = 0.47f; // Of the card's width.
constexpr float Depth = 5;
constexpr float RebuildDuration = 0.3f;
constexpr float FillDuration = 0.48f;
// Longer than FillDuration: a card flying for 0.48 s has 0.08 s to spare before the hand reparents
// it and lays the row out again.
constexpr float GrabbedDelay = 0.56f;
constexpr float RetakeScale = 0.52f;
constexpr float FaceUp = 180;

// Indexed by the integer value of Anchor, so the order here must follow the enum.
constexpr std::string_view AnchorNames[] = {"Bot", "Left", "Top", "Right"};

std::string_view NameOf(Anchor anchor) {
    return AnchorNames[static_cast<int>(anchor)];
}

bool IsDragged(const Card& card) {
    return card.CardDrag && card.CardDrag->Drag();
}

// Brings an angle into one positive turn. fmod keeps the sign of its argument, so -90 stays -90
// and needs the added 360 to become 270, while 540 gives 180 directly.
float Positive(float degrees) {
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0 ? wrapped + 360 : wrapped;
}

Vector3 WorldOf(const Transform* place) {
    return place ? place->Position() : Vector3{};
}

PlayerView* SeatView(int seat) {
    return Quorvane::Instance ? Quorvane::Instance->GetPlayer(seat) : nullptr;
}

bool Matches(const Card& card, const CardValue& value) {
    return card.Value() && card.Value()->EqualsIdentity(value);
}

} // namespace

void PlayerHand::DeclareMethods(MethodTable& methods) const {
    AnimationKiller::DeclareMethods(methods);
    // These strings are what Invoke is given further down, so a renamed method needs its string
    // changed in both places.
    methods.Add("WidowCardsGrabbed", &PlayerHand::WidowCardsGrabbed);
    methods.Add("DiscardCardsGrabbed", &PlayerHand::DiscardCardsGrabbed);
    methods.Add("RetakeCardsHided", &PlayerHand::RetakeCardsHided);
}

void PlayerHand::Init() {
    _cards = CardRefs{};
    if (Anchor == Anchor::Bot)
        ContainerWidth = CameraScaler::SafeWidhtExpand640() - 362;
}

// Layouts.

void PlayerHand::RebulidCards(bool animated) {
    if (!IsMainHand)
        return RebulidCardsOldOther(animated);
    if (Managers::Instance() && Managers::Instance()->Preferences()->CardsSortingGroups())
        return RebulidCardsGroups(animated);
    RebulidCardsOld(animated);
}

// Of the first card, as the layout finds it: scaled already when the layout scales the cards at once.
float PlayerHand::CardWidth(bool animated) {
    if (!animated)
        ScaleCards();
    return _cards->front()->WidthInUnits();
}

void PlayerHand::RebulidCardsOldOther(bool animated) {
    const int n = CardsCount();
    if (n == 0)
        return;
    const float w = CardWidth(animated);
    const float cw = ContainerWidth;
    std::vector<Place> places(static_cast<std::size_t>(n));
    const auto showOther = [](Card& card) { card.CardAnimation->ShowShadowOther(); };
    // With w = 100 and five cards the row needs 1.05 * 100 * 5 = 525, which fits a container of
    // 776. The first centre then lies at 50 - 262.5 = -212.5 and the others follow at steps of
    // 105.
    const bool fits = cw > Advance * w * static_cast<float>(n);
    for (int k = 0; k < n; ++k) {
        Place& place = places[static_cast<std::size_t>(k)];
        if (fits) {
            place.X = w / 2 - Advance * w * static_cast<float>(n) / 2 + Advance * w * static_cast<float>(k);
            place.AtStart = showOther;
        } else {
            // Too wide a row is squeezed to the container: with twelve cards, w = 100 and cw = 776
            // the centres run from -338 to 338 in steps of 676 / 11, about 61.5, so neighbours
            // overlap.
            place.X = w / 2 - cw / 2 + static_cast<float>(k) * (cw - w) / static_cast<float>(n - 1);
            // While the cards travel the shadow waits for the end, and a card that is being
            // dragged keeps the one it has.
            if (animated)
                place.AtEnd = [](Card& card) {
                    if (!IsDragged(card))
                        card.CardAnimation->ShowShadowOther();
                };
            else
                place.AtStart = showOther;
        }
    }
    Lay(animated, Facing::Other, places);
}

void PlayerHand::RebulidCardsOld(bool animated) {
    const int n = CardsCount();
    if (n == 0)
        return;
    const float w = CardWidth(animated);
    const float cw = ContainerWidth;
    std::vector<Place> places(static_cast<std::size_t>(n));
    const bool bot = Anchor == Anchor::Bot;
    const auto cast = [bot](Card& card) {
        if (bot)
            card.CardAnimation->ShowShadowLeft();
        else
            card.CardAnimation->ShowShadowOther();
    };
    // In a row that fits, the cards are 1.05 widths apart and do not overlap, so no shadow is cast
    // on a neighbour.
    if (cw > Advance * w * static_cast<float>(n)) {
        for (int k = 0; k < n; ++k) {
            Place& place = places[static_cast<std::size_t>(k)];
            place.X = w / 2 - Advance * w * static_cast<float>(n) / 2 + Advance * w * static_cast<float>(k);
            place.AtStart = [](Card& card) { card.CardAnimation->HideShadow(); };
        }
        return Lay(animated, Facing::Main, places);
    }
    // Animated, the first completion to run hides its shadow; without animation the first role passes on while the
    // card just placed is still moving.
    auto first = std::make_shared<bool>(true);
    for (int k = 0; k < n; ++k) {
        Place& place = places[static_cast<std::size_t>(k)];
        place.X = w / 2 - cw / 2 + static_cast<float>(k) * (cw - w) / static_cast<float>(n - 1);
        if (animated) {
            place.AtEnd = [first, bot](Card& card) {
                if (*first) {
                    card.CardAnimation->HideShadow();
                    *first = false;
                } else if (bot) {
                    if (IsDragged(card))
                        card.CardAnimation->ShowShadowOther();
                    else
                        card.CardAnimation->ShowShadowLeft();
                }
            };
        } else {
            place.AtStart = [first, cast](Card& card) {
                if (!*first)
                    return cast(card);
                card.CardAnimation->HideShadow();
                if (!card.IsAnimated())
                    *first = false;
            };
        }
    }
    Lay(animated, Facing::Main, places);
}

void PlayerHand::RebulidCardsGroups(bool animated) {
    const int n = CardsCount();
    if (n == 0)
        return;
    const float w = CardWidth(animated);
    const float cw = ContainerWidth;

    int groups = 0;
    int previousSuit = -1;
    // Numbers the runs of equal suits from 1 by comparing neighbours. The suits A A B A give
    // groups 1 1 2 3, so the hand must be sorted for one suit to form one group. A card with no
    // value counts as suit number 0.
    for (Card* card : *_cards) {
        const int suit = card->Value() ? static_cast<int>(card->Value()->Suit()) : 0;
        if (suit != previousSuit)
            ++groups;
        previousSuit = suit;
        card->Group = groups;
    }

    // Steps inside groups; the remaining groups - 1 steps lead from one group to the next. Eight
    // cards in four groups make four inner steps and three outer ones.
    const int inGroup = n - groups;
    float g = Advance * w;
    float s = g;
    float x0 = w / 2 - cw / 2;
    const auto G = static_cast<float>(groups);
    const auto D = static_cast<float>(inGroup);
    // With no two neighbours of one suit D is 0, so this case is split off before the division by
    // D below. A lone card goes to x = 0.
    if (groups == n) {
        if (n == 1)
            x0 = 0;
        else if ((cw - w) / static_cast<float>(n - 1) > MaxInGroupStep * w)
            x0 = -static_cast<float>(n - 1) * g / 2;
    } else {
        // The room left for an inner step once the groups' first cards and the gaps have theirs.
        // With w = 100, cw = 776 and four groups, 776 - 400 - 15 leaves 361: eight inner steps get
        // 45.125 each, between the limits of 25 and 47, and the row fills the container.
        const float o = (cw - G * w - GroupGap * w * (G - 1)) / D;
        if (o < MinInGroupStep * w) {
            s = MinInGroupStep * w;
            // Inner steps stay at their minimum and the groups move together instead. For w = 150,
            // cw = 776, four groups and eight inner steps of 37.5, g = 150 - (600 + 300 - 776) /
            // 3, about 108.7. One group has no outer step to shrink, and G - 1 would be 0.
            if (groups > 1)
                g = w - (G * w + MinInGroupStep * w * D - cw) / (G - 1);
        } else if (o <= MaxInGroupStep * w) {
            s = o;
        } else {
            // Cards of a suit are not spread past the maximum; the unused width is split between
            // both ends. With w = 100, cw = 776, four groups and four inner steps the row takes
            // 415 + 188 = 603, so x0 moves right by 86.5 to -251.5 and the last centre lands on
            // 251.5.
            s = MaxInGroupStep * w;
            x0 += (cw - (G * w + GroupGap * w * (G - 1) + MaxInGroupStep * w * D)) / 2;
        }
    }

    const bool bot = Anchor == Anchor::Bot;
    // A step shorter than a card lays a group's first card over the group before it, so that card
    // needs a shadow too.
    const bool overlap = g < w;
    std::vector<Place> places(static_cast<std::size_t>(n));
    float x = x0;
    for (int k = 0; k < n; ++k) {
        Card& card = *(*_cards)[static_cast<std::size_t>(k)];
        if (k > 0)
            x += card.Group == (*_cards)[static_cast<std::size_t>(k - 1)]->Group ? s : g;
        // Kept on the card because the shadow callback reads it later, perhaps when an animation
        // ends. The first card has no neighbour beneath it and gets none.
        card.ShowShadow = k > 0 && (card.Group == (*_cards)[static_cast<std::size_t>(k - 1)]->Group || overlap);
        Place& place = places[static_cast<std::size_t>(k)];
        place.X = x;
        auto shadow = [bot, animated](Card& target) {
            if (animated && bot && IsDragged(target))
                return;
            if (!target.ShowShadow)
                target.CardAnimation->HideShadow();
            else if (bot)
                target.CardAnimation->ShowShadowLeft();
            else
                target.CardAnimation->ShowShadowOther();
        };
        (animated ? place.AtEnd : place.AtStart) = shadow;
    }
    Lay(animated, Facing::Main, places);
}

// Rotations that read y = 0 (or 180) come out as the same pose turned the other way about y, so that the turn to
// the layout's facing runs the short way.
void PlayerHand::RewriteRotations(Facing facing) {
    for (Card* card : *_cards) {
        Transform& transform = card->GetTransform();
        Vector3 angles = transform.LocalEulerAngles();
        // Wrapped first, so that the exact comparisons with 0 and 180 below also catch readings
        // such as -180 or 360.
        angles = {Positive(angles.x), Positive(angles.y), Positive(angles.z)};
        const bool turnUp = facing == Facing::Main && Anchor == Anchor::Bot && angles.y == 0;
        const bool turnDown = (facing == Facing::Other || Anchor != Anchor::Bot) && angles.y == FaceUp;
        if (turnUp)
            angles = {angles.x, FaceUp, -angles.z};
        else if (turnDown)
            angles = {angles.x, 0, -angles.z};
        transform.SetLocalEulerAngles(angles);
    }
}

// Common last step of the layouts. `places` is matched to `_cards` by index, so it must not hold
// more places than there are cards, and the list must keep its order between the computing and
// this call.
void PlayerHand::Lay(bool animated, Facing facing, const std::vector<Place>& places) {
    SetMeshState();
    if (animated) {
        RewriteRotations(facing);
    } else {
        ScaleCards();
        RotateCards();
    }
    const Vector3 rotation{0, Anchor == Anchor::Bot ? FaceUp : 0, 0};
    for (std::size_t k = 0; k < places.size(); ++k) {
        Card& card = *(*_cards)[k];
        const Vector3 destination{places[k].X, 0, -Depth * static_cast<float>(k)};
        if (!animated) {
            card.GetTransform().SetLocalPosition(destination);
            if (places[k].AtStart)
                places[k].AtStart(card);
            continue;
        }
        Ref<Card> target = card;
        Ref<PlayerHand> hand = this;
        card.CardAnimation->PlayAnimation(
            {.AnimationName = CardAnimType::rebuid_hand,
             .DestinationPosition = destination,
             .IsLocal = true,
             .DestinationRotation = rotation,
             .DestinationScale = CardsScale,
             .Duration = RebuildDuration,
             .OnComplete = [target, hand, end = places[k].AtEnd] {
                 // The animation may outlast the card or the hand, so both references are tested
                 // before use.
                 if (!target || !hand)
                     return;
                 if (end)
                     end(*target);
                 hand->EndLayout(*target);
             }});
        if (places[k].AtStart)
            places[k].AtStart(card);
    }
}

void PlayerHand::EndLayout(Card& card) const {
    card.CardAnimation->SetCurrentMeshState(IsMainHand ? CardAnimation::MeshState::DoubleSided
                                                       : CardAnimation::MeshState::OneSided);
    card.CardAnimation->DisableBend();
}

void PlayerHand::SortCardsByRank(CardSuit trumpSuit) {
    if (CardsCount() <= 1)
        return;
    CardRefs sorted = GameHelper::SortCards(*_cards, trumpSuit);
    // A card that the order leaves out (no suit) keeps its place at the end rather than dropping out of the hand.
    for (const Ref<Card>& card : *_cards)
        if (std::ranges::find(sorted, card.Get(), &Ref<Card>::Get) == sorted.end())
            sorted.push_back(card);
    _cards = std::move(sorted);
}

void PlayerHand::SetMeshState() {
    for (Card* card : *_cards)
        EndLayout(*card);
}

void PlayerHand::ScaleCards() {
    for (Card* card : *_cards)
        card->GetTransform().SetLocalScale(Vector3::All(CardsScale));
}

void PlayerHand::RotateCards() {
    const Vector3 rotation{0, Anchor == Anchor::Bot ? FaceUp : 0, 0};
    for (Card* card : *_cards)
        card->GetTransform().SetEulerAngles(rotation);
}

void PlayerHand::HideShadowForNextCard(const Card& currentCard) {
    const CardRefs& cards = *_cards;
    for (std::size_t i = 0; i + 1 < cards.size(); ++i)
        if (currentCard.Value() && Matches(*cards[i], *currentCard.Value())) {
            cards[i + 1]->CardAnimation->HideShadow();
            return;
        }
}

void PlayerHand::HideShadowsForMain() {
    if (!IsMainHand)
        return;
    for (Card* card : *_cards)
        card->CardAnimation->ShowShadowOnTable();
}

// Rebuild and reset.

void PlayerHand::SetCards(const CardList& cards, CardSuit trump) {
    if (!_cards->empty())
        ReturnCardsToPool();
    for (const CardValue& value : cards) {
        GameObject* object = PoolManager::GetObject("Card");
        Card* card = object ? object->GetComponent<Card>() : nullptr;
        if (!card) {
            QDebug::LogError("PlayerHand SetCards: the pool \"Card\" gave no card");
            continue;
        }
        // The layout sets local positions, so the card must have its container as parent before
        // the row is laid out.
        object->SetParent(CardsContainer ? &CardsContainer->GetGameObject() : nullptr);
        card->SetDefaultState();
        card->SetIsOpened(IsMainHand);
        card->SetValue(value);
        card->CardAnimation->SetCurrentMeshState(IsMainHand ? CardAnimation::MeshState::DoubleSided
                                                            : CardAnimation::MeshState::OneSided);
        _cards->push_back(card);
    }
    if (IsMainHand && !_cards->empty())
        SortCardsByRank(trump);
    // The deal and the gathering move the container, so it is put back at the centre for a rebuilt
    // hand.
    if (CardsContainer && CardsCenter)
        CardsContainer->SetPosition(CardsCenter->Position());
    MakeCardsInvalid();
    RebulidCards(false);
}

// Resets the card before giving it up. One without a PoolObject has no pool to go to and is merely
// switched off.
void PlayerHand::ReturnToPool(Card& card) {
    card.SetDefaultState();
    if (auto* pooled = card.GetComponent<PoolObject>())
        pooled->ReturnToPool();
    else
        card.GetGameObject().SetActive(false);
}

void PlayerHand::ReturnCardsToPool() {
    for (Card* card : *_cards)
        if (card)
            ReturnToPool(*card);
    _cards = CardRefs{};
}

// Cancels the delayed calls as well as the animations; a pending WidowCardsGrabbed or
// DiscardCardsGrabbed would otherwise run on a hand that has since been emptied.
void PlayerHand::StopAll() {
    KillAllAnimations();
    CancelInvoke();
    _discardTurn = false;
}

void PlayerHand::SetDefaultState() {
    StopAll();
    ReturnCardsToPool();
    if (CardsContainer)
        CardsContainer->SetRotation(Quaternion{});
}

PlayerHand::CardRefs PlayerHand::ExtractCards() {
    // The hand's own tweens and delayed calls stop first, as they are meant for cards that will
    // now belong to the caller.
    StopAll();
    CardRefs cards = std::move(*_cards);
    _cards = CardRefs{};
    for (Card* card : cards)
        if (card)
            card->GetGameObject().SetParent(nullptr);
    return cards;
}

void PlayerHand::Take(Card& card) {
    card.GetGameObject().SetParent(CardsContainer ? &CardsContainer->GetGameObject() : nullptr);
}

// Deal.

void PlayerHand::ReceiveDealledCard(Card& card, qv::Anchor startAnchor, int index, float delay, bool isDealerMain) {
    const Vector3 destination = WorldOf(DistributionDestination);
    if (CardsContainer) {
        CardsContainer->SetPosition(destination);
        // Tilts the container by the slope of the line between the two destinations. theta runs
        // from 0 to 90 degrees: equal distances in x and y give 45, so the right seat turns to -45
        // and the left to 45, while the bottom seat takes -90.
        if (!isDealerMain && Anchor != Anchor::Top) {
            const Vector3 other = WorldOf(DistributionDestination2);
            const float theta = std::atan2(std::abs(destination.y - other.y), std::abs(destination.x - other.x)) *
                                180 / std::numbers::pi_v<float>;
            const float z = Anchor == Anchor::Right ? -theta : Anchor == Anchor::Left ? theta : -90;
            CardsContainer->SetLocalEulerAngles({0, 0, z});
        }
    }
    // A duplicate is refused before it joins the list, since later lookups by identity stop at the
    // first match. It goes back to the pool without an animation.
    for (Card* held : *_cards)
        if (card.Value() && Matches(*held, *card.Value())) {
            QDebug::LogError("Hand, ReceiveDistributedCard. But card already exists in hand " +
                             held->Value()->GetCode() + ". It will be destroyed.");
            ReturnToPool(card);
            return;
        }
    _cards->push_back(card);
    Take(card);
    Ref<PlayerHand> hand = this;
    card.CardAnimation->PlayAnimation({.Index = index,
                                       .AnimationName = CardAnimType::deal,
                                       .DestinationPosition = destination,
                                       .Delay = delay,
                                       .StartAnchor = startAnchor,
                                       .Callback = [hand](Card& dealt) {
                                           if (hand)
                                               hand->OnCompleteCardAnimationDistribution(dealt);
                                       }});
}

void PlayerHand::OnCompleteCardAnimationDistribution(Card&) {}

void PlayerHand::GrabDealledCards(bool dealerIsMain) {
    _trumpSuit = CardSuit::suit_I;
    const Vector3 gather = WorldOf(DistributionDestination2);
    // Cards already under the container travel with it; one that is elsewhere needs its own move
    // to the same point.
    for (Card* card : *_cards)
        if (!CardsContainer || card->GetGameObject().Parent() != &CardsContainer->GetGameObject())
            card->CardAnimation->PlayAnimation(
                {.AnimationName = CardAnimType::move, .DestinationPosition = gather, .Duration = 0.75f,
                 .StartAnchor = Anchor});
    if (!CardsContainer)
        return CardsGrabbed();
    Ref<PlayerHand> hand = this;
    AddTween(tween::Move(CardsContainer, gather, 0.6f).SetEase(Ease::Linear).OnComplete([hand] {
        if (hand)
            hand->CardsGrabbed();
    }));
    // Levels the tilt of the deal in half the time of the move, so the container is straight
    // before CardsGrabbed runs.
    if (!dealerIsMain)
        AddTween(tween::LocalRotate(CardsContainer, {}, 0.3f).SetEase(Ease::Linear));
}

void PlayerHand::CardsGrabbed() {
    if (IsMainHand)
        SortCardsByRank(_trumpSuit);
    for (Card* card : *_cards) {
        if (!IsMainHand && card->Value()) {
            CardValue hidden = *card->Value();
            hidden.Hide();
            card->SetValue(hidden);
        }
        Take(*card);
        card->SetIsOpened(Anchor == Anchor::Bot);
        card->SetIsValid(false);
    }
    RebulidCards(false);
    // Stops what remains of the gathering. It has to precede the AddTween below, or the move to
    // the centre would be stopped with the rest.
    KillAllAnimations();
    if (!CardsContainer || !CardsCenter)
        return;
    const Vector3 center = CardsCenter->Position();
    Vector3 at = CardsContainer->Position();
    at.x = center.x;
    CardsContainer->SetPosition(at);
    AddTween(tween::Move(CardsContainer, center, 0.75f));
}

// Widow and discard.

void PlayerHand::GrabWidow(const CardRefs& widow) {
    _trumpSuit = CardSuit::suit_I;
    QDebug::Log("Hand GrabWidow " + std::string(NameOf(Anchor)));
    const Vector3 fill = WorldOf(FillDestination);
    for (Card* card : widow)
        if (card)
            card->CardAnimation->PlayAnimation({.AnimationName = CardAnimType::grab_discard_card,
                                                .DestinationPosition = fill,
                                                .DestinationScale = CardsScale,
                                                .Duration = FillDuration});
    // The widow goes in from index 4, or at the end of a shorter hand: with three cards held, at
    // index 3. Insertion past the end would be undefined.
    const auto at = static_cast<std::ptrdiff_t>(std::min<std::size_t>(4, _cards->size()));
    _cards->insert(_cards->begin() + at, widow.begin(), widow.end());
    Invoke("WidowCardsGrabbed", GrabbedDelay);
}

void PlayerHand::WidowCardsGrabbed() {
    if (IsMainHand)
        SortCardsByRank(CardSuit::suit_I);
    for (Card* card : *_cards) {
        if (!IsMainHand && card->Value()) {
            CardValue hidden = *card->Value();
            hidden.Hide();
            card->SetValue(hidden);
        }
        Take(*card);
        card->SetIsOpened(IsMainHand);
        card->SetIsValid(_discardTurn); // The discard turn may have come while the widow was on its way.
    }
    RebulidCards(true);
}

// A refused card is not left lying outside every list: it goes back to the pool.
void PlayerHand::GrabDiscardCard(Card& discardedCard) {
    // Index 3 is used for the insertion below, and a hand of three or fewer cards is refused. With
    // four cards held, the new one goes in before the last.
    if (CardsCount() <= 3) {
        QDebug::LogError("PlayerHand GrabDiscardCard ERROR. cards count equals " + std::to_string(CardsCount()));
        ReturnToPool(discardedCard);
        return;
    }
    discardedCard.SetIsValid(false);
    _trumpSuit = CardSuit::suit_I;
    discardedCard.CardAnimation->PlayAnimation({.AnimationName = CardAnimType::grab_discard_card,
                                                .DestinationPosition = WorldOf(FillDestination),
                                                .DestinationScale = CardsScale,
                                                .Duration = FillDuration});
    _cards->insert(_cards->begin() + 3, discardedCard);
    Invoke("DiscardCardsGrabbed", GrabbedDelay);
}

void PlayerHand::DiscardCardsGrabbed() {
    for (Card* card : *_cards) {
        if (!IsMainHand && card->Value()) {
            CardValue hidden = *card->Value();
            hidden.Hide();
            card->SetValue(hidden);
        }
        Take(*card);
        card->SetIsOpened(IsMainHand);
        card->SetIsValid(false);
    }
    if (IsMainHand)
        SortCardsByRank(CardSuit::suit_I);
    // The list is complete and sorted by now; the table is told before the row begins to move.
    if (CardTable* table = CardTable::Current())
        table->UpdateWaitForIfPosible();
    RebulidCards(true);
}

Card* PlayerHand::FindCard(const CardValue& value) const {
    for (Card* card : *_cards)
        if (Matches(*card, value))
            return card;
    return nullptr;
}

Ref<Card> PlayerHand::TakeOut(const CardValue& value) {
    const auto found = std::ranges::find_if(*_cards, [&](const Ref<Card>& card) { return Matches(*card, value); });
    if (found == _cards->end())
        return nullptr;
    Ref<Card> card = *found;
    // The card is taken out of a copy, so `found` still points into the unchanged list when its
    // offset is computed. The caller's reference was copied out before, as replacing the list ends
    // the iterator's life.
    CardRefs rest = *_cards;
    rest.erase(rest.begin() + (found - _cards->begin()));
    _cards = std::move(rest);
    // The match goes by identity alone, so the caller's value replaces the one the card held,
    // which may have been hidden for another seat.
    card->SetValue(value);
    return card;
}

void PlayerHand::SetDiscard(const CardValue& cardValue, qv::Anchor anchor, int cardZone) {
    const Ref<Card> card = TakeOut(cardValue);
    if (!card)
        return;
    if (Quorvane::Instance && Quorvane::Instance->DiscardPlace)
        Quorvane::Instance->DiscardPlace->ReceiveCard(*card, anchor, cardZone);
    card->CardAnimation->HideShadow();
    RebulidCards(true);
}

void PlayerHand::SetDiscard(const CardList& cardValues, qv::Anchor anchor) {
    float delay = 0;
    for (const CardValue& value : cardValues) {
        const Ref<Card> card = TakeOut(value);
        if (!card)
            continue;
        // The status of the value serves as the receiver's seat number. Without a view for that
        // seat the card is still sent, towards the anchor passed in.
        const PlayerView* receiver = SeatView(value.Status());
        if (!receiver)
            QDebug::LogError("PlayerHand SetDiscard: no seat view for status " + std::to_string(value.Status()));
        const qv::Anchor destination = receiver ? receiver->Anchor : anchor;
        if (Quorvane::Instance && Quorvane::Instance->DiscardPlace)
            Quorvane::Instance->DiscardPlace->ReceiveOtherCard(*card, anchor, destination, delay);
        delay += 0.1f;
        card->CardAnimation->HideShadow();
        RebulidCards(true);
    }
}

void PlayerHand::ReturnCard(Card& card) {
    _cards->push_back(card);
    Take(card);
    SortCardsByRank(CardSuit::suit_I);
    RebulidCards(true);
}

void PlayerHand::ReturnCardsImmediately(const CardRefs& cards) {
    for (Card* card : cards)
        if (card) {
            _cards->push_back(card);
            Take(*card);
        }
    SortCardsByRank(CardSuit::suit_I);
    RebulidCards(false);
}

// Play and validity.

void PlayerHand::SetValidCards(const CardList& tricksAvailable) {
    // Clearing first makes the list the full answer: cards it does not name, or the whole hand for
    // an empty list, end up invalid. It also ends a discard turn.
    MakeCardsInvalid();
    for (Card* card : *_cards)
        if (std::ranges::any_of(tricksAvailable, [card](const CardValue& value) { return Matches(*card, value); }))
            card->SetIsValid(true);
}

void PlayerHand::MakeCardsValid() {
    for (Card* card : *_cards)
        card->SetIsValid(true);
}

void PlayerHand::GoDiscard() {
    _discardTurn = true;
    MakeCardsValid();
}

void PlayerHand::MakeCardsInvalid() {
    _discardTurn = false;
    for (Card* card : *_cards)
        card->SetIsValid(false);
}

void PlayerHand::SetValidCard(const CardValue& validTrick) {
    if (Card* card = FindCard(validTrick))
        card->SetIsValid(true);
}

void PlayerHand::SetHit(const CardValue& cardValue, qv::Anchor anchor) {
    // Done before the lookup, so the hand is locked even if the card is not found.
    MakeCardsInvalid();
    Card* found = FindCard(cardValue);
    if (!found)
        return;
    found->SetIsOpened(IsMainHand);
    // FindCard has just matched this value, so TakeOut finds it too and `card` can be dereferenced
    // unchecked.
    const Ref<Card> card = TakeOut(cardValue);
    if (Quorvane::Instance && Quorvane::Instance->CardsOnTable)
        Quorvane::Instance->CardsOnTable->ReceiveHitCard(*card, anchor);
    card->CardAnimation->HideShadow();
    RebulidCards(true);
}

// Retake display.

void PlayerHand::ShowRetakeCards(const CardList& cardValues, const std::string& rule, bool /*isMainPlayer*/) {
    RebulidCards(false);
    if (_cards->empty())
        return;
    // Under these rules the whole hand is dropped and its values are hidden; under others the
    // matching cards drop with their values.
    const bool widowRule = rule == "widow_3_jack" || rule == "widow_3_nines" || rule == "widow_less_5";
    CardList shown;
    const auto keep = [&](CardRank rank) {
        std::ranges::copy_if(cardValues, std::back_inserter(shown),
                             [rank](const CardValue& value) { return value.Rank() == rank; });
    };
    if (rule == "hand_4_jack")
        keep(CardRank::rank_J);
    else if (rule == "hand_3_nines" || rule == "hand_4_nines_final")
        keep(CardRank::rank_9);
    // When the rule names no rank, or no value has it, the values count as given.
    if (shown.empty())
        shown = cardValues;

    if (widowRule) {
        _dropCards = *_cards;
    } else {
        CardRefs drop;
        // Walks the hand rather than the values, so the dropped cards keep the hand's order, and
        // the break adds a card once even if a value is repeated.
        for (Card* card : *_cards)
            for (const CardValue& value : shown)
                if (Matches(*card, value)) {
                    if (!IsMainHand) {
                        card->SetIsOpened(false);
                        card->SetValue(value);
                    }
                    drop.push_back(card);
                    break;
                }
        _dropCards = std::move(drop);
    }
    if (IsMainHand)
        DropRetakeMain(widowRule);
    else
        DropRetakeOther(widowRule);
}

void PlayerHand::DropRetakeMain(bool hide) {
    for (Card* card : *_cards)
        card->CardAnimation->ShowShadowOnTable();
    if (!RetakePositions)
        return;
    const RetakePositions::Places& slots = RetakePositions->GetPositions(static_cast<int>(_dropCards->size()));
    // Bounded by both lists: with five cards and four slots the fifth stays in the row.
    for (std::size_t i = 0; i < _dropCards->size() && i < slots.size(); ++i)
        (*_dropCards)[i]->CardAnimation->PlayAnimation(
            {.AnimationName = CardAnimType::drop_retake_main,
             .DestinationPosition = WorldOf(slots[i]),
             .DestinationScale = RetakeScale,
             .CustomCallback = [hide](Card& card) {
                 // Hiding waits for the animation's callback, whereas DropRetakeOther hides before
                 // its animation starts.
                 if (!hide || !card.Value())
                     return;
                 CardValue hidden = *card.Value();
                 hidden.Hide();
                 card.SetValue(hidden);
                 card.SetIsOpened(false);
             }});
}

void PlayerHand::DropRetakeOther(bool hide) {
    if (!RetakePositions)
        return;
    const RetakePositions::Places& slots = RetakePositions->GetPositions(static_cast<int>(_dropCards->size()));
    for (std::size_t i = 0; i < _dropCards->size() && i < slots.size(); ++i) {
        Card& card = *(*_dropCards)[i];
        if (hide && card.Value()) {
            CardValue hidden = *card.Value();
            hidden.Hide();
            card.SetValue(hidden);
            card.SetIsOpened(false);
        }
        card.CardAnimation->PlayAnimation({.Index = static_cast<int>(i),
                                           .AnimationName = CardAnimType::drop_retake_other,
                                           .DestinationPosition = WorldOf(slots[i]),
                                           .DestinationScale = RetakeScale});
    }
}

void PlayerHand::HideRetakeCards(float delay) {
    for (Card* card : *_cards)
        card->CardAnimation->PlayAnimation({.AnimationName = CardAnimType::move,
                                            .DestinationPosition = WorldOf(DistributionDestination2),
                                            .Duration = 0.74f,
                                            .Delay = delay,
                                            .StartAnchor = Anchor});
    // Comes 0.02 s after the moves end: with a delay of 1 they finish at 1.74 and the hand is
    // reset at 1.76.
    Invoke("RetakeCardsHided", delay + 0.76f);
}

// Marriage.

void PlayerHand::LightUpMarriage(const CardList& lightUpCardValues) {
    if (IsMainHand || lightUpCardValues.empty())
        return;
    const int n = CardsCount();
    const int count = static_cast<int>(lightUpCardValues.size());
    int first = 0;
    if (count == 1) {
        if (n == 0)
            return;
        // A single value shows on the middle card: index 4 of nine.
        first = n / 2;
    } else {
        if (n < 3 || n < count)
            return;
        // Starts from a centred run of three: with nine cards first is 3, so a pair lights indices
        // 3 and 4.
        first = (n - 3) / 2;
    }
    // A longer list is cut at the end of the hand: five values on five cards start at 1 and the
    // last is dropped.
    for (int i = 0; i < count && first + i < n; ++i) {
        Card& card = *(*_cards)[static_cast<std::size_t>(first + i)];
        const CardValue& shown = lightUpCardValues[static_cast<std::size_t>(i)];
        // Rank and suit are replaced and the other fields keep the card's own values; a card with
        // no value starts from a blank one.
        CardValue value = card.Value().value_or(CardValue{"", 0, CardRank::rank_I, CardSuit::suit_I});
        value.SetRank(shown.Rank());
        value.SetSuit(shown.Suit());
        card.SetValue(value);
        card.SetIsOpened(false);
        card.CardAnimation->PlayAnimation({.AnimationName = CardAnimType::light_up_marriage});
    }
}

} // namespace qv
