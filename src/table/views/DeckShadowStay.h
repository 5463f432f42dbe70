#pragma once

#include "platform/graphics/SpriteRenderer.h"
#include "platform/scene/Component.h"

namespace qv {

// The sprite shadow under a resting stack; it fades in over 0.2 s to a fifth of full strength.
class DeckShadowStay : public platform::Component {
public:
    platform::Ref<platform::SpriteRenderer> spriteRenderer;

    // With fewer than 6 cards only hides the sprite; `shift` lays it beside the stack's last card.
    void Activate(int count, bool shift, platform::Vector3 position, platform::Vector3 rotation);
    void Deactivate();

    bool Launched() const { return _launched; }

protected:
    void Start() override { Deactivate(); }
    void Update() override;

private:
    float _duration = 0.3f;
    float _timer = 0.3f;
    bool _launched = false;
};

} // namespace qv
