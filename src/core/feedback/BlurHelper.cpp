/*
 * Turns the animated values into either a blur or a plain dimming, chosen by the quality level.
 * Start picks the mode and subscribes to later changes; Update then touches the views only when a
 * value differs from the last one applied.
 */
#include "core/feedback/BlurHelper.h"

#include "core/device/QualityManager.h"
#include "core/managers/Managers.h"

#include <cmath>
#include <utility>

namespace qv {

using namespace platform;

void BlurHelper::Start() {
    _translucentImage = BlurGO->GetComponent<TranslucentImage>();
    QualityManager& quality = *Managers::Instance()->Quality();
    quality.QualityChanged.Subscribe(this, &BlurHelper::QualityChanged);
    // The event tells of later changes only, so the current level is applied by hand.
    QualityChanged(quality.GetQuality());
}

void BlurHelper::QualityChanged(int level) {
    GameObject& dimming = BlackoutImage->GetGameObject();
    // Read before either object is switched, so that the one taking over is shown if either was.
    const bool shown = BlurGO->ActiveSelf() || dimming.ActiveSelf();
    _blurEnabled = level == QualityManager::FullQuality;
    TranslucentImageSource->SetEnabled(_blurEnabled);
    BlurGO->SetActive(shown && _blurEnabled);
    dimming.SetActive(shown && !_blurEnabled);
}

void BlurHelper::Update() {
    if (_blurEnabled)
        UpdateBlur();
    else
        UpdateDimming();
}

void BlurHelper::UpdateBlur() {
    // The first pass always applies, because the initial -100 lies outside the range of 0 to 1.
    if (std::exchange(_lastIterationValue, IterationValue) != IterationValue) {
        BlurGO->SetActive(IterationValue > 0);
        // With the default maximum of 4.05, 0.5 gives 2.025 and so strength 2, and 1 gives 4.
        BlurConfig->Strength = static_cast<int>(std::nearbyint(IterationValue * IterationMax)); // Halves go to even.
    }
    // With a multiplier of 1 the alpha already reaches 1 at a blackout value of 0.5.
    if (std::exchange(_lastBlackoutValue, BlackoutValue) != BlackoutValue)
        _translucentImage->SetAlpha(BlackoutValue * 2 * BlurAlphaMultiplier);
}

void BlurHelper::UpdateDimming() {
    if (std::exchange(_lastBlackoutValue, BlackoutValue) == BlackoutValue)
        return;
    BlackoutImage->GetGameObject().SetActive(BlackoutValue > 0);
    BlackoutImage->SetAlpha(BlackoutValue);
}

} // namespace qv
