#pragma once

#include "platform/render/MeshRenderer.h"

namespace qv {

// Fades the card's double-sided body out while active, after a wait, and back in when released.
class CardTransparency : public platform::Component {
public:
    platform::Ref<platform::MeshRenderer> Renderer;
    bool IsActive = false;
    float MaxAplha = 1;
    float MinAplha = 0.15f;
    float Speed = 3;     // Alpha per second.
    float Delay = 0.35f; // Seconds before a fade out begins.

    void SetActive(bool active);

    // Opaque at once, and not fading.
    void SetDefaultState();

protected:
    void Update() override;

private:
    void Write(float alpha);

    float _delay = 0;
    float _alpha = 1;
    float _lastAlpha = 1;
};

} // namespace qv
