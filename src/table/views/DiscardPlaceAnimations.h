#pragma once

#include "core/timing/AnimationKiller.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/math/AnimationCurve.h"
#include "platform/scene/Transform.h"
#include "table/views/Anchor.h"
#include "table/views/CardViews.h"

#include <array>
#include <vector>

namespace qv {

// The discard place's containers beside the seats, where given cards wait for their hands, and the local declarer's
// two slots. Entries of the per-anchor arrays may be empty.
class DiscardPlaceAnimations : public AnimationKiller {
public:
    template <class T>
    using PerAnchor = std::array<platform::Ref<T>, 4>;

    PerAnchor<platform::GameObject> AnchorContainers;
    PerAnchor<platform::SpriteRenderer> AnchorBackgrounds;
    PerAnchor<platform::Transform> AnchorPositions1; // Where a given card lands first.
    PerAnchor<platform::Transform> AnchorPositions2; // The container's point, where it waits.
    platform::Ref<platform::GameObject> MainContainer;
    std::vector<platform::Ref<platform::SpriteRenderer>> MainContainerBackgrounds;

    void ShowMainContainer();
    void HideMainContainer();
    void InitContainer(Anchor anchor);
    // The cards travel to the containers of the seats in their statuses, turning face down.
    void MoveCards(const CardViews& cards);
    void HideContainers();
    // Stops what runs and switches every container off.
    void SetDefaultState();

    const platform::AnimationCurve& Curve() const { return _defaultCurve; }

protected:
    void OnDestroy() override { KillAllAnimations(); }

private:
    platform::Tween Fade(const platform::Ref<platform::SpriteRenderer>& sprite, float alpha, float duration) const;

    platform::AnimationCurve _defaultCurve = platform::AnimationCurve::SmoothStep();
};

} // namespace qv
