/*
 * Plays a flight of currency as a particle burst between two UI points. Launch works out both end
 * points in the root canvas's coordinates and schedules two delayed steps: the start sound
 * together with Emit, and the end sound. Emit then moves the force field to the destination and
 * the matching emitter to the source, and fires the burst.
 */
#include "store/show/CurrencyParticleSpawner.h"

#include "core/audio/AudioManager.h"
#include "core/managers/Managers.h"
#include "core/timing/BehaviourExtensions.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

#include <algorithm>

namespace qv {

using namespace platform;

namespace {

// With a global delay of 0.4 and a delay range of 1.2 the end sound plays at 0.4 + 0.7 * 1.2 =
// 1.24.
constexpr float EndSoundShare = 0.7f;

Canvas* CanvasOf(const RectTransform* rect) {
    return rect ? Canvas::RootOf(rect->GetGameObject()) : nullptr;
}

// A position under `from`'s canvas, in the coordinates of `to`'s when their render modes differ.
Vector3 Converted(const RectTransform* rect, const Canvas* from, const Canvas* to) {
    // A missing rect counts as the origin, and a missing canvas or equal render modes leave the
    // position as it is.
    const Vector3 position = rect ? rect->Position() : Vector3{};
    if (!from || !to || from->Mode == to->Mode)
        return position;
    // A camera canvas holds world positions, so they are projected to the screen; the opposite
    // case below maps a screen point back into the world of the target canvas, at depth 0.
    if (from->Mode == RenderMode::Camera)
        return from->WorldToScreen().MapPoint(position);
    if (const auto world = to->WorldToScreen().UnmapPoint({position.x, position.y}))
        return {world->x, world->y, 0};
    return position;
}

void Place(const Ref<RectTransform>& rect, const Ref<RectTransform>& root, Vector3 position) {
    if (!rect)
        return;
    if (root)
        rect->GetGameObject().SetParent(&root->GetGameObject());
    // Position and scale are written after the parent change, because moving under another parent
    // can alter them.
    rect->SetPosition(position);
    rect->SetLocalScale({1, 1, 1});
}

void Play(std::string_view sound) {
    if (AudioManager* audio = Managers::Instance()->Audio())
        audio->PlaySound(sound);
}

} // namespace

void CurrencyParticleSpawner::Awake() {
    if (Instance && Instance.Get() != this) {
        Log::Info("One CurrencyParticleSpawner Destroyed");
        GetGameObject().Destroy();
        return;
    }
    Instance = this;
}

int CurrencyParticleSpawner::ParticlesFor(int amount) {
    // At least one particle flies even for 0 or a negative amount; 200 gives 200 and 5000 gives
    // 300.
    return std::clamp(amount, 1, MaxParticles);
}

void CurrencyParticleSpawner::Launch(FlyCoinArgs args, float globalDelay, int amount, float delayRange) {
    const Canvas* root = CanvasOf(args.RootRect.Get());
    const Canvas* source = CanvasOf(args.SourceRect.Get());
    const Canvas* destination = CanvasOf(args.DestinationRect.Get());
    // Both points are fixed now, before the delay, so a source or destination that moves later is
    // not followed.
    args.SourcePos = Converted(args.SourceRect.Get(), source, root);
    args.DestinationPos = Converted(args.DestinationRect.Get(), destination, root);

    BehaviourExtensions::RunDelayed(
        *this,
        [self = Ref<CurrencyParticleSpawner>(this), args, amount] {
            if (!self)
                return;
            Play(StartSound);
            self->Emit(args, amount);
        },
        globalDelay);
    BehaviourExtensions::RunDelayed(
        *this, [] { Play(EndSound); }, globalDelay + EndSoundShare * delayRange);
}

void CurrencyParticleSpawner::Emit(const FlyCoinArgs& args, int amount) {
    Place(ForceFieldRect, args.RootRect, args.DestinationPos);
    Ref<UiParticleEmitter> emitter;
    Ref<RectTransform> rect;
    if (args.Currency == VirtualCurrency::chips) {
        emitter = args.Rechage ? ChipRechageParticle : ChipParticle;
        rect = args.Rechage ? ChipRechageRect : ChipRect;
    } else if (args.Currency == VirtualCurrency::gems) {
        emitter = GemParticle;
        rect = GemRect;
    } else {
        // Coins have no emitter here, so nothing is emitted for them.
        return;
    }
    Place(rect, args.RootRect, args.SourcePos);
    if (!emitter)
        return;
    emitter->SetBurst(ParticlesFor(amount));
    emitter->Play();
}

} // namespace qv
