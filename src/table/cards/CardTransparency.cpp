/*
 * Moves the alpha toward its lower limit while active and toward its upper one otherwise, writing
 * to the materials only when it has changed.
 */
#include "table/cards/CardTransparency.h"

#include "platform/Engine.h"
#include "platform/time/Clock.h"

#include <algorithm>

namespace qv {

using namespace platform;

void CardTransparency::SetActive(bool active) {
    IsActive = active;
    if (active)
        _delay = Delay;
}

void CardTransparency::SetDefaultState() {
    IsActive = false;
    Write(1);
    _alpha = 1;
}

void CardTransparency::Update() {
    const auto frame = static_cast<float>(Service<Clock>().DeltaTime());
    if (_delay > 0) {
        _delay -= frame;
        return;
    }
    // At the default speed of 3, fading from 1 to 0.15 takes about 0.28 seconds after the wait.
    _alpha = std::clamp(_alpha + (IsActive ? -frame : frame) * Speed, MinAplha, MaxAplha);
    if (_alpha != _lastAlpha)
        Write(_alpha);
}

void CardTransparency::Write(float alpha) {
    if (Renderer)
        for (Material& material : Renderer->Materials)
            material.Tint.a = alpha;
    _lastAlpha = alpha;
}

} // namespace qv
