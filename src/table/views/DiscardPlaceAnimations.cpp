/*
 * Fades and moves what the discard shows: the main container and one container for each seat
 * anchor. InitContainer places a seat's container with an invisible background, MoveCards brings
 * the cards there and fades the background in, and HideContainers fades it out. MoveCards,
 * HideContainers and SetDefaultState begin by killing the running animations, so a fade that has
 * to finish must be started after them.
 */
#include "table/views/DiscardPlaceAnimations.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "table/Quorvane.h"
#include "table/cards/Card.h"
#include "table/views/PlayerView.h"

namespace qv {

using namespace platform;

namespace {

constexpr float FadeTime = 0.2f;
constexpr float ContainerFlight = 1;

// An anchor beyond the array and an empty entry both give null, so callers need a single test.
template <class T>
T* At(const DiscardPlaceAnimations::PerAnchor<T>& items, Anchor anchor) {
    const auto index = static_cast<std::size_t>(anchor);
    return index < items.size() ? items[index].Get() : nullptr;
}

} // namespace

// The target colour is taken from the sprite at the time of the call, so set the starting colour
// first. The sprite must not be null; the lambdas hold their own references to it.
Tween DiscardPlaceAnimations::Fade(const Ref<SpriteRenderer>& sprite, float alpha, float duration) const {
    return tween::To(
               sprite.Get(), [sprite] { return sprite->GetColor(); },
               [sprite](Color color) { sprite->SetColor(color); }, sprite->GetColor().WithAlpha(alpha), duration)
        .SetEase(_defaultCurve);
}

void DiscardPlaceAnimations::ShowMainContainer() {
    if (MainContainer)
        MainContainer->SetActive(true);
    for (const auto& background : MainContainerBackgrounds) {
        if (!background)
            continue;
        background->SetColor(Color::White().WithAlpha(0));
        AddTween(Fade(background, 1, FadeTime));
    }
}

void DiscardPlaceAnimations::HideMainContainer() {
    const Sequence sequence = Sequence::Create(this);
    for (const auto& background : MainContainerBackgrounds)
        if (background)
            sequence.Insert(0, Fade(background, 0, FadeTime));
    // The container is switched off only at 0.2 s, when the fades that all began at 0 are over;
    // sooner would cut them short.
    sequence.InsertCallback(FadeTime, [this] {
        if (MainContainer)
            MainContainer->SetActive(false);
    });
    AddTween(sequence);
}

void DiscardPlaceAnimations::InitContainer(Anchor anchor) {
    GameObject* container = At(AnchorContainers, anchor);
    if (!container)
        return;
    if (Transform* point = At(AnchorPositions2, anchor))
        container->GetTransform().SetPosition(point->Position());
    container->SetActive(true);
    if (SpriteRenderer* background = At(AnchorBackgrounds, anchor))
        background->SetColor(Color::White().WithAlpha(0));
}

void DiscardPlaceAnimations::MoveCards(const CardViews& cards) {
    KillAllAnimations();
    const Sequence sequence = Sequence::Create(this);
    Quorvane* table = Quorvane::Instance.Get();
    for (const Ref<Card>& card : cards) {
        if (!card || !card->Value())
            continue;
        // The card's landing flight may still be running and would pull at the same transform as
        // the move below.
        if (card->CardAnimation)
            card->CardAnimation->KillAllAnimations();
        const PlayerView* view = table ? table->GetPlayer(card->Value()->Status()) : nullptr;
        if (!view)
            continue;
        const Anchor anchor = view->Anchor;
        Transform& transform = card->GetTransform();
        if (Transform* point = At(AnchorPositions2, anchor))
            sequence.Insert(0, tween::Move(&transform, point->Position(), ContainerFlight).SetEase(_defaultCurve));
        sequence.Insert(0, tween::Rotate(&transform, {0, 180, 0}, ContainerFlight).SetEase(_defaultCurve));
        // The card counts as closed from the start of the turn, not from its end a second later.
        card->SetIsOpened(false);
        // The background appears only when the card has arrived, from 1 s to 1.2 s of the
        // sequence.
        if (SpriteRenderer* background = At(AnchorBackgrounds, anchor))
            sequence.Insert(ContainerFlight, Fade(background, 1, FadeTime));
    }
    AddTween(sequence);
}

// Only the backgrounds fade; the container objects stay active until SetDefaultState switches them
// off.
void DiscardPlaceAnimations::HideContainers() {
    KillAllAnimations();
    for (const Anchor anchor : {Anchor::Bot, Anchor::Left, Anchor::Right})
        if (SpriteRenderer* background = At(AnchorBackgrounds, anchor))
            AddTween(Fade(background, 0, FadeTime));
}

void DiscardPlaceAnimations::SetDefaultState() {
    KillAllAnimations();
    for (const auto& container : AnchorContainers)
        if (container)
            container->SetActive(false);
    if (MainContainer)
        MainContainer->SetActive(false);
}

} // namespace qv
