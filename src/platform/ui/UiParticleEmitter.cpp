/*
 * Flies a burst of images from the emitter to a target. Play queues one particle per image with a
 * staggered start, and Update ages them, moves them along a curve and drops those that arrive.
 * Take lends out child images, and _particles is the only record of which are in use, so dropping
 * an entry frees its image for the next burst.
 */
#include "platform/ui/UiParticleEmitter.h"

#include "platform/Engine.h"
#include "platform/base/Random.h"
#include "platform/scene/SceneGraph.h"
#include "platform/time/Clock.h"
#include "platform/ui/Builders.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qv::platform {

// Does not stop an earlier burst: its particles fly on, and the new ones are added to them.
void UiParticleEmitter::Play() {
    const Vector3 origin = GetTransform().Position();
    const int count = std::max(_burst, 0);
    for (int i = 0; i < count; ++i) {
        Image& picture = Take();
        const float angle = Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
        const float reach = Random::Range(0.35f, 1.0f) * Scatter;
        // The ages stagger the start: 4 particles over 0.3 seconds get 0, -0.1, -0.2 and -0.3. A
        // lone particle gets 0, which also avoids dividing by zero.
        Particle particle{picture, origin, origin + Vector3{std::cos(angle) * reach, std::sin(angle) * reach, 0},
                          count > 1 ? -EmitSpan * static_cast<float>(i) / static_cast<float>(count - 1) : 0};
        picture.GetTransform().SetPosition(origin);
        picture.GetGameObject().SetActive(particle.Age >= 0);
        // Has to happen before the next Take, which would otherwise hand out the same image again.
        _particles.push_back(particle);
    }
}

void UiParticleEmitter::Stop() {
    for (Particle& particle : _particles)
        if (particle.Picture)
            particle.Picture->GetGameObject().SetActive(false);
    _particles.clear();
}

// Also counts particles that are still waiting to leave.
int UiParticleEmitter::LiveCount() const {
    return static_cast<int>(_particles.size());
}

// Reuses the first child image that no particle holds, else adds one. A reused image gets the
// current Sprite but keeps its old size, so a new ParticleSize affects only images made later.
Image& UiParticleEmitter::Take() {
    GameObject& self = GetGameObject();
    for (int i = 0; i < self.ChildCount(); ++i) {
        Image* picture = self.GetChild(i)->GetComponent<Image>();
        const bool busy = std::ranges::any_of(_particles, [&](const Particle& p) { return p.Picture == picture; });
        if (picture && !busy) {
            picture->SetSprite(Sprite);
            return *picture;
        }
    }
    const BuildScope building;
    Image& picture = ui::AddImage(self, "Particle", ui::Sized(ParticleSize.x, ParticleSize.y));
    picture.SetSprite(Sprite);
    picture.RaycastTarget = false;
    return picture;
}

void UiParticleEmitter::Update() {
    const float step = Service<Clock>().DeltaTime();
    // Read anew on each update, so particles follow a moving attractor. Without one they return to
    // the emitter.
    const Vector3 target = Attractor ? Attractor->Position() : GetTransform().Position();
    std::erase_if(_particles, [&](Particle& particle) {
        // The image may have been destroyed in mid-flight; its particle is then dropped.
        if (!particle.Picture)
            return true;
        particle.Age += step;
        if (particle.Age < 0)
            return false;
        // The floor of 0.01 keeps a zero Lifetime from dividing by zero, and the cap of 1 makes
        // the last position exactly the target.
        const float t = std::min(particle.Age / std::max(Lifetime, 0.01f), 1.0f);
        // A quadratic curve out towards the scatter point and into the attractor, gathering speed.
        const float eased = t * (0.4f + 0.6f * t);
        // Halfway in time, t = 0.5 gives eased 0.35 and v 0.65, so Start, Bend and target weigh
        // 0.4225, 0.455 and 0.1225. The weights add up to 1. Bend pulls on the curve and is not a
        // stop along it.
        const float v = 1 - eased;
        particle.Picture->GetTransform().SetPosition(particle.Start * (v * v) + particle.Bend * (2 * v * eased) +
                                                     target * (eased * eased));
        // Shows the image on the first update after its wait and hides it on arrival.
        particle.Picture->GetGameObject().SetActive(t < 1);
        return t >= 1;
    });
}

} // namespace qv::platform
