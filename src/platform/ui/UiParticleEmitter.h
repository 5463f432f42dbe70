#pragma once

#include "platform/graphics/Sprite.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"

#include <vector>

namespace qv::platform {

class RectTransform;

// Image particles emitted as one burst at this object's position, scattered, then drawn into the attractor, where
// each one vanishes. Particle images are children of this object and are reused.
class UiParticleEmitter : public Component {
public:
    SpritePtr Sprite;
    Vector2 ParticleSize{28, 28};
    float Lifetime = 1;    // Seconds from its emission until a particle reaches the attractor.
    float EmitSpan = 0.3f; // The burst's particles leave over this many seconds.
    float Scatter = 110;   // How far particles fly out before they turn, in canvas units.
    Ref<RectTransform> Attractor;

    // The count of the burst at time 0, which `Play` emits.
    void SetBurst(int count) { _burst = count; }
    int Burst() const { return _burst; }
    void Play();
    void Stop();

    // Particles on their way.
    int LiveCount() const;

protected:
    void Update() override;

private:
    struct Particle {
        Ref<Image> Picture;
        Vector3 Start;
        Vector3 Bend;
        float Age = 0; // Negative until it leaves.
    };

    Image& Take();

    std::vector<Particle> _particles;
    int _burst = 0;
    unsigned _seed = 1;
};

} // namespace qv::platform
