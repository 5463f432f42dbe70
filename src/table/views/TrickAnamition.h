#pragma once

#include "platform/math/AnimationCurve.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "platform/tween/Sequence.h"
#include "table/views/Anchor.h"
#include "table/views/CardViews.h"

#include <array>
#include <vector>

namespace qv {

class Card;


// Carries a won trick off the table: it gathers, bends, turns over and slides off towards the winner.
class TrickAnamition : public platform::Component {
public:
    using Cards = std::vector<platform::Ref<Card>>;

    static constexpr float PrepareDelay = 1;
    static constexpr float Duration = 1.48f;

    platform::Ref<platform::Transform> MoveContainer;
    std::array<platform::Ref<platform::Transform>, 4> Positions; // Where a trick of each anchor gathers.

    // The previous trick of this animator is cleared first.
    void RunAnimation(Cards cards, Anchor grabAnchor);
    void PrepareAnimation();
    void PlayAnimation();
    void MakeTransparent();
    void SetDefaultState();

    const Cards& GetCards() const { return *_cards; }
    static platform::Vector3 ExitOffset(Anchor anchor);

protected:
    void DeclareMethods(platform::MethodTable& methods) const override;

private:
    platform::Transient<Cards> _cards;
    platform::Transient<platform::Sequence> _seq;
    platform::Transient<Anchor> _grabAnchor;
    platform::AnimationCurve _defaultCurve = platform::AnimationCurve::SmoothStep();
};

} // namespace qv
