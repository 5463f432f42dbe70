#pragma once

#include "platform/ui/UiParticleEmitter.h"
#include "store/show/FlyCoinArgs.h"

namespace qv {

// The scene's one emitter of flying chips and gems.
class CurrencyParticleSpawner : public platform::Component {
public:
    static constexpr const char* StartSound = "game_chips_bank_start";
    static constexpr const char* EndSound = "game_chips_bank_end";
    static constexpr int MaxParticles = 300;

    static inline platform::Ref<CurrencyParticleSpawner> Instance;

    platform::Ref<platform::RectTransform> ThisRect;
    platform::Ref<platform::RectTransform> ForceFieldRect;
    platform::Ref<platform::UiParticleEmitter> ChipParticle;
    platform::Ref<platform::RectTransform> ChipRect;
    platform::Ref<platform::UiParticleEmitter> ChipRechageParticle;
    platform::Ref<platform::RectTransform> ChipRechageRect;
    platform::Ref<platform::UiParticleEmitter> GemParticle;
    platform::Ref<platform::RectTransform> GemRect;

    // Flies `amount` particles (1 to 300) of the currency after `globalDelay`; the end sound follows 0.7 of
    // `delayRange` later.
    void Launch(FlyCoinArgs args, float globalDelay, int amount, float delayRange);

    // The particle count that a flight of `amount` emits.
    static int ParticlesFor(int amount);

protected:
    void Awake() override;

private:
    void Emit(const FlyCoinArgs& args, int amount);
};

} // namespace qv
