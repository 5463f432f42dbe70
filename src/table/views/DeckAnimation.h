#pragma once

#include "core/timing/AnimationKiller.h"
#include "platform/math/AnimationCurve.h"
#include "platform/scene/Transform.h"
#include "table/views/Anchor.h"

#include <functional>
#include <string_view>

namespace qv {

// Moves the deck's stack: its arrival at the dealer, the move of a collected stack, the places of a collection and
// the departure. Every tween is registered with the killer, so a new move replaces the running one.
class DeckAnimation : public AnimationKiller {
public:
    using Callback = std::function<void()>;

    platform::Ref<platform::Transform> AboveWidowPosition;

    // A new stack comes in from beyond the dealer's edge in 0.32 s.
    void PlayDealStart(Anchor dealerAnchor, Callback onComplete);
    // A collected stack moves, turns and grows to the dealer's place in 0.48 s.
    void MoveToDealPos(Anchor dealerAnchor, Callback onComplete);
    void LocateToDealPos(Anchor dealerAnchor);
    void LocateToCenter();
    void LocateAboveWidow();
    // After 2.4 s the stack leaves off the top of the screen in 0.72 s.
    void PlayHide();
    void PlaySound(std::string_view clipName);

    // Where a dealer's stack stops, in world units; `centred` adds the safe area's centre.
    static platform::Vector3 DealPosition(Anchor dealerAnchor, bool centred);
    static float DealAngle(Anchor dealerAnchor);

protected:
    void Start() override;
    void OnDestroy() override { KillAllAnimations(); }

private:
    void LocateForCollection(platform::Vector3 position);

    platform::AnimationCurve _defaultCurve = platform::AnimationCurve::SmoothStep();
};

} // namespace qv
