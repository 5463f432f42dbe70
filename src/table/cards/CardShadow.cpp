/*
 * Poses the projected shadow anew in each late update, when the card's own movement for the frame
 * is done: the card's scale picks frame, offset and size, and its angles give the turn and the
 * narrowing.
 */
#include "table/cards/CardShadow.h"

#include "platform/scene/GameObject.h"
#include "table/cards/CardShadowPose.h"
#include "table/cards/ProjectorQuality.h"

#include <numbers>

namespace qv {

using namespace platform;

namespace {

constexpr float SizePerScale = 195;

float Sine(float degrees) {
    return std::sin(degrees * std::numbers::pi_v<float> / 180);
}

} // namespace

void CardShadow::Start() {
    // Each projector holds its material by value, so every card's shadow already shows its own frame.
    projector = GetComponent<Projector>();
    if (CurrentQuality() <= LowestShadowQuality)
        GetGameObject().SetActive(false);
}

void CardShadow::LateUpdate() {
    if (!transformContainer || !projector)
        return;
    const float scale = transformContainer->LocalScale().x;
    // Scale 0.8 gives floor(0.2 * 13.5) = 2.
    frameIndex = CardShadowPose::FrameIndex(scale);
    if (frameIndex < static_cast<int>(frames.size()))
        projector->Material.Show(frames[frameIndex]);

    Transform& own = GetTransform();
    own.SetPosition(CardShadowPose::Position(transformContainer->Position(), scale, delta));
    const Vector3 card = transformContainer->EulerAngles();
    own.SetEulerAngles({0, 0, CardShadowPose::IsTurnedOver(card.y) ? -card.z : card.z});

    float a = CardShadowPose::Positive(card.y);
    // Once the z turn's sine exceeds one half, as at 90 degrees, the narrowing follows x instead
    // of y. A flip of 60 degrees leaves 1 - 0.866, an aspect ratio of about 0.13.
    if (std::abs(Sine(card.z)) > 0.5f)
        a = CardShadowPose::Positive(card.x);
    projector->AspectRatio = 1 - std::abs(Sine(a));
    projector->OrthographicSize = scale * SizePerScale;
}

} // namespace qv
