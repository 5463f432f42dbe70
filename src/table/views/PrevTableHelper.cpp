/*
 * Shows an earlier trick on a panel that slides in from the winner's side and back out, over a
 * fading blackout. SetCards comes first: it replaces the cards and records the winner's anchor,
 * which picks the point that Show and Hide move from and to. Both share one sequence, and each
 * takes over from the other in mid-slide by reading how far the mover has got.
 */
#include "table/views/PrevTableHelper.h"

#include "table/views/CardViews.h"
#include "core/pools/PoolManager.h"
#include "engine/rules/GameHelper.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/WidgetTweens.h"
#include "table/Quorvane.h"
#include "table/cards/Card.h"
#include "table/views/TrickAnamition.h"

namespace qv {

using namespace platform;

namespace {

void SetActive(const Ref<GameObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

} // namespace

// Each call assigns whole maps, so running it again before every use replaces the entries and
// never piles them up.
void PrevTableHelper::InitAnchors() {
    *_anchor_cardPosition = {{Anchor::Bot, BotPosition}, {Anchor::Left, LeftPosition}, {Anchor::Right, RightPosition}};
    *_anchor_moverPosition = {
        {Anchor::Bot, BotMoverPosition}, {Anchor::Left, LeftMoverPosition}, {Anchor::Right, RightMoverPosition}};
}

// Gives null for an anchor without a mover point, and Show and Hide then start no slide.
Transform* PrevTableHelper::MoverPoint() const {
    const auto found = _anchor_moverPosition->find(*_lastWinnerAnchor);
    return found == _anchor_moverPosition->end() ? nullptr : found->second.Get();
}

void PrevTableHelper::SetCards(const CardList& cardValues, Anchor winner) {
    // An empty list leaves the cards and winner of the last call in place.
    if (cardValues.empty()) {
        Log::Error("SetCards zero");
        return;
    }
    InitAnchors();
    // The panel is hidden before its cards go back to the pool, so they do not vanish in view.
    FastHide();
    ReturnCardsToPool();
    _lastWinnerAnchor = winner;
    for (const CardValue& value : cardValues) {
        Card* card = TakeOpenCard(value);
        if (!card)
            continue;
        GameObject* object = &card->GetGameObject();
        const int seat = GameHelper::NormStatus(value.Status());
        const PlayerView* view = Quorvane::Instance ? Quorvane::Instance->GetPlayer(seat) : nullptr;
        const auto point = _anchor_cardPosition->find(view ? view->Anchor : Anchor::Bot);
        if (point != _anchor_cardPosition->end() && point->second)
            object->SetParent(&point->second->GetGameObject(), false);
        // Seat 0 gets depth 10, seat 1 gets 8 and seat 2 gets 6, which keeps the cards apart.
        // These local values are set after parenting because they are relative to the new parent.
        object->GetTransform().SetLocalPosition({0, 0, 10 - 2 * static_cast<float>(seat)});
        object->GetTransform().SetLocalEulerAngles({0, 180, Random::Range(-4.0f, 4.0f)});
        object->GetTransform().SetLocalScale(Vector3::All(0.52f));
        _cards->push_back(card);
    }
}

void PrevTableHelper::Show() {
    if (_cards->empty()) {
        FastHide();
        return;
    }
    InitAnchors();
    SetActive(GamePlayLockCollider, true);
    if (Blackout)
        Blackout->GetGameObject().SetActive(true);
    if (Mover)
        Mover->GetGameObject().SetActive(true);
    Transform* from = MoverPoint();
    if (!Mover || !Blackout || !from)
        return;
    float duration = TotalDuration;
    // An interrupted slide gets only the time its remaining distance needs. With the mover 4 units
    // from the origin and the start point 10, that is 0.4 of TotalDuration. A start point at the
    // origin gives 0 and avoids dividing by zero.
    if (_sequence->IsPlaying()) {
        const float whole = from->Position().Magnitude();
        duration = whole > 0 ? Mover->Position().Magnitude() / whole * TotalDuration : 0;
    } else {
        Blackout->SetColor({0, 0, 0, 0});
        Mover->SetPosition(from->Position());
    }
    // Killed only after IsPlaying has been read, since the choice of duration depends on it.
    _sequence->Kill();
    _sequence = Sequence::Create(this);
    _sequence->Insert(0, tween::LocalMove(Mover, {0, 0, MoverDepth}, duration).SetEase(Ease::InOutCubic))
        .Insert(0, tween::Fade(Ref<Visual>(Blackout.Get()), 0.5f, duration));
}

void PrevTableHelper::Hide() {
    if (_cards->empty()) {
        FastHide();
        return;
    }
    InitAnchors();
    Transform* target = MoverPoint();
    SetActive(GamePlayLockCollider, true);
    if (!Mover || !Blackout || !target)
        return;
    float duration = TotalDuration;
    if (_sequence->IsPlaying()) {
        const float whole = target->Position().Magnitude();
        // The reverse of the share in Show: at 4 of 10 units, 0.6 of the way out remains.
        duration = whole > 0 ? (1 - Mover->Position().Magnitude() / whole) * TotalDuration : 0;
    } else {
        // From rest the fade starts at 0.5, the level at which Show ends.
        Blackout->SetColor({0, 0, 0, 0.5f});
    }
    _sequence->Kill();
    _sequence = Sequence::Create(this);
    _sequence->Insert(0, tween::LocalMove(Mover, target->Position(), duration))
        .Insert(0, tween::Fade(Ref<Visual>(Blackout.Get()), 0, duration))
        .OnComplete([this] {
            // The parts are switched off only when the slide completes, so the table stays locked
            // during it.
            Blackout->GetGameObject().SetActive(false);
            SetActive(GamePlayLockCollider, false);
            Mover->GetGameObject().SetActive(false);
        });
}

void PrevTableHelper::FastHide() {
    _sequence->Kill();
    if (Blackout)
        Blackout->GetGameObject().SetActive(false);
    SetActive(GamePlayLockCollider, false);
    if (Mover)
        Mover->GetGameObject().SetActive(false);
}

void PrevTableHelper::ReturnCardsToPool() {
    for (const Ref<Card>& card : *_cards)
        if (card)
            ReturnCardToPool(*card);
    // Emptying the list keeps a second call from returning the same cards again.
    _cards->clear();
}

void PrevTableHelper::SetDefaultState() {
    FastHide();
    ReturnCardsToPool();
}

} // namespace qv
