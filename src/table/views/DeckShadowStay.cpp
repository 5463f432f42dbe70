/*
 * Lays a still shadow sprite under the stack and raises its alpha frame by frame. Activate places
 * the sprite and arms the timer, Update runs the fade while _launched is set, and Deactivate hides
 * the sprite and ends the fade.
 */
#include "table/views/DeckShadowStay.h"

#include "platform/Engine.h"
#include "platform/scene/Transform.h"
#include "platform/time/Clock.h"

namespace qv {

using namespace platform;

void DeckShadowStay::Activate(int count, bool shift, Vector3 position, Vector3 rotation) {
    if (count < 6) {
        if (spriteRenderer)
            spriteRenderer->SetEnabled(false);
        return;
    }
    if (spriteRenderer)
        spriteRenderer->SetEnabled(true);
    // Without `shift` the sprite keeps the place and angle it had; with it, its own depth still
    // stays.
    if (shift) {
        Transform& own = GetTransform();
        own.SetLocalPosition({position.x - 14.68549f, position.y - 26.7f, own.LocalPosition().z});
        const Vector3 angles = own.LocalEulerAngles();
        own.SetLocalEulerAngles({angles.x, angles.y, -rotation.z});
    }
    _launched = true;
    _timer = 0.2f;
}

void DeckShadowStay::Deactivate() {
    if (spriteRenderer)
        spriteRenderer->SetEnabled(false);
    _launched = false;
}

void DeckShadowStay::Update() {
    if (!_launched)
        return;
    if (_timer >= 0) {
        if (spriteRenderer) {
            Color color = spriteRenderer->GetColor();
            // _timer starts at 0.2 and _duration is 0.3, so alpha climbs from (1 - 0.667) / 5.2 =
            // 0.064 to about 1 / 5.2 = 0.19 as _timer nears 0.
            color.a = (1 - _timer / _duration) / 5.2f;
            spriteRenderer->SetColor(color);
        }
        _timer -= static_cast<float>(Service<Clock>().DeltaTime());
    } else {
        _launched = false;
    }
}

} // namespace qv
