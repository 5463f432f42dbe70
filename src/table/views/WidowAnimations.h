#pragma once

#include "engine/cards/CardValue.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/math/AnimationCurve.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Sequence.h"
#include "table/views/CardViews.h"

#include <array>
#include <functional>

namespace qv {

// Moves and turns the three widow cards: into their places after the deal, face up for the declarer, and the
// background behind them in and out.
class WidowAnimations : public platform::Component {
public:
    platform::Ref<platform::SpriteRenderer> BgRenderer;
    std::array<platform::Ref<platform::Transform>, 3> PositionsStart;
    std::array<platform::Ref<platform::Transform>, 3> Positions;
    platform::Ref<platform::Transform> RotationPoint;
    platform::Ref<platform::Transform> RotationContainer;
    platform::Ref<platform::Transform> Container;

    // The dealt cards gather 1 s after the call and reach their places from 1.66 s to 1.96 s.
    void PlayGrabDealledCards(const CardViews& cards);
    void GrabComplete();
    // Turns the three cards face up and fans them out, in about 1.17 s.
    void PlayShowCards(const CardViews& cards, std::function<void()> onComplete);
    // Lays the cards out at once.
    void SetCards(const CardViews& cards, const CardList& cardValues);
    void PlayShowBackground(float delay);
    void PlayHideBackground(float delay);
    // Stops what runs and cancels a pending gathering; the background hides.
    void SetDefaultState();

    bool IsPlaying() const { return _seq.IsPlaying(); }

    // A dealt card's z angle, rewritten so that the card does not read upside down.
    static float UprightAngle(float zDegrees);

protected:
    void DeclareMethods(platform::MethodTable& methods) const override;
    void OnDestroy() override { _seq.Kill(); }

private:
    platform::Sequence NewSequence();

    platform::Sequence _seq;
    platform::AnimationCurve _defaultCurve = platform::AnimationCurve::SmoothStep();
    CardViews _cards;
    float _angleZShiftLimit = 4;
    std::function<void()> _onCompleteRotate;
};

} // namespace qv
