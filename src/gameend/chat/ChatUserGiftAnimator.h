#pragma once

#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Ease.h"
#include "table/services/TableGiftAnimator.h"

#include <vector>

namespace qv {

// Flies gift pictures between two world positions: each pops up, hops in three legs to a point beside the receiver,
// wobbles as it lands, rests, slides onto the receiver and vanishes. Flights may overlap.
class ChatUserGiftAnimator : public TableGiftAnimator {
public:
    static constexpr float Duration = 3.733f;
    static constexpr float Beside = 66; // How far short of the receiver a gift rests.

    // A copy flies; its picture is the first `SpriteNormalizer` in it, which wobbles when its image is a
    // `SkewedImage`.
    platform::Ref<platform::GameObject> MessageTemplate;
    platform::Ref<platform::RectTransform> RootTransform;

    void LaunchMessage(const platform::SpritePtr& gift, platform::Vector3 from, platform::Vector3 to) override;

    // The three points a flight from `from` to `to` hops to, and how long each hop takes.
    struct Hops {
        platform::Vector3 Points[3];
        float Durations[3];
    };
    static Hops PlanHops(platform::Vector3 from, platform::Vector3 to);

private:
    const std::vector<platform::EaseFunction>& Eases();

    platform::Transient<std::vector<platform::EaseFunction>> _eases; // By number, 1 to 15.
};

} // namespace qv
