#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

#include <vector>

namespace qv {

// Base of a component that must be able to stop all the tweens it started.
class AnimationKiller : public platform::Component {
public:
    void AddTween(platform::Tween tween) { _tweens->push_back(std::move(tween)); }

    // Oldest first, without completing them. A tween that a kill callback adds is kept.
    void KillAllAnimations();

    bool IsAnimated() const;

private:
    platform::Transient<std::vector<platform::Tween>> _tweens;
};

} // namespace qv
