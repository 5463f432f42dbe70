/*
 * Enabling finds the projector and makes it transparent; each late update then poses the shadow
 * from the card's transform and only after that restores the opacity.
 */
#include "table/cards/CardShadowFast.h"

#include "platform/scene/GameObject.h"
#include "table/cards/CardShadowPose.h"
#include "table/cards/ProjectorQuality.h"

namespace qv {

using namespace platform;

void CardShadowFast::OnEnable() {
    if (CurrentQuality() <= LowestShadowQuality) {
        GetGameObject().SetActive(false);
        return;
    }
    if (!shadowProjector)
        shadowProjector = GetComponent<Projector>();
    // Hides the shadow until LateUpdate has posed it, or it could show for a moment at its
    // previous place.
    if (shadowProjector)
        shadowProjector->Opacity = 0;
}

void CardShadowFast::LateUpdate() {
    if (!transformContainer || !shadowProjector)
        return;
    const float scale = transformContainer->LocalScale().x;
    frameIndex = CardShadowPose::FrameIndex(scale);
    if (frameIndex < static_cast<int>(frames.size()))
        shadowProjector->Material.Show(frames[frameIndex]);

    Transform& own = GetTransform();
    own.SetPosition(CardShadowPose::Position(transformContainer->Position(), scale, delta));
    const Vector3 card = transformContainer->EulerAngles();
    // The card's z turn goes onto the y angle here: at z 10, a turned-over card gives 10 and
    // another -10.
    own.SetEulerAngles({0, CardShadowPose::IsTurnedOver(card.y) ? card.z : -card.z, 0});
    shadowProjector->Opacity = _maxShadowOpacity;
}

} // namespace qv
