#pragma once

#include "platform/scene/GameObject.h"
#include "platform/ui/TranslucentImage.h"

#include <memory>

namespace qv {

// Blurs the background at full quality, and dims it at any other.
class BlurHelper : public platform::Component {
public:
    platform::Ref<platform::TranslucentImageSource> TranslucentImageSource;
    std::shared_ptr<platform::BlurConfig> BlurConfig;
    platform::Ref<platform::GameObject> BlurGO; // Carries a `TranslucentImage`.
    platform::Ref<platform::Image> BlackoutImage;

    // Animated from outside, from 0 to 1. The size has no effect.
    float IterationValue = 0;
    float SizeValue = 0;
    float BlackoutValue = 0;

    float IterationMax = 4.05f;
    float SizeMax = 5;
    float BlurAlphaMultiplier = 1;

    // Switch whichever of the blur and the dimming is in use.
    void EnableBlur() { Shown().SetActive(true); }
    void DisableBlur() { Shown().SetActive(false); }

    void QualityChanged(int level);

protected:
    void Start() override;
    void Update() override;

private:
    static constexpr float NotApplied = -100;

    platform::GameObject& Shown() const { return _blurEnabled ? *BlurGO : BlackoutImage->GetGameObject(); }
    void UpdateBlur();
    void UpdateDimming();

    platform::Ref<platform::TranslucentImage> _translucentImage;
    float _lastIterationValue = NotApplied;
    float _lastBlackoutValue = NotApplied;
    bool _blurEnabled = true;
};

} // namespace qv
