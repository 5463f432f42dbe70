/*
 * Plays the motion of the widow cards and the fades of their background. After a deal,
 * PlayGrabDealledCards gathers the cards and schedules GrabComplete, which spreads them over
 * `Positions` and starts the fade-in. PlayShowCards turns them inside `RotationContainer`, and
 * SetCards lays them out with no motion. The turn and both fades share `_seq`, so starting one of
 * them stops the one before; moves made through Move belong to the cards' own animations and are
 * not part of it.
 */
#include "table/views/WidowAnimations.h"

#include "platform/base/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/MethodTable.h"
#include "platform/tween/Tweens.h"
#include "table/cards/Card.h"
#include "table/cards/CardShadowPose.h"

namespace qv {

using namespace platform;

namespace {

constexpr float GatherDelay = 1;
constexpr float GatherFlight = 0.4f;
// Later than the end of the gathering, 1 + 0.4 = 1.4 s, so the next moves do not cut it short.
constexpr float GrabCompleteAt = 1.51f;
// The cards set off together and land one after another, after 0.15, 0.30 and 0.45 s.
constexpr float PlaceStep = 0.15f;
constexpr float BackgroundFade = 0.16f;
constexpr float HandScale = 0.52f;

void Move(Card& card, Vector3 to, Vector3 rotation, float duration, float delay) {
    if (card.CardAnimation)
        card.CardAnimation->PlayAnimation({.AnimationName = CardAnimType::move_and_rotate,
                                           .DestinationPosition = to,
                                           .DestinationRotation = rotation,
                                           .Duration = duration,
                                           .Delay = delay});
}

Tween FadeTo(Ref<SpriteRenderer> sprite, Color to, float duration) {
    // Both lambdas hold their own copy of the reference, because they run on later frames, when
    // the parameter is gone.
    return tween::To(
        sprite.Get(), [sprite] { return sprite->GetColor(); }, [sprite](Color color) { sprite->SetColor(color); },
        to, duration);
}

Vector3 WorldOf(const Ref<Transform>& point) {
    // A point that is not set counts as the origin.
    return point ? point->Position() : Vector3{};
}

} // namespace

void WidowAnimations::DeclareMethods(MethodTable& methods) const {
    // Invoke names the method by text, so this name and the one in PlayGrabDealledCards must stay
    // the same.
    methods.Add("GrabComplete", &WidowAnimations::GrabComplete);
}

float WidowAnimations::UprightAngle(float zDegrees) {
    const float a = CardShadowPose::Positive(zDegrees);
    // The sign is flipped, and angles in the lower half lose a half turn first: 30 gives -30, 170
    // gives 10, 200 gives -20. Exactly 90 and 270 count as upright and give -90 and -270.
    return a > 90 && a < 270 ? -(a - 180) : -a;
}

Sequence WidowAnimations::NewSequence() {
    // Killed before it is replaced, since afterwards `_seq` no longer leads to the old sequence.
    _seq.Kill();
    _seq = Sequence::Create(this);
    return _seq;
}

void WidowAnimations::PlayGrabDealledCards(const CardViews& cards) {
    // An empty list changes nothing: the cards of an earlier call and its pending GrabComplete
    // stay.
    if (cards.empty())
        return;
    _cards = cards;
    for (const Ref<Card>& card : _cards) {
        if (!card)
            continue;
        Transform& transform = card->GetTransform();
        transform.SetEulerAngles({0, 0, UprightAngle(transform.EulerAngles().z)});
        if (card->CardAnimation)
            card->CardAnimation->ShowShadowOnTablePutUnder();
    }
    for (int i = 0; i < static_cast<int>(_cards.size()) && i < 3; ++i) {
        Card* card = _cards[i].Get();
        if (!card)
            continue;
        // Card 0 flies straight to its final place and turns to zero; cards 1 and 2 stop at their
        // start points and keep the upright angle set above.
        if (i == 0)
            Move(*card, WorldOf(Positions[0]), {}, GatherFlight, GatherDelay);
        else
            Move(*card, WorldOf(PositionsStart[i]), card->GetTransform().EulerAngles(), GatherFlight, GatherDelay);
    }
    Invoke("GrabComplete", GrabCompleteAt);
}

void WidowAnimations::GrabComplete() {
    for (int i = 0; i < static_cast<int>(_cards.size()) && i < 3; ++i)
        if (Card* card = _cards[i].Get())
            Move(*card, WorldOf(Positions[i]), {}, PlaceStep * static_cast<float>(i + 1), 0);
    // The fade starts at 1.51 + 0.29 = 1.80 s and lasts 0.16 s, so it ends at 1.96 s, just as the
    // third card lands.
    PlayShowBackground(0.29f);
}

void WidowAnimations::PlayShowCards(const CardViews& cards, std::function<void()> onComplete) {
    const Sequence sequence = NewSequence();
    _cards = cards;
    _onCompleteRotate = std::move(onComplete);
    // Without three cards and a container nothing turns and the callback is not run, but a running
    // fade has already been stopped.
    if (_cards.size() < 3 || !RotationContainer)
        return;
    // An earlier run leaves the container turned, so it goes back to its start pose before the
    // cards join it.
    RotationContainer->SetPosition(WorldOf(RotationPoint));
    RotationContainer->SetRotation(RotationPoint ? RotationPoint->Rotation() : Quaternion());
    for (const Ref<Card>& card : _cards) {
        if (!card)
            continue;
        // A move still running on the card would compete with the tweens below for the same
        // transform.
        card->CardAnimation->KillAllAnimations();
        card->SetIsOpened(true);
        card->CardAnimation->ChangeMeshStateToDoubleSided();
        card->GetGameObject().SetParent(&RotationContainer->GetGameObject(), true);
    }
    const float limit = 3 * _angleZShiftLimit;
    // One random tilt for each card, between -12 and 12 degrees (3 * 4); the later turns bring it
    // back to 0.
    const float r[] = {Random::Range(-limit, limit), Random::Range(-limit, limit), Random::Range(-limit, limit)};
    const auto curve = _defaultCurve;
    auto moveX = [&](int i, float at, float to, float duration) {
        Transform& transform = _cards[i]->GetTransform();
        sequence.Insert(at, tween::LocalMoveX(&transform, to, duration).SetEase(curve));
    };
    auto turn = [&](int i, float at, float z, float duration) {
        Transform& transform = _cards[i]->GetTransform();
        sequence.Insert(at, tween::LocalRotate(&transform, {0, 0, z}, duration).SetEase(curve));
    };
    for (int i = 0; i < 3; ++i) {
        moveX(i, 0, -46, 0.333f);
        turn(i, 0, r[i], 0.333f);
        Card* card = _cards[i].Get();
        // The shadows are off from 0.333 s to 0.666 s, exactly while the container turns over.
        sequence.InsertCallback(0.333f, [card] {
            if (card && card->CardAnimation)
                card->CardAnimation->HideShadow();
        });
        sequence.InsertCallback(0.666f, [card] {
            if (card && card->CardAnimation)
                card->CardAnimation->ShowShadowOnTable();
        });
    }
    // Cards 2 and 0 are straight just as their slides end, at 0.783 s and 1.166 s; card 1 stops at
    // 0.833 s and is straight at 0.933 s.
    moveX(2, 0.333f, -23, 0.45f);
    moveX(0, 0.55f, -228, 0.616f);
    moveX(1, 0.55f, -126, 0.283f);
    turn(2, 0.7f, 0, 0.083f);
    turn(1, 0.85f, 0, 0.083f);
    turn(0, 1.083f, 0, 0.083f);
    sequence.Insert(0.333f, tween::Rotate(RotationContainer, {0, -180, 0}, 0.333f).SetEase(curve));
    sequence.OnComplete([this] {
        if (_onCompleteRotate)
            _onCompleteRotate();
    });
}

void WidowAnimations::SetCards(const CardViews& cards, const CardList& cardValues) {
    _cards = cards;
    for (int i = 0; i < static_cast<int>(cards.size()); ++i) {
        Card* card = cards[i].Get();
        if (!card)
            continue;
        if (i < static_cast<int>(cardValues.size()))
            card->SetValue(cardValues[i]);
        card->SetIsOpened(true);
        card->SetIsValid(false);
        if (Container)
            card->GetGameObject().SetParent(&Container->GetGameObject(), true);
        Transform& transform = card->GetTransform();
        transform.SetLocalScale(Vector3::All(HandScale));
        // Cards after the third get the scale, angle and shadow but no place of their own.
        if (i < 3)
            transform.SetPosition(WorldOf(Positions[i]));
        // A card with no value, or of suit_I, keeps a zero angle; the others get the half turn
        // about y that PlayShowCards ends with.
        const bool known = card->Value() && card->Value()->Suit() != CardSuit::suit_I;
        transform.SetLocalEulerAngles(known ? Vector3{0, -180, 0} : Vector3{});
        if (card->CardAnimation) {
            card->CardAnimation->ShowShadowOnTablePutUnder();
            card->CardAnimation->ChangeMeshStateToDoubleSided();
        }
    }
    if (BgRenderer && !cards.empty()) {
        BgRenderer->SetEnabled(true);
        BgRenderer->SetColor(Color::White());
    }
}

void WidowAnimations::PlayShowBackground(float delay) {
    const Sequence sequence = NewSequence();
    if (!BgRenderer)
        return;
    BgRenderer->SetEnabled(true);
    // Enabled but transparent, so nothing shows during the delay.
    BgRenderer->SetColor(Color::White().WithAlpha(0));
    sequence.AppendInterval(delay);
    sequence.Append(FadeTo(BgRenderer, Color::White(), BackgroundFade).SetEase(_defaultCurve));
}

void WidowAnimations::PlayHideBackground(float delay) {
    const Sequence sequence = NewSequence();
    if (!BgRenderer)
        return;
    // Only the alpha changes, so a hide that interrupts the fade-in goes on from the alpha
    // reached. The renderer stays enabled until SetDefaultState.
    const Color to = BgRenderer->GetColor().WithAlpha(0);
    sequence.AppendInterval(delay);
    sequence.Append(FadeTo(BgRenderer, to, BackgroundFade).SetEase(_defaultCurve));
}

void WidowAnimations::SetDefaultState() {
    _seq.Kill();
    CancelInvoke();
    if (BgRenderer)
        BgRenderer->SetEnabled(false);
}

} // namespace qv
