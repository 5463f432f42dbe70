/*
 * Flies a suit sign in from a seat's screen edge to its resting place and later out over the top.
 * Show puts it there at once, PlayAnimationShow animates it and PlayAnimationHide sends it away.
 * All share one sequence, which is killed before a new state is set up, so that two flights never
 * move the container together.
 */
#include "table/views/LonelyTrump.h"

#include "core/screen/CameraScaler.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

namespace qv {

using namespace platform;

namespace {

struct Entry {
    Vector3 From;
    float Turn = 0; // Degrees about z.
};

// The start lies 70 units beyond the screen edge: a width of 1000 puts Left at x = -500 - 70 =
// -570. The turn is undone during the flight.
Entry StartOf(Anchor anchor) {
    const float w = CameraScaler::SafeWidhtExpand640();
    const float h = CameraScaler::SafeHeight640();
    switch (anchor) {
    case Anchor::Bot: return {{0, -h / 2 - 70, -350}, 0};
    case Anchor::Left: return {{-w / 2 - 70, 0, -350}, -90};
    case Anchor::Top: return {{0, h / 2 + 70, -350}, -180};
    case Anchor::Right: return {{w / 2 + 70, 0, -350}, 90};
    }
    return {};
}

} // namespace

void LonelyTrump::SetDefaultState() {
    _isOpen = false;
    _suit = CardSuit::suit_I;
    _sequence->Kill();
    if (Container)
        Container->SetActive(false);
}

void LonelyTrump::KillAnimations() {
    _sequence->Kill();
}

// A suit without an entry in SuitSprites leaves the previous picture.
void LonelyTrump::SetSprite(CardSuit suit) {
    const auto index = static_cast<std::size_t>(suit);
    if (Renderer && index < SuitSprites.size())
        Renderer->SetSprite(SuitSprites[index]);
}

void LonelyTrump::Show(CardSuit suit) {
    _suit = suit;
    _isOpen = true;
    _sequence->Kill();
    if (!Container)
        return;
    Container->SetActive(true);
    if (DefaultPosition) {
        Container->GetTransform().SetPosition(DefaultPosition->Position());
        Container->GetTransform().SetEulerAngles(DefaultPosition->EulerAngles());
    }
    SetSprite(suit);
}

void LonelyTrump::PlayAnimationShow(CardSuit suit, Anchor anchor) {
    // While closed the suit is suit_I, so a request for suit_I does nothing here.
    if (*_isOpen || suit == *_suit || !Container || !DefaultPosition)
        return;
    _isOpen = true;
    _suit = suit;
    _sequence->Kill();
    Container->SetActive(true);
    SetSprite(suit);
    const Entry start = StartOf(anchor);
    const Ref<Transform> transform = &Container->GetTransform();
    transform->SetPosition(start.From + Vector3{CameraScaler::SafeCenter(), 0, 0});
    transform->SetEulerAngles({0, 0, start.Turn});
    const Vector3 rest = DefaultPosition->Position();
    _sequence = Sequence::Create(this);
    // The sign crosses at depth -350 for 0.4 s while it turns upright, then settles to its resting
    // depth in 0.04 s.
    _sequence->Append(tween::Move(transform, {rest.x, rest.y, -350}, 0.4f))
        .Append(tween::Move(transform, rest, 0.04f))
        .Insert(0, tween::Rotate(transform, {0, 0, 0}, 0.4f));
}

void LonelyTrump::PlayAnimationHide() {
    if (!*_isOpen || !Container)
        return;
    // The sign counts as closed at once, though it stays in view for 2.4 s more; a new show in
    // that time is accepted and kills this sequence.
    _isOpen = false;
    _suit = CardSuit::suit_I;
    _sequence->Kill();
    const Ref<Transform> transform = &Container->GetTransform();
    const Vector3 at = transform->Position();
    _sequence = Sequence::Create(this);
    _sequence->AppendInterval(2.4f).Append(
        tween::Move(transform, {at.x, CameraScaler::SafeHeight640() / 2 + 70, at.z}, 0.4f));
}

} // namespace qv
