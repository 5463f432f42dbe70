/*
 * Keeps projected shadows under the moving stack. On each update both components take picture and
 * place from the container's scale and position; DeckShadow also turns and resizes with it, while
 * DeckShadowFast stays flat at a fixed opacity. The quality level decides at the start which of
 * them remain active.
 */
#include "table/views/DeckShadow.h"

#include "platform/scene/GameObject.h"
#include "table/cards/CardShadowPose.h"
#include "table/cards/ProjectorQuality.h"

namespace qv {

using namespace platform;

namespace {

constexpr int DeckShadowQuality = 2;
constexpr float FastOpacity = 0.3f;
constexpr float SizePerScale = 195;

// The frame and the place of the shadow for the container's scale; false without a container.
template <class Shadow>
bool Follow(Shadow& shadow, Projector& projector) {
    if (!shadow.transformContainer)
        return false;
    const float scale = shadow.transformContainer->LocalScale().x;
    shadow.frameIndex = CardShadowPose::FrameIndex(scale);
    // An index beyond the list leaves the former picture in place, while the shadow still moves.
    if (shadow.frameIndex < static_cast<int>(shadow.frames.size()))
        projector.Material.Show(shadow.frames[shadow.frameIndex]);
    shadow.GetTransform().SetPosition(
        CardShadowPose::Position(shadow.transformContainer->Position(), scale, shadow.delta));
    return true;
}

} // namespace

void DeckShadow::Start() {
    if (!projector)
        projector = GetComponent<Projector>();
    // Needs level 2 or more, whereas the fast shadow stays on at any level above the lowest.
    if (CurrentQuality() < DeckShadowQuality)
        GetGameObject().SetActive(false);
}

void DeckShadow::LateUpdate() {
    if (!projector || !Follow(*this, *projector))
        return;
    GetTransform().SetEulerAngles({0, 0, transformContainer->EulerAngles().z});
    // The size follows the stack's scale: 0.52 gives 0.52 * 195 = 101.4.
    projector->OrthographicSize = transformContainer->LocalScale().x * SizePerScale;
}

void DeckShadowFast::Start() {
    if (CurrentQuality() <= LowestShadowQuality) {
        GetGameObject().SetActive(false);
        return;
    }
    if (!shadowProjector)
        shadowProjector = GetComponent<Projector>();
    if (shadowProjector)
        shadowProjector->Opacity = FastOpacity;
}

void DeckShadowFast::LateUpdate() {
    if (!shadowProjector || !Follow(*this, *shadowProjector))
        return;
    // Flat on the table, whatever the stack's turn.
    GetTransform().SetLocalEulerAngles({});
}

} // namespace qv
