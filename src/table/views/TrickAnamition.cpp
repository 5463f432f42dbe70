/*
 * Moves won tricks off the table with tweens. PrevTable alternates between two animators, so a new
 * trick clears the one before last while the latest stays. RunAnimation waits for PrepareDelay,
 * then PrepareAnimation hangs the cards under MoveContainer and PlayAnimation gathers, bends,
 * flips and slides them. The end of the sequence does not return the cards: _cards keeps them
 * until the next RunAnimation or SetDefaultState.
 */
#include "table/views/TrickAnamition.h"

#include "core/pools/PoolObject.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "table/cards/Card.h"
#include "table/views/PrevTable.h"

namespace qv {

using namespace platform;

void TrickAnamition::DeclareMethods(MethodTable& methods) const {
    Component::DeclareMethods(methods);
    // RunAnimation invokes the method by this string, so the two must match.
    methods.Add("PrepareAnimation", &TrickAnamition::PrepareAnimation);
}

Vector3 TrickAnamition::ExitOffset(Anchor anchor) {
    switch (anchor) {
    case Anchor::Bot: return {0, -500, 0};
    case Anchor::Left: return {-326, 500, 0};
    case Anchor::Top: return {0, 500, 0};
    case Anchor::Right: return {326, 500, 0};
    }
    return {};
}

void TrickAnamition::RunAnimation(Cards cards, Anchor grabAnchor) {
    SetDefaultState();
    _cards = std::move(cards);
    _grabAnchor = grabAnchor;
    Invoke("PrepareAnimation", PrepareDelay);
}

void TrickAnamition::PrepareAnimation() {
    const auto index = static_cast<std::size_t>(*_grabAnchor);
    // Without a container or a position the cards stay where they lie, still held in _cards.
    if (!MoveContainer || index >= Positions.size() || !Positions[index])
        return;
    // Placed and straightened before the cards are attached, as moving it afterwards would drag
    // them along.
    MoveContainer->SetPosition(Positions[index]->Position());
    MoveContainer->SetEulerAngles({});
    for (const Ref<Card>& card : *_cards) {
        if (!card)
            continue;
        CardAnimation& animation = *card->CardAnimation;
        animation.KillAllAnimations();
        animation.DisableProjectorShadow();
        card->GetGameObject().SetParent(&MoveContainer->GetGameObject(), true);
        if (animation.Bend) {
            animation.Bend->SetEnabled(true);
            animation.Bend->GizmoPosition = {};
            animation.Bend->GizmoRotation = {0, 0, 25};
        }
    }
    PlayAnimation();
}

void TrickAnamition::PlayAnimation() {
    _seq->Kill();
    const auto index = static_cast<std::size_t>(*_grabAnchor);
    const Vector3 p = index < Positions.size() && Positions[index] ? Positions[index]->Position() : Vector3{};
    const Ref<Transform> container = MoveContainer.Get();
    // Every container move below is absolute from this point: x goes to k.x - 57 at 0.64 s and k.x
    // + 38 at 1 s, and for a bottom winner the trick ends at k.x, k.y - 500 at 1.48 s.
    const Vector3 k = container->Position();

    _seq = Sequence::Create(this);
    Sequence& seq = *_seq;
    for (const Ref<Card>& card : *_cards) {
        if (!card)
            continue;
        const Ref<Transform> transform = &card->GetTransform();
        // Each card keeps its own z, so the pile keeps its order. The gathering ends at 0.48 s,
        // just when the container starts to move; if they overlapped, both would be setting the
        // cards' positions.
        seq.Insert(0, tween::Move(transform, {p.x, p.y, transform->Position().z}, 0.48f));
        if (const Ref<BendDeformer> bend = card->CardAnimation->Bend) {
            seq.Insert(0.48f, tween::Field(bend, &BendDeformer::Angle, 60.0f, 0.24f).SetEase(_defaultCurve));
            seq.Insert(0.72f, tween::Field(bend, &BendDeformer::Angle, 0.0f, 0.2f).SetEase(_defaultCurve));
        }
    }
    seq.Insert(0.48f, tween::Move(container, {k.x - 57, k.y, k.z}, 0.16f));
    seq.InsertCallback(0.64f, [this] {
        for (const Ref<Card>& card : *_cards)
            if (card)
                card->CardAnimation->HideShadow();
    });
    seq.Insert(0.64f, tween::Rotate(container, {0, -180, 0}, 0.36f));
    seq.Insert(0.64f, tween::Move(container, {k.x + 38, k.y, k.z}, 0.36f));
    seq.InsertCallback(1, [this] {
        for (const Ref<Card>& card : *_cards)
            if (card)
                card->CardAnimation->ShowShadowOnTablePutUnder();
    });
    seq.Insert(1, tween::Move(container, k + ExitOffset(*_grabAnchor), 0.48f));
}

void TrickAnamition::MakeTransparent() {
    for (const Ref<Card>& card : *_cards)
        if (card)
            card->MakeTransparency(true);
}

// Tweens and the pending PrepareAnimation are stopped before the cards go back, so neither can
// move a pooled card. Without the cancel, an old delay could also start the next trick early.
void TrickAnamition::SetDefaultState() {
    _seq->Kill();
    CancelInvoke();
    for (const Ref<Card>& card : *_cards)
        if (card)
            ReturnCardToPool(*card);
    _cards->clear();
}

void PrevTable::GrabPrevTable(TrickAnamition::Cards cards, Anchor anchor) {
    // The first trick goes to the second animator.
    const int counter = *_tableAnimationCounter + 1;
    // Trick 2 goes to the first animator, and trick 3 comes back to the second, whose RunAnimation
    // returns the cards of trick 1.
    TrickAnamition* animator = counter % 2 == 1 ? TrickAnimation2.Get() : TrickAnimation1.Get();
    if (animator)
        animator->RunAnimation(std::move(cards), anchor);
    _tableAnimationCounter = counter;
}

void PrevTable::MakeTransparent() {
    if (TrickAnimation1)
        TrickAnimation1->MakeTransparent();
    if (TrickAnimation2)
        TrickAnimation2->MakeTransparent();
}

// The counter is left alone, so the alternation goes on from where it was.
void PrevTable::SetDefaultState() {
    if (TrickAnimation1)
        TrickAnimation1->SetDefaultState();
    if (TrickAnimation2)
        TrickAnimation2->SetDefaultState();
}

} // namespace qv
